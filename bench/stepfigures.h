// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the step benchmarks share: the time of a drawing step measured inside QBENCHMARK, kept by
// name (Qt Test may run a benchmark function several times; the last figure stands), and printed
// at the end as a fraction of the animation's wait.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>

#include <cstdio>
#include <functional>

namespace lucheved::bench {

inline QList<QPair<QString, double>> &figures()
{
    static QList<QPair<QString, double>> list;
    return list;
}

inline void report(const char *what, double ms)
{
    const QString name = QString::fromLatin1(what);
    for (auto &f : figures()) {
        if (f.first == name) {
            f.second = ms;
            return;
        }
    }
    figures().append({name, ms});
}

// Times body inside QBENCHMARK (called from a benchmark function) and reports the mean of all its
// runs; repaint: the screen update of each run is timed with it.
inline void timeSteps(const char *what, const std::function<void()> &body, bool repaint = false)
{
    QElapsedTimer clock;
    qint64 runs = 0;
    clock.start();
    QBENCHMARK {
        body();
        if (repaint)
            QCoreApplication::processEvents();
        ++runs;
    }
    report(what, clock.nsecsElapsed() / 1.0e6 / double(qMax<qint64>(1, runs)));
}

// Every figure as milliseconds and as a share of the wait.
inline void printFigures(const char *heading, double waitMs)
{
    std::printf("\n%s\n", heading);
    for (const auto &f : figures())
        std::printf("  %-36s %8.3f ms = %7.1f %%\n", qPrintable(f.first), f.second, 100.0 * f.second / waitMs);
}

} // namespace lucheved::bench
