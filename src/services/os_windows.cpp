// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What differs between systems, on Windows 10 and 11.

#include "services/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <io.h>
#include <windows.h>

#include <aclapi.h>

namespace lucheved::os {

namespace {

std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

HANDLE handleOf(int fd)
{
    const intptr_t handle = _get_osfhandle(fd);
    return handle == -1 || handle == -2 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(handle);
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

void writeBytes(HANDLE handle, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.constData() + done, DWORD(bytes.size() - done), &written, nullptr) || written == 0)
            return;
        done += written;
    }
}

// A console is written in UTF-16, so Cyrillic shows whatever its code page; a file or pipe in UTF-8.
void writeText(int fd, const QString &text)
{
    const HANDLE handle = handleOf(fd);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    if (isConsole(handle)) {
        const std::wstring w = wide(text);
        DWORD written = 0;
        WriteConsoleW(handle, w.data(), DWORD(w.size()), &written, nullptr);
        return;
    }
    writeBytes(handle, text.toUtf8());
}

} // namespace

QString accountName()
{
    wchar_t name[257] = {};
    DWORD size = DWORD(std::size(name));
    if (GetUserNameW(name, &size) && size > 1)
        return QString::fromWCharArray(name, int(size) - 1);
    return QString();
}

bool isAdministrator()
{
    // Elevated, not merely a member of the group: an administrator's ordinary window cannot write
    // the machine's settings.
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation {};
    DWORD size = sizeof elevation;
    const bool elevated = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size)
                          && elevation.TokenIsElevated != 0;
    CloseHandle(token);
    return elevated;
}

QString settingsFileForEveryAccount()
{
    // The machine's settings live in the registry, where QSettings' system scope reads them; the
    // tests point at a file instead.
    return qEnvironmentVariable("LUCHEVED_SYSTEM_SETTINGS");
}

QString settingsForEveryAccount()
{
    const QString file = settingsFileForEveryAccount();
    return file.isEmpty() ? QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Lucheved\\Lucheved") : file;
}

void makeReadableByEveryAccount(const QString &)
{
    // Every account reads the machine's part of the registry; only administrators write it.
}

namespace {

HANDLE g_echoConsole = INVALID_HANDLE_VALUE;
DWORD g_savedMode = 0;

BOOL WINAPI restoreEcho(DWORD)
{
    if (g_echoConsole != INVALID_HANDLE_VALUE)
        SetConsoleMode(g_echoConsole, g_savedMode);
    return FALSE;   // and end as Ctrl+C would have
}

} // namespace

std::optional<QByteArray> readSecretLine(int in, int out, const QByteArray &prompt, int longest)
{
    const HANDLE input = handleOf(in);
    if (input == INVALID_HANDLE_VALUE)
        return std::nullopt;
    QByteArray line;
    bool ended = false;
    bool tooLong = false;
    if (isConsole(input)) {
        // Read in UTF-16 with the echo off: the Cyrillic of a code survives whatever the code page.
        GetConsoleMode(input, &g_savedMode);
        g_echoConsole = input;
        SetConsoleCtrlHandler(restoreEcho, TRUE);
        FlushConsoleInputBuffer(input);   // nothing typed ahead, and shown, is taken
        SetConsoleMode(input, (g_savedMode | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) & ~DWORD(ENABLE_ECHO_INPUT));
        writeText(out, QString::fromUtf8(prompt));
        std::wstring typed;
        for (;;) {
            wchar_t c = 0;
            DWORD read = 0;
            if (!ReadConsoleW(input, &c, 1, &read, nullptr) || read == 0) {
                ended = true;
                break;
            }
            if (c == L'\n')
                break;
            if (c == L'\r')
                continue;
            if (c == 26 && typed.empty()) {   // Ctrl+Z: the console's end of input
                ended = true;
                break;
            }
            typed.push_back(c);
        }
        SetConsoleMode(input, g_savedMode);
        g_echoConsole = INVALID_HANDLE_VALUE;
        SetConsoleCtrlHandler(restoreEcho, FALSE);
        writeText(out, QStringLiteral("\n"));
        line = QString::fromStdWString(typed).toUtf8();
        std::fill(typed.begin(), typed.end(), L'\0');
        if (line.size() > longest)
            tooLong = true;
    } else {
        writeText(out, QString::fromUtf8(prompt));
        for (;;) {
            char c = 0;
            DWORD read = 0;
            if (!ReadFile(input, &c, 1, &read, nullptr) || read == 0) {
                ended = true;
                break;
            }
            if (c == '\n')
                break;
            if (line.size() >= longest)
                tooLong = true;
            else
                line.append(c);
        }
        writeText(out, QStringLiteral("\n"));
    }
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
    writeText(out, text + QLatin1Char('\n'));
}

void shareFolderLikeRoot(const QString &, const QString &)
{
    // Folders on NTFS inherit their rights from the class folder: nothing to hand down here.
}

bool syncToDisk(QFile &file)
{
    const HANDLE handle = handleOf(file.handle());
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    if (FlushFileBuffers(handle))
        return true;
    // A device that cannot be flushed has nothing more to report.
    return GetLastError() == ERROR_INVALID_FUNCTION;
}

bool lastErrorWasNoRoom()
{
    // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers do not name.
    constexpr DWORD kQuotaExceeded = 1295;
    const DWORD error = GetLastError();
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL || error == kQuotaExceeded
           || errno == ENOSPC;
}

bool replaceFile(const QString &from, const QString &to)
{
    return MoveFileExW(wide(QDir::toNativeSeparators(from)).c_str(), wide(QDir::toNativeSeparators(to)).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

namespace {

bool identity(const QString &path, BY_HANDLE_FILE_INFORMATION &info)
{
    // Backup semantics: folders open too; no access asked, so a file in use opens as well.
    const HANDLE handle = CreateFileW(wide(QDir::toNativeSeparators(path)).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    return ok;
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    BY_HANDLE_FILE_INFORMATION first {};
    BY_HANDLE_FILE_INFORMATION second {};
    if (!identity(a, first) || !identity(b, second))
        return false;
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh
           && first.nFileIndexLow == second.nFileIndexLow;
}

QString fileOwner(const QString &path)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    if (GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                              nullptr, &descriptor)
        != ERROR_SUCCESS)
        return QString();
    wchar_t name[257] = {};
    wchar_t domain[257] = {};
    DWORD nameSize = DWORD(std::size(name));
    DWORD domainSize = DWORD(std::size(domain));
    SID_NAME_USE use {};
    QString account;
    if (owner && LookupAccountSidW(nullptr, owner, name, &nameSize, domain, &domainSize, &use))
        account = QString::fromWCharArray(name);
    LocalFree(descriptor);
    return account;
}

namespace {

std::function<void()> &endHandler()
{
    static std::function<void()> handler;
    return handler;
}

BOOL WINAPI consoleEnds(DWORD event)
{
    if (event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT && event != CTRL_SHUTDOWN_EVENT
        && event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    // This runs on a thread of the system's: the handler runs on the user interface's thread, and
    // the program ends when it has.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { endHandler()(); }, Qt::BlockingQueuedConnection);
    return TRUE;
}

} // namespace

void onEndRequested(std::function<void()> handler)
{
    if (endHandler())
        return;
    endHandler() = std::move(handler);
    // A logout or a shutdown asks every program first (Qt's commit of data); a console that
    // started the program may be closed as well.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [] { endHandler()(); });
    SetConsoleCtrlHandler(consoleEnds, TRUE);
}

bool prepareImageMemory(std::size_t, std::size_t)
{
    return false;
}

void readyFirstWindowMemory(std::size_t) {}

void firstWindowMemoryReady() {}

namespace {

UINT g_consoleOutputPage = 0;

void restoreConsolePage()
{
    if (g_consoleOutputPage)
        SetConsoleOutputCP(g_consoleOutputPage);
}

} // namespace

void prepareForTextOptions(int argc, char *argv[])
{
    // A program without a console of its own (the GUI subsystem, so no console window opens at every
    // start) answers --help, --version and --set-master-code in the console that started it.
    static const char *const consoleOptions[] = {"-h", "--help", "--help-all", "-v", "--version", "--set-master-code"};
    bool wanted = false;
    for (int i = 1; i < argc && !wanted; ++i) {
        for (const char *option : consoleOptions)
            wanted = wanted || qstrcmp(argv[i], option) == 0;
    }
    if (!wanted || GetConsoleWindow())
        return;
    // Output already redirected into a file or a pipe stays there.
    const bool redirected = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN
                            && GetStdHandle(STD_OUTPUT_HANDLE) != nullptr;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        // No console to attach to, but the output goes into a file or a pipe (a script, a CI):
        // Qt would show its text in a message box that waits for a click. With a console of its
        // own, hidden, it prints into that output instead.
        if (!redirected)
            return;
        const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
        const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
        if (AllocConsole()) {
            if (const HWND console = GetConsoleWindow())
                ShowWindow(console, SW_HIDE);
            SetStdHandle(STD_INPUT_HANDLE, in);
            SetStdHandle(STD_OUTPUT_HANDLE, out);
            SetStdHandle(STD_ERROR_HANDLE, err);
        }
        return;
    }
    if (!redirected) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    if (GetFileType(GetStdHandle(STD_INPUT_HANDLE)) == FILE_TYPE_UNKNOWN || GetStdHandle(STD_INPUT_HANDLE) == nullptr)
        std::freopen("CONIN$", "r", stdin);
    // Qt prints its help in the system's ANSI code page: the console shows it in that page meanwhile.
    g_consoleOutputPage = GetConsoleOutputCP();
    SetConsoleOutputCP(GetACP());
    std::atexit(restoreConsolePage);
}

} // namespace lucheved::os
