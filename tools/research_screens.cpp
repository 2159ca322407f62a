// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves pictures of the research window while its loops run, for looking at them:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/tools/research_screens [folder]
// diffraction (with "Спектр" ticked, the scroll bar swept), interference, the measurement mode
// after a click on the upper strip, and the spectrum fan. Each picture is what the window paints
// afresh; beside it, <name>-screen.png is what the display shows at that moment, built up from the
// loops' partial repaints, and the tool says how many pixels of the two differ (none should).

#include "shell/application.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "research/researchwindow.h"
#include "model/windownames.h"

#include <QApplication>
#include <QCheckBox>
#include <QList>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include "screentool.h"

#include <cstdio>

using namespace lucheved;

int main(int argc, char **argv)
{
    const ScreenTool tool(argc, argv);
    const QString folder = tool.folder(QStringLiteral("."));
    startApplication();
    auto &registry = WindowRegistry::get();
    registry.show(windows::menu);
    registry.instance(windows::menu)->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    auto *w = registry.instanceAs<ResearchWindow>(windows::research);
    auto *scroll = w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    auto button = [w](const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); };
    auto save = [w, folder](const char *name) {
        const QString file = folder + QLatin1Char('/') + QLatin1String(name);
        const QImage painted = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        painted.save(file);
        QImage shown = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        shown.save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")));
        long differ = 0;
        if (shown.size() == painted.size()) {
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    differ += shown.pixel(x, y) != painted.pixel(x, y);
        }
        std::printf("%-34s %s\n", name,
                    shown.size() != painted.size() ? "the screen's picture has another size"
                                                   : qPrintable(QStringLiteral("%1 pixels differ on screen").arg(differ)));
    };

    // Each step comes its delay after the one before it really ran, not at a fixed time from the
    // start: a step whose timer is late (a loop's drawing held the events up) would otherwise be
    // followed at once by the next, a picture saved before the screen had its repaint. The next
    // step is set going before this one runs, as a click may start a loop that runs on inside it.
    struct Step
    {
        int after;
        std::function<void()> run;
    };
    QList<Step> steps;
    auto at = [&steps](int after, std::function<void()> f) { steps.append({after, std::move(f)}); };
    std::function<void(int)> runFrom = [&steps, &runFrom](int k) {
        if (k >= steps.size())
            return;
        QTimer::singleShot(steps.at(k).after, [&steps, &runFrom, k] {
            runFrom(k + 1);
            steps.at(k).run();
        });
    };
    at(800, [&] { save("research-start.png"); });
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
    runFrom(0);
    return QApplication::exec();
}
