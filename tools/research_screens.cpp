// Saves pictures of the research window while its loops run, for looking at them:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/tools/research_screens [folder]
// diffraction (with "Спектр" ticked, the scroll bar swept), interference, the measurement mode
// after a click on the upper strip, and the spectrum fan.

#include "shell/application.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "research/researchwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include "screenlocale.h"

using namespace lucheved;

int main(int argc, char **argv)
{
    useLocaleFromArguments(argc, argv);
    const QString scaleArgument = takeScaleArgument(argc, argv);
    QApplication app(argc, argv);
    applyScaleArgument(scaleArgument);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    startApplication();
    auto &registry = WindowRegistry::get();
    registry.show(QStringLiteral("Form3"));
    registry.instance(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    auto *w = registry.instanceAs<ResearchWindow>(QStringLiteral("Form1"));
    auto *scroll = w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    auto button = [w](const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); };
    auto save = [w, folder](const char *name) { w->grab().save(folder + QLatin1Char('/') + QLatin1String(name)); };

    int t = 800;
    auto at = [&t](int after, std::function<void()> f) { t += after; QTimer::singleShot(t, f); };
    at(0, [&] { save("research-start.png"); });
    at(100, [&] { button("Command2")->click(); });
    at(100, [&] { w->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true); });
    for (int lambda = 759; lambda >= 381; lambda -= 6)
        at(15, [scroll, lambda] { scroll->setValue(lambda); });
    at(300, [&] { scroll->setValue(560); });
    at(300, [&] { save("research-diffraction.png"); });
    at(100, [&] { button("Command3")->click(); });
    at(300, [&] { save("research-interference.png"); });
    at(100, [&] { scroll->setValue(650); });
    at(300, [&] { save("research-interference-650.png"); });
    at(100, [&] { button("Command4")->click(); });
    at(300, [&] { emit w->findChild<DrawingSurface *>(QStringLiteral("Picture3"))->mouseDown(Qt::LeftButton, {}, 510, 600); });
    at(400, [&] { save("research-measurement.png"); });
    at(100, [&] { emit w->findChild<DrawingSurface *>(QStringLiteral("Picture1"))->mouseDown(Qt::LeftButton, {}, 750, 150); });
    at(400, [&] { save("research-pattern-check.png"); });
    at(100, [&] { button("Command6")->click(); });
    at(300, [&] { save("research-fan.png"); });
    at(100, [&] { button("Command1")->click(); });
    at(300, [&] { save("research-cleared.png"); });
    at(100, [&] { registry.quit(); });
    return app.exec();
}
