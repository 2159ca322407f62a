// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs between the systems the program runs on (Debian, Windows): one declaration here,
// one definition in os_unix.cpp and one in os_windows.cpp, chosen by the build. Nothing else in
// the program asks which system it is on; Qt's own abstractions (paths, QSettings, QStandardPaths)
// come first, and only what they do not cover is here.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

class QFile;

namespace lucheved::os {

// The login name of the account the program runs under, as the system's account database knows
// it (not as the environment says: a pupil can set USER or USERNAME); "" when it does not say.
QString accountName();

// Whether the program runs with the administrator's rights (root; on Windows an elevated member
// of the Administrators group).
bool isAdministrator();

// Where the settings for every account of the computer live, as a teacher is told it: the file
// (or, on Windows, the registry key) that `--set-master-code --system` writes.
QString settingsForEveryAccount();
// The same as a file for QSettings in IniFormat; "" where they live in the registry instead.
QString settingsFileForEveryAccount();
// Makes the file for every account readable by every account and writable by its owner alone
// (the administrator), whatever the umask of the shell that made it.
void makeReadableByEveryAccount(const QString &file);

// Writes `prompt` to `out` and reads one line from `in`. At a terminal (a console on Windows) the
// typed characters are not shown from before the prompt appears until the line is read, and the
// terminal is put back afterwards, also when Ctrl+C or a hang-up ends the program meanwhile. From
// a pipe the line is read as it comes. The line is returned without its end, in UTF-8; nullopt at
// the end of input or for a line longer than `longest` bytes. The caller wipes it when done.
std::optional<QByteArray> readSecretLine(int in, int out, const QByteArray &prompt, int longest = 1024);
// Writes a line of text to the terminal or file `out` (a console shows Cyrillic as it is).
void writeLine(int out, const QString &text);

// A folder just made inside the class's journal folder `root` gets what root gives its group: the
// group, the group's rights, setgid and sticky, whatever the umask; under a default ACL it keeps
// the rights the ACL gives and gets root's setgid and sticky bits. Where folders inherit their
// rights (NTFS) nothing is to be done.
void shareFolderLikeRoot(const QString &folder, const QString &root);

// The account that owns a file, as the file system reports it (on Windows the owner's account
// name without its domain); "" when it does not say (a share that maps every file to one user
// reports that user).
QString fileOwner(const QString &path);

// Forces what was written to an open file onto its disk; false when the system reports a failure
// (a network share reports a full disk or a quota only here).
bool syncToDisk(QFile &file);
// Whether the last failed file operation of this thread failed for want of room (a full disk or a
// quota reached).
bool lastErrorWasNoRoom();
// Renames `from` over `to` in one step (a reader sees the old file or the new, never neither).
bool replaceFile(const QString &from, const QString &to);
// Whether two existing paths are one and the same file or folder (the same device and inode, or
// volume and file index), however each is spelled: symbolic links, letter case, "..".
bool sameFile(const QString &a, const QString &b);

// Runs `handler` on the user interface's thread when the system asks the program to end (a
// logout, a shutdown: SIGTERM, SIGHUP, SIGINT). Call once, after the application object exists.
void onEndRequested(std::function<void()> handler);

// Memory for the windows' images, made ready while the menu waits (see prepareImageMemory in
// platform.h). False where there is nothing to do.
bool prepareImageMemory(std::size_t total, std::size_t step);

// The memory the first window's images will take, faulted in on a thread of its own while the
// toolkit starts (see readyFirstWindowMemory in platform.h); firstWindowMemoryReady waits for that
// thread and gives the memory back to the heap for the window to take. Nothing where the C library
// offers no such tuning.
void readyFirstWindowMemory(std::size_t bytes);
void firstWindowMemoryReady();

// Called before the application object exists, with the command line. Where a text option (--help,
// --version) must reach a terminal the program may not otherwise have (no display on a Unix
// console; a program without a console on Windows), it is prepared here.
void prepareForTextOptions(int argc, char *argv[]);

} // namespace lucheved::os
