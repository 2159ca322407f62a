// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one step of the prism animation and one whole comparison chart of lab work 4, drawing into
// the window's real surfaces offscreen, and prints each as a fraction of the shortest wait of the
// prism (6 ms, at the scroll bar's lowest value). Run: QT_QPA_PLATFORM=offscreen bench_refraction

#include "stepfigures.h"

#include "shell/application.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "labs/refractiondrawing.h"
#include "labs/refractionlabwindow.h"
#include "model/refraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace lucheved;
using namespace lucheved::bench;

namespace {

constexpr double kWaitMs = 6.0;


} // namespace

class BenchRefraction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void prismStep();
    void prismStepWithRepaint();
    void comparisonChart();
    void construction();

private:
    RefractionLabWindow *w = nullptr;
    DrawingSurface *picture1 = nullptr;
    DrawingSurface *picture2 = nullptr;
};

void BenchRefraction::initTestCase()
{
    applyLookAndFeel();
    WindowRegistry::get().setExitHandler([] {});
    Platform::install(std::make_unique<ScriptedPlatform>());
    WindowRegistry::get().show(QStringLiteral("Form10"));
    w = WindowRegistry::get().instanceAs<RefractionLabWindow>(QStringLiteral("Form10"));
    QVERIFY(w);
    picture1 = w->findChild<DrawingSurface *>(QStringLiteral("Picture1"));
    picture2 = w->findChild<DrawingSurface *>(QStringLiteral("Picture2"));
    QVERIFY(picture1 && picture2);
}

void BenchRefraction::cleanupTestCase()
{
    WindowRegistry::get().reset();
    printFigures("Drawing time as a fraction of the prism's shortest wait, 6 ms:", kWaitMs);
    std::printf("(the chart and the construction are drawn once per press, with no wait; their figures are on the same scale)\n");
    std::fflush(stdout);
}

void BenchRefraction::prismStep()
{
    // As the prism sets up its drawing, then its steps through the colours.
    picture2->setScale(0, 0, 380, 100);
    refraction::setPrismScale(*picture1);
    picture1->setBackColour(colours::LightGrey);
    picture1->setPenWidth(3);
    int counter = 1;
    ColorRef colour = 0;
    timeSteps("prism step", [&] { refraction::drawPrismStep(*picture1, *picture2, counter, colour); });
}

void BenchRefraction::prismStepWithRepaint()
{
    int counter = 1;
    ColorRef colour = 0;
    timeSteps("prism step + screen update", [&] { refraction::drawPrismStep(*picture1, *picture2, counter, colour); }, true);
}

void BenchRefraction::comparisonChart()
{
    refraction::TrialTable trials;
    const double ns[] = {1.48, 1.5, 1.45, 1.54, 1.46, 1.5};
    for (double n : ns)
        trials.store(n, 50, -34);
    picture1->setBackColour(colours::White);
    picture1->setPenWidth(2);
    int counter = 0;
    timeSteps("comparison chart, six trials", [&] { refraction::drawComparison(*picture1, trials, counter); });
}

void BenchRefraction::construction()
{
    int counter = 0;
    const refraction::Construction c{60, 50, -33.166, -34, 49.437, 1.48};
    timeSteps("sample construction (start)", [&] {
        picture1->clear();
        refraction::setConstructionScale(*picture1);
        refraction::drawConstruction(*picture1, c, counter);
    });
}

QTEST_MAIN(BenchRefraction)
#include "bench_refraction.moc"
