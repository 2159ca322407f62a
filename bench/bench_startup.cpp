// Start-up bench: how long the program takes from its start until its menu window is painted, and
// its peak memory by then, against a minimal Qt window built beside it (startup_bare_window), as
// the medians of several runs of each, interleaved. Runs on the display the environment gives
// (QT_QPA_PLATFORM=offscreen, or under xvfb-run for a real X server):
//   xvfb-run -a build/bench/bench_startup [-iterations RUNS]
// Both programs print one line once their window is painted and quit; the time is taken from the
// spawn to that line, the memory is the child's peak resident set (getrusage via wait4).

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
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run
{
    bool ok = false;
    double ms = 0;     // spawn to the "shown" line
    double peakMb = 0; // peak resident set size
};

Run runOnce(const char *program)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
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
    close(out[0]);
    if (!shown)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.ok = shown && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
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
    return 0;
}
