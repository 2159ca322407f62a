// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a frame costs before the program draws anything (framefloor.h): its share of one core is
// the floor under every loop of bench_cpu on the same display. Run it beside bench_cpu:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_framefloor
// (LUCHEVED_CPU_SECONDS as for bench_cpu; QT_SCALE_FACTOR=2 in front for 200 %). bench_cpu
// with LUCHEVED_CPU_ROUNDS measures this floor beside each animation in its own run.

#include "framefloor.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = lucheved::bench::measuredSeconds();
    double hz = 0;
    const double share = lucheved::bench::floorShare(seconds, &hz);
    const QScreen *screen = QGuiApplication::primaryScreen();
    std::printf("A bare window repainting a 32-pixel square once per display frame (%d s, %s, scale %.2f, "
                "%.0f Hz):\n  %-50s %6.1f %% of one core\n",
                seconds, qPrintable(QGuiApplication::platformName()), screen ? screen->devicePixelRatio() : 1.0, hz,
                "the floor under every loop", 100.0 * share);
    return 0;
}
