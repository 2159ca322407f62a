// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the processor-share benches share: the process's own processor time, and how long each
// measurement runs (LUCHEVED_CPU_SECONDS, 1 to 60, default 3).

#include <QtGlobal>

#include <cstdlib>
#include <ctime>

namespace lucheved::bench {

inline double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

inline int measuredSeconds()
{
    const char *env = std::getenv("LUCHEVED_CPU_SECONDS");
    return env ? qBound(1, std::atoi(env), 60) : 3;
}

} // namespace lucheved::bench
