// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The processor share of the program's process while each animation runs, with the real waits:
// the measurement construction that starts when the research window opens, the diffraction and
// interference demonstrations, the spectra cycle with all ten gases, the prism, the rainbow.
// Each runs for a few seconds (LUCHEVED_CPU_SECONDS, default 3); the share is the process's
// processor time over the wall time. Run it on the platform you want to know about:
//     QT_QPA_PLATFORM=offscreen build/bench/bench_cpu
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_cpu   (a 24-bit screen, as a school's)
// At 200 %: QT_SCALE_FACTOR=2 in front (and a screen of 2560x1600x24). With --unpaced every drawing step is sent to the screen
// as it happens, one repaint per step, as before repaints were held to one per display frame.

#include "cpushare.h"
#include "framefloor.h"
#include "drawing/framepacer.h"
#include "services/animationdriver.h"
#include "shell/application.h"
#include "services/platform.h"
#include "services/warmup.h"
#include "shell/windowregistry.h"
#include "scriptedplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace lucheved;

namespace {

void click(const char *form, const char *control)
{
    QWidget *w = window(QString::fromLatin1(form));
    if (auto *b = w ? w->findChild<QAbstractButton *>(QString::fromLatin1(control)) : nullptr)
        b->click();
    else
        std::fprintf(stderr, "%s.%s not found\n", form, control);
}

struct Scenario
{
    const char *what;
    std::function<void()> start;  // may not return until the loop ends (the loops wait inside)
};

// Runs the scenario for the given seconds from inside its own loop, then quits the program.
double measure(const Scenario &s, int seconds)
{
    QStandardPaths::setTestModeEnabled(true);
    WindowRegistry::get().reset();
    WindowRegistry::get().setExitHandler([] {});
    // The program's own platform: its waits are what is measured.
    Platform::install(std::make_unique<SystemPlatform>());
    applyLookAndFeel();
    startApplication();
    // Let the menu settle, and the warm-up that follows its first painting run to its end, before
    // the clock starts: a pupil reaches an animation seconds after the start, not within them.
    QElapsedTimer settle;
    settle.start();
    bool warming = false, warmed = false;
    while (settle.elapsed() < 300 || (!warmed && settle.elapsed() < 10000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        warming = warming || warmingUp();
        warmed = warming && !warmingUp();
    }

    double share = -1;
    double cpu0 = 0;
    QElapsedTimer wall;
    // The clock starts half a second into the animation (its first drawing done) and runs for
    // the given seconds; then the program quits, which ends the loop.
    QTimer::singleShot(500, [&] {
        cpu0 = bench::processSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            share = (bench::processSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
            WindowRegistry::get().quit();
        });
    });
    s.start();
    // A scenario whose start returns at once (a timer animation) runs on in the event loop.
    if (!Platform::quitting()) {
        QEventLoop idle;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &idle, [&] {
            if (Platform::quitting())
                idle.quit();
        });
        check.start(50);
        idle.exec();
    }
    WindowRegistry::get().reset();
    return share;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = bench::measuredSeconds();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unpaced") == 0)
            FramePacer::setPaced(false);
    }

    const Scenario scenarios[] = {
        {"research window open (measurement construction)", [] { click("Form3", "Command2"); }},
        {"diffraction demonstration", [] {
             click("Form3", "Command2");
             click("Form1", "Command2");
         }},
        {"interference demonstration", [] {
             click("Form3", "Command2");
             click("Form1", "Command3");
         }},
        {"spectra cycle, all ten gases", [] {
             click("Form3", "Command5");
             QWidget *w = window(QStringLiteral("Form5"));
             for (int k = 1; k <= 11; ++k) {
                 if (k == 4)
                     continue;
                 if (auto *box = w->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(k)))
                     box->setChecked(true);
             }
             click("Form5", "Command3");
         }},
        {"prism", [] {
             WindowRegistry::get().show(QStringLiteral("Form10"));
             click("Form10", "Command4");
         }},
        {"rainbow", [] {
             WindowRegistry::get().show(QStringLiteral("Form12"));
             click("Form12", "Command1");
         }},
    };

    const QScreen *screen = QGuiApplication::primaryScreen();
    std::printf("Processor share of the program's process while each animation runs (%d s each, %s, "
                "scale %.2f, screen %.0f Hz, repaints %s):\n",
                seconds, qPrintable(QGuiApplication::platformName()), screen ? screen->devicePixelRatio() : 1.0,
                screen ? screen->refreshRate() : 0.0,
                FramePacer::paced() ? "once per display frame" : "one per step (--unpaced)");
    // LUCHEVED_CPU_ONLY=prism: only the animations whose name holds that word (for a profiler).
    const QString only = QString::fromLocal8Bit(qgetenv("LUCHEVED_CPU_ONLY"));
    // LUCHEVED_CPU_ROUNDS=N (1 to 20): each animation N times, each time right after the floor
    // (framefloor.h) in this same run, and then the medians and the median of the differences:
    // the animation's cost above the floor, with the drift of a shared machine's load taken out
    // as far as one run can.
    const int rounds = qBound(0, qEnvironmentVariableIntValue("LUCHEVED_CPU_ROUNDS"), 20);
    for (const Scenario &s : scenarios) {
        if (!only.isEmpty() && !QString::fromUtf8(s.what).contains(only))
            continue;
        if (rounds == 0) {
            const double share = measure(s, seconds);
            std::printf("  %-50s %6.1f %% of one core\n", s.what, 100.0 * share);
            std::fflush(stdout);
            continue;
        }
        std::vector<double> shares, floors, above;
        for (int round = 1; round <= rounds; ++round) {
            const double floor = bench::floorShare(seconds);
            const double share = measure(s, seconds);
            floors.push_back(100.0 * floor);
            shares.push_back(100.0 * share);
            above.push_back(100.0 * (share - floor));
            std::printf("  %-50s round %d: %5.1f %%, the floor just before %5.1f %%\n", s.what, round,
                        shares.back(), floors.back());
            std::fflush(stdout);
        }
        std::printf("  %-50s median %5.1f %%, floor %5.1f %%, above the floor %+5.1f points (%+.1f to %+.1f)\n",
                    s.what, median(shares), median(floors), median(above),
                    *std::min_element(above.begin(), above.end()), *std::max_element(above.begin(), above.end()));
        std::fflush(stdout);
    }
    return 0;
}
