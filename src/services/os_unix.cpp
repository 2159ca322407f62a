// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What differs between systems, on Debian (and any Unix with the GNU C library or not).

#include "services/os.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <termios.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lucheved::os {

QString accountName()
{
    // The account database first: the environment may be missing or say something else under sudo.
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

bool isAdministrator()
{
    return ::geteuid() == 0;
}

QString settingsFileForEveryAccount()
{
    // The tests point it elsewhere; the program reads the same file through QSettings' system scope.
    const QString chosen = qEnvironmentVariable("LUCHEVED_SYSTEM_SETTINGS");
    return chosen.isEmpty() ? QStringLiteral("/etc/xdg/Lucheved/Lucheved.conf") : chosen;
}

QString settingsForEveryAccount()
{
    return settingsFileForEveryAccount();
}

void makeReadableByEveryAccount(const QString &file)
{
    const QFileDevice::Permissions readAll = QFileDevice::ReadOwner | QFileDevice::ReadUser
                                             | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(file, readAll | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    const QString folder = QFileInfo(file).absolutePath();
    QFile::setPermissions(folder, QFile::permissions(folder) | readAll | QFileDevice::ExeOwner
                                      | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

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

void writeLine(int out, const QString &text)
{
    writeAll(out, (text + QLatin1Char('\n')).toLocal8Bit());
}

namespace {

// True when the folder hands a default ACL down to what is made in it: its rights then come from
// the ACL, and the program leaves them alone.
bool hasDefaultAcl(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return getxattr(path.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}

} // namespace

void shareFolderLikeRoot(const QString &folder, const QString &root)
{
    const QByteArray rootPath = QFile::encodeName(root);
    const QByteArray path = QFile::encodeName(folder);
    struct stat rootStat {};
    struct stat made {};
    if (stat(rootPath.constData(), &rootStat) != 0 || stat(path.constData(), &made) != 0)
        return;
    if (made.st_gid != rootStat.st_gid && chown(path.constData(), uid_t(-1), rootStat.st_gid) != 0) {
        // Fails unless we are in that group: harmless, the folder keeps our own group.
    }
    if (hasDefaultAcl(QFileInfo(folder).absolutePath())) {
        // The ACL decides the rights; the group bits are its mask and stay. Setgid and sticky
        // are no rights and no ACL hands them down: without sticky any pupil with write access
        // could remove or rename another's file or folder in it.
        const mode_t wanted = (made.st_mode & 07777) | (rootStat.st_mode & (S_ISGID | S_ISVTX));
        if (wanted != (made.st_mode & 07777))
            (void)chmod(path.constData(), wanted);
        return;
    }
    const mode_t groupBits = S_IRWXG | S_ISGID | S_ISVTX;
    const mode_t wanted = (made.st_mode & 07777 & ~groupBits) | (rootStat.st_mode & groupBits);
    if (wanted != (made.st_mode & 07777))
        (void)chmod(path.constData(), wanted);
}

QString fileOwner(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    // The name the account database gives, else the number (an account of another computer).
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? int(size) : 16384, '\0');
    passwd entry {};
    passwd *found = nullptr;
    if (getpwuid_r(info.st_uid, &entry, buffer.data(), size_t(buffer.size()), &found) == 0 && found && found->pw_name
        && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(info.st_uid);
}

bool syncToDisk(QFile &file)
{
    const int fd = file.handle();
    if (fd < 0)
        return false;
    int result = 0;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    // A file system that cannot sync (a pipe, some FUSE shares) has nothing more to report.
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool lastErrorWasNoRoom()
{
    return errno == ENOSPC || errno == EDQUOT;
}

bool replaceFile(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

namespace {

int g_endPipe[2] = {-1, -1};

extern "C" void askToEnd(int)
{
    // Only an async-signal-safe write: the user interface's thread does the rest.
    const int saved = errno;
    const char byte = 1;
    if (::write(g_endPipe[1], &byte, 1) < 0) {
        // The pipe is full: an earlier request is on its way already.
    }
    errno = saved;
}

} // namespace

void onEndRequested(std::function<void()> handler)
{
    if (g_endPipe[0] >= 0 || ::pipe(g_endPipe) != 0)
        return;
    for (const int fd : g_endPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    auto *notifier = new QSocketNotifier(g_endPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [handler = std::move(handler)] {
        char bytes[16];
        while (::read(g_endPipe[0], bytes, sizeof bytes) > 0) {
        }
        handler();
    });
    struct sigaction action = {};
    action.sa_handler = askToEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

namespace {

#ifdef __GLIBC__
// Blocks up to 32 MB (a whole-screen image is 5 MB) come from the heap, not from maps of their
// own, and up to 64 MB of freed memory at the heap's top is kept: a freed image's pages serve the
// next one.
void keepImagesInTheHeap()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

// One write a page faults a block in; the pages stay when it is freed.
void touchEveryPage(void *block, std::size_t size)
{
    for (std::size_t at = 0; at < size; at += 4096)
        static_cast<volatile char *>(block)[at] = 0;
}
#endif

} // namespace

bool prepareImageMemory(std::size_t total, std::size_t step)
{
#ifdef __GLIBC__
    // The stock in blocks of one step each, all held until the last: one block of the whole
    // would come from a map of its own once it passes the threshold below, and go back to the
    // system when freed, faulted in for nothing.
    // A program that quits before the stock is complete frees what it holds on the way out.
    struct Stock
    {
        std::vector<void *> blocks;
        ~Stock()
        {
            for (void *b : blocks)
                std::free(b);
        }
    };
    static Stock held;
    std::vector<void *> &stock = held.blocks;
    static std::size_t ready = 0;
    static bool done = false;
    if (done || total == 0 || step == 0)
        return false;
    if (stock.empty()) {
        keepImagesInTheHeap();
        stock.reserve(total / step + 1);
    }
    const std::size_t size = std::min(step, total - ready);
    void *block = std::malloc(size);
    if (!block) {
        done = true;
    } else {
        stock.push_back(block);
        touchEveryPage(block, size);
        ready += size;
        if (ready < total)
            return true;
        done = true;
    }
    // Freed together, the blocks join the free room at the heap's top, below the bound it is
    // kept to.
    for (void *b : stock)
        std::free(b);
    stock.clear();
    stock.shrink_to_fit();
    return false;
#else
    Q_UNUSED(total);
    Q_UNUSED(step);
    return false;
#endif
}

namespace {
// The block and the thread faulting it in. A program that ends before its first window (--help, a
// refused option) waits for the thread and frees the block on the way out.
struct FirstWindowMemory
{
    void *block = nullptr;
    std::thread faulter;
    void release()
    {
        if (faulter.joinable())
            faulter.join();
        std::free(block);
        block = nullptr;
    }
    ~FirstWindowMemory() { release(); }
};
FirstWindowMemory g_firstWindow;
} // namespace

void readyFirstWindowMemory(std::size_t bytes)
{
#ifdef __GLIBC__
    // On one processor core the thread would only take turns with the start it is to help.
    if (g_firstWindow.block || bytes == 0 || std::thread::hardware_concurrency() < 2)
        return;
    // From the heap, not a map of its own, and kept in the heap once freed: the window's images
    // are then carved out of these very pages.
    keepImagesInTheHeap();
    g_firstWindow.block = std::malloc(bytes);
    if (!g_firstWindow.block)
        return;
    try {
        g_firstWindow.faulter = std::thread(touchEveryPage, g_firstWindow.block, bytes);
    } catch (const std::system_error &) {
        // No thread to be had: the window faults its pages in itself, as without this.
        g_firstWindow.release();
    }
#else
    Q_UNUSED(bytes);
#endif
}

void firstWindowMemoryReady()
{
    g_firstWindow.release();
}

void prepareForTextOptions(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    // The options QCommandLineParser's help and version options answer and then end the program:
    // Qt looks for a screen first and aborts without one (a console, ssh), so it gets its
    // offscreen platform.
    static const char *const textOptions[] = {"-h", "--help", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc; ++i) {
        for (const char *option : textOptions) {
            if (qstrcmp(argv[i], option) == 0) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                return;
            }
        }
    }
}

} // namespace lucheved::os
