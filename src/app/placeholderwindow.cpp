#include "placeholderwindow.h"

#include "assets/pictures.h"
#include "windowregistry.h"

#include <QPushButton>

namespace lucheved {

namespace {

struct Placeholder
{
    const char *name;
    int markX, markY;        // -1: no mark picture
    const char *markName;
    bool narrowMark;         // the 98 × 26 mark of the problem sets
    QList<QPair<bool, const char *>> onBackground; // (show?, window) steps; empty: no handler
    int exitX = -1, exitY = -1, exitW = 0, exitH = 0; // the problem sets' "Выход"
};

const QList<Placeholder> &placeholders()
{
    static const QList<Placeholder> list = {
        {"Form1", 8, 432, "Image1", false, {{false, "Form1"}, {true, "Form3"}, {false, "Form5"}}},
        {"Form4", 8, 424, "Image1", true, {}, 600, 376, 121, 33},
        {"Form5", 8, 534, "Image1", false, {{false, "Form5"}, {true, "Form1"}}},
        {"Form6", 8, 464, "Image1", false, {{false, "Form6"}}},
        {"Form9", 8, 544, "Image1", false, {{true, "Form1"}, {false, "Form3"}, {false, "Form9"}}},
        {"Form10", 888, 536, "Image1", false, {{false, "Form10"}, {true, "Form1"}}},
        {"Form13", 0, 432, "Image1", true, {}, 584, 376, 129, 33},
        {"Form14", 0, 432, "Image1", true, {}, 584, 384, 129, 33},
    };
    return list;
}

} // namespace

PlaceholderWindow::PlaceholderWindow(const QString &name, const QString &title, int width, int height)
    : FormWindow(name, title, width, height)
{
    for (const Placeholder &p : placeholders()) {
        if (name != QLatin1String(p.name))
            continue;
        if (p.markX >= 0) {
            ClickableImage *mark = addMarkPicture(p.markName, p.markX, p.markY);
            if (p.narrowMark)
                mark->setImage(assets::markPictureNarrow());
        }
        if (!p.onBackground.isEmpty()) {
            const auto steps = p.onBackground;
            connect(this, &FormWindow::backgroundClicked, this, [this, steps] {
                auto &registry = WindowRegistry::get();
                for (const auto &step : steps) {
                    if (step.first)
                        registry.show(QString::fromLatin1(step.second));
                    else
                        registry.hide(QString::fromLatin1(step.second));
                }
            });
        }
        if (p.exitX >= 0) {
            auto *exit = new QPushButton(QStringLiteral("Выход"), this);
            exit->setObjectName(QStringLiteral("Command3"));
            exit->setGeometry(p.exitX, p.exitY, p.exitW, p.exitH);
            setFontPoints(exit, 13.5);
            setFaceColour(exit, colours::Red);
            connect(exit, &QPushButton::clicked, this, [name] {
                WindowRegistry::get().hide(name);
                WindowRegistry::get().show(QStringLiteral("Form3"));
            });
        }
    }
}

} // namespace lucheved
