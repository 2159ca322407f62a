// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One full cycle of the spectra window with all ten gases ticked at the widest slit: the drawing
// before the wait and the clearing and scale after it, timed against the cycle's own 5 ms wait.
// Run by hand; CI runs it briefly with -iterations 20.

#include "shell/application.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "spectra/spectrawindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace lucheved;

class BenchSpectra : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Platform::install(std::make_unique<ScriptedPlatform>());
        applyLookAndFeel();
        WindowRegistry::get().setExitHandler([] {});
    }

    void fullCycleAllGases()
    {
        auto *window = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        QVERIFY(window);
        window->show();
        window->control<QScrollBar>("HScroll1")->setValue(10);
        for (const GasTable &gas : gasTables())
            window->control<QCheckBox>(gas.checkBox)->setChecked(true);
        window->started = true;   // a running demonstration clears after each wait

        QElapsedTimer timer;
        qint64 cycles = 0;
        timer.start();
        QBENCHMARK {
            window->cycleBeforeWait();
            window->cycleAfterWait();
            ++cycles;
        }
        const double msPerCycle = double(timer.nsecsElapsed()) / 1e6 / double(qMax<qint64>(1, cycles));
        qInfo("spectra cycle, 10 gases, slit 10: %.3f ms = %.2f of the 5 ms wait", msPerCycle, msPerCycle / 5.0);
        window->started = false;
    }

    void cleanupTestCase() { WindowRegistry::get().reset(); }
};

QTEST_MAIN(BenchSpectra)
#include "bench_spectra.moc"
