// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up bench: how long the program takes from its start until its menu window is painted, and
// its peak memory by then, against a minimal Qt window built beside it (startup_bare_window), as
// the medians of several runs of each, interleaved. Runs on the display the environment gives
// (QT_QPA_PLATFORM=offscreen, or under xvfb-run for a real X server):
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_startup [-iterations RUNS]
// Both programs print one line once their window is painted and quit; the time is taken from the
// spawn to that line, the memory is the child's peak resident set (getrusage via wait4).
// Then what the scale costs: the program at fit (175 % on 1920 x 1080) against itself at
// --scale 100, each left running until its warm-up has ended (LUCHEVED_EXIT_WHEN_SHOWN=warm), so
// that the peak counts what the warm-up holds at once; the peak by the time the menu was painted
// is read from /proc as the line arrives, with the processor time and the pages first touched by
// then, and what one such page costs on this machine.
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run
{
    bool ok = false;
    double ms = 0;       // spawn to the "shown" line
    double peakMb = 0;   // peak resident set size
    double shownMb = 0;  // the peak by the time of the "shown" line
    double shownCpuMs = 0; // processor time by then (user and system)
    double shownFaults = 0; // pages first touched by then (minor faults)
    double endMs = 0;    // spawn to the end of the process
};

// VmHWM of a running process, in MB; 0 where /proc does not say.
double peakSoFarMb(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb / 1024.0;
}

// Processor time of a running process so far (user and system), in ms, and its minor page faults
// (each a page of memory touched for the first time); 0 where /proc does not say.
double processorSoFarMs(pid_t pid, double *faults = nullptr)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return 0;
    char text[1024];
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = 0;
    // After the command's name in parentheses: state, then fields 4 to 13, then utime and stime.
    const char *at = std::strrchr(text, ')');
    unsigned long minor = 0, user = 0, system = 0;
    if (!at || std::sscanf(at + 2, "%*c %*d %*d %*d %*d %*d %*u %lu %*u %*u %*u %lu %lu", &minor, &user, &system) != 3)
        return 0;
    if (faults)
        *faults = double(minor);
    return double(user + system) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

Run runOnce(const char *program, std::vector<const char *> arguments = {})
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const char *a : arguments)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return run;
    }
    std::string line;
    bool shown = false;
    while (!shown) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0)
            break; // no window within 30 s: counted as a failure
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, size_t(n));
        shown = line.find('\n') != std::string::npos;
    }
    const auto end = std::chrono::steady_clock::now();
    if (shown) {
        run.shownMb = peakSoFarMb(pid);
        run.shownCpuMs = processorSoFarMs(pid, &run.shownFaults);
    }
    if (!shown)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    close(out[0]);
    run.ok = shown && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.endMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakMb = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    if (!run.ok)
        std::fprintf(stderr, "%s: no window shown (output \"%s\", status %d)\n", program, line.c_str(), status);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "median (lowest-highest)"
std::string spread(const std::vector<double> &v, const char *unit)
{
    char text[96];
    std::snprintf(text, sizeof text, "%7.1f %s (%.1f-%.1f)", median(v), unit, *std::min_element(v.begin(), v.end()),
                  *std::max_element(v.begin(), v.end()));
    return text;
}

struct Series
{
    std::vector<double> ms, peakMb, shownMb, endMs, cpuMs, faults;
    void add(const Run &r)
    {
        faults.push_back(r.shownFaults);
        cpuMs.push_back(r.shownCpuMs);
        ms.push_back(r.ms);
        peakMb.push_back(r.peakMb);
        shownMb.push_back(r.shownMb);
        endMs.push_back(r.endMs);
    }
};

// What touching a fresh page costs on this machine: under a virtual machine it can be tens of
// times what it is on a school's computer, and the larger scale's images are mostly new pages.
double microsecondsPerFault()
{
    const size_t size = size_t(64) << 20;
    void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return 0;
    const auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < size; at += 4096)
        static_cast<volatile char *>(block)[at] = 1;
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    munmap(block, size);
    return us / double(size / 4096);
}

// The program at fit against itself at 100 %, interleaved, each run until its warm-up has ended.
bool compareScales(const char *program, int runs)
{
    setenv("LUCHEVED_EXIT_WHEN_SHOWN", "warm", 1);
    const std::vector<const char *> fit{"--scale", "fit"}, hundred{"--scale", "100"};
    Series atFit, atHundred;
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(program, fit);
        const Run b = runOnce(program, hundred);
        if (!a.ok || !b.ok)
            return false;
        atFit.add(a);
        atHundred.add(b);
    }
    std::printf("the program at --scale fit against --scale 100, until its warm-up has ended, median (lowest-highest) of %d:\n", runs);
    std::printf("  menu painted after      fit %s   100 %% %s   ratio %.2f\n", spread(atFit.ms, "ms").c_str(),
                spread(atHundred.ms, "ms").c_str(), median(atFit.ms) / median(atHundred.ms));
    std::printf("  processor time by then  fit %s   100 %% %s   ratio %.2f\n", spread(atFit.cpuMs, "ms").c_str(),
                spread(atHundred.cpuMs, "ms").c_str(), median(atFit.cpuMs) / median(atHundred.cpuMs));
    std::printf("  page faults by then     fit %s   100 %% %s   ratio %.2f\n", spread(atFit.faults, "pages").c_str(),
                spread(atHundred.faults, "pages").c_str(), median(atFit.faults) / median(atHundred.faults));
    std::printf("  one page fault here     %.2f us (a fresh page of 4 KB touched)\n", microsecondsPerFault());
    std::printf("  peak memory by then     fit %s   100 %% %s   ratio %.2f\n", spread(atFit.shownMb, "MB").c_str(),
                spread(atHundred.shownMb, "MB").c_str(), median(atFit.shownMb) / median(atHundred.shownMb));
    std::printf("  peak with the warm-up   fit %s   100 %% %s   ratio %.2f\n", spread(atFit.peakMb, "MB").c_str(),
                spread(atHundred.peakMb, "MB").c_str(), median(atFit.peakMb) / median(atHundred.peakMb));
    std::printf("  warm-up ended after     fit %s   100 %% %s\n", spread(atFit.endMs, "ms").c_str(),
                spread(atHundred.endMs, "ms").c_str());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("-iterations"));
    if (at >= 0 && at + 1 < args.size())
        runs = std::clamp(args.at(at + 1).toInt(), 1, 100);
    setenv("LUCHEVED_EXIT_WHEN_SHOWN", "1", 1);

    const char *program = LUCHEVED_PROGRAM;
    const char *bare = BARE_WINDOW_PROGRAM;
    // One start of each first, so that both find their libraries and fonts in the disk cache.
    if (!runOnce(program).ok || !runOnce(bare).ok)
        return 1;
    std::vector<double> programMs, bareMs, programMb, bareMb;
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(program);
        const Run b = runOnce(bare);
        if (!a.ok || !b.ok)
            return 1;
        programMs.push_back(a.ms);
        programMb.push_back(a.peakMb);
        bareMs.push_back(b.ms);
        bareMb.push_back(b.peakMb);
    }
    const double t = median(programMs), t0 = median(bareMs);
    const double m = median(programMb), m0 = median(bareMb);
    std::printf("start-up until the menu window is painted, median of %d (platform %s):\n", runs,
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")) : "default");
    std::printf("  time         program %7.1f ms   bare Qt window %7.1f ms   ratio %.2f\n", t, t0, t / t0);
    std::printf("  peak memory  program %7.1f MB   bare Qt window %7.1f MB   ratio %.2f\n", m, m0, m / m0);
    std::fflush(stdout);
    if (!compareScales(program, runs))
        return 1;
    return 0;
}
