#include "secretinput.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <iterator>
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace lucheved {

#if defined(Q_OS_UNIX)

namespace {

// The terminal's settings while its echo is off, for the signal handler that puts them back.
struct termios g_saved;
volatile sig_atomic_t g_savedFd = -1;

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void restoreTerminalAndDie(int signal)
{
    // Only async-signal-safe calls: put the echo back, then end as the signal would have.
    if (g_savedFd >= 0)
        tcsetattr(g_savedFd, TCSANOW, &g_saved);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

// Echo off for the life of the object, when `fd` is a terminal.
class EchoOff
{
public:
    explicit EchoOff(int fd)
    {
        if (!::isatty(fd) || tcgetattr(fd, &g_saved) != 0)
            return;
        struct sigaction handler = {};
        handler.sa_handler = restoreTerminalAndDie;
        sigemptyset(&handler.sa_mask);
        for (int i = 0; i < int(std::size(kSignals)); ++i)
            sigaction(kSignals[i], &handler, &m_previous[i]);
        g_savedFd = fd;
        struct termios quiet = g_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO | ECHOE | ECHOK);
        quiet.c_lflag |= ECHONL; // the Enter still shows as a new line
        // TCSAFLUSH: whatever was typed before the prompt (and shown) is dropped.
        if (tcsetattr(fd, TCSAFLUSH, &quiet) != 0) {
            restore();
            return;
        }
        m_fd = fd;
    }
    ~EchoOff() { restore(); }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    void restore()
    {
        if (g_savedFd < 0)
            return;
        if (m_fd >= 0)
            tcsetattr(m_fd, TCSAFLUSH, &g_saved);
        g_savedFd = -1;
        for (int i = 0; i < int(std::size(kSignals)); ++i)
            sigaction(kSignals[i], &m_previous[i], nullptr);
        m_fd = -1;
    }
    int m_fd = -1;
    struct sigaction m_previous[std::size(kSignals)] = {};
};

} // namespace

std::optional<QByteArray> readSecretLine(int in, int out, const QByteArray &prompt, int longest)
{
    QByteArray line;
    bool ended = false;
    bool tooLong = false;
    {
        EchoOff quiet(in);
        writeAll(out, prompt);
        char c = 0;
        for (;;) {
            const ssize_t n = ::read(in, &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ended = true;
                break;
            }
            if (c == '\n')
                break;
            if (line.size() >= longest)
                tooLong = true; // read on to the line's end, keep nothing more
            else
                line.append(c);
        }
    }
    // A terminal shows the Enter as a new line; from a pipe nothing ends the prompt's line.
    if (!::isatty(in))
        writeAll(out, QByteArrayLiteral("\n"));
    if (line.endsWith('\r'))
        line.chop(1);
    if ((ended && line.isEmpty()) || tooLong) {
        line.fill('\0');
        return std::nullopt;
    }
    return line;
}

#else

std::optional<QByteArray> readSecretLine(int, int, const QByteArray &, int)
{
    return std::nullopt;
}

#endif

} // namespace lucheved
