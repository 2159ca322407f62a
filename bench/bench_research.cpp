// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one step of each loop of the research window (draw and erase, as the loop does them
// between two waits) and one spectrum fan, drawing into the window's real surfaces offscreen, and
// prints each as a fraction of the 4 ms a step waits. Run: QT_QPA_PLATFORM=offscreen bench_research

#include "stepfigures.h"

#include "shell/application.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "research/researchwindow.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace lucheved;
using namespace lucheved::bench;

namespace {

constexpr double kWaitMs = 4.0;


} // namespace

class BenchResearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void diffractionStep();
    void interferenceStep();
    void measurementStep();
    void spectrumFan();
    void diffractionStepWithRepaint();
    void stepsWhileTheWavelengthMoves();

private:
    ResearchWindow *w = nullptr;
};

void BenchResearch::initTestCase()
{
    applyLookAndFeel();
    WindowRegistry::get().setExitHandler([] {});
    auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
    w = WindowRegistry::get().instanceAs<ResearchWindow>(QStringLiteral("Form1"));
    QVERIFY(w);
    // The first display starts the measurement construction: end it at its first wait, so that
    // only the steps timed here draw.
    platform.onWait = [this](int) { w->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); };
    w->show();
    QTest::qWait(50);
    QCOMPARE(w->runningLoops(), 0);
    w->gratingPeriod = 0.01;
}

void BenchResearch::cleanupTestCase()
{
    WindowRegistry::get().reset();
    printFigures("Drawing time of one step, as a fraction of the 4 ms wait that follows it:", kWaitMs);
    std::printf("(the spectrum fan is drawn once, with no wait; its figure is given on the same scale)\n");
    std::fflush(stdout);
}

void BenchResearch::diffractionStep()
{
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(600);
    timeSteps("diffraction step (draw + erase)", [this] {
        w->drawDiffractionStep();
        w->eraseDiffractionStep(w->wavelength);
    });
}

void BenchResearch::interferenceStep()
{
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(600);
    timeSteps("interference step (draw + erase)", [this] {
        w->drawInterferenceStep();
        w->eraseInterferenceStep(w->wavelength);
    });
}

void BenchResearch::measurementStep()
{
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    w->pickedUpper = true;
    w->clickY = 600;
    w->yDivisor = 20;
    w->upperColour = w->labelColour = 65535;
    timeSteps("measurement step (draw + erase)", [this] {
        w->drawMeasurementStep();
        w->eraseMeasurementRays();
    });
}

void BenchResearch::spectrumFan()
{
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QPushButton *fan = w->findChild<QPushButton *>(QStringLiteral("Command6"));
    timeSteps("spectrum fan (one whole fan)", [fan] { fan->click(); });
}

void BenchResearch::diffractionStepWithRepaint()
{
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    timeSteps("diffraction step + screen update", [this] {
        w->drawDiffractionStep();
        w->eraseDiffractionStep(w->wavelength);
    }, true);
}

// The scroll bar dragged while a demonstration runs: every step has a wavelength of its own, so
// none of its shapes has been drawn before.
void BenchResearch::stepsWhileTheWavelengthMoves()
{
    auto *scroll = w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    int value = 400;
    auto nextWavelength = [scroll, &value] {
        value = value >= 700 ? 400 : value + 1;
        scroll->setValue(value);
    };
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    timeSteps("diffraction step, wavelength moving", [&] {
        nextWavelength();
        w->drawDiffractionStep();
        w->eraseDiffractionStep(w->wavelength);
    });
    w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    timeSteps("interference step, wavelength moving", [&] {
        nextWavelength();
        w->drawInterferenceStep();
        w->eraseInterferenceStep(w->wavelength);
    });
}

QTEST_MAIN(BenchResearch)
#include "bench_research.moc"
