// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class journal's files: records and snapshots written whole into the journal folder, or kept
// on this computer when that folder cannot be written, and moved there at the next start. Nothing
// here touches a widget, so the writer tool of the tests uses the same code as the program.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace lucheved::journal {

// Why the journal folder did not take a file, in words a teacher can act on.
enum class Refusal {
    None,
    Unavailable,   // any other failure
    NotFound,      // the folder does not exist (a share not mounted) or is no folder
    NoRights,      // this account may not write there
    Full,          // no room left on its disk
    NoAnswer,      // a write there did not finish within the bound (a share whose server is gone)
};

// Where one file went.
struct Saved {
    bool saved = false;    // written somewhere
    bool kept = false;     // written to this computer's own folder instead of the journal folder
    QString path;          // the file written (empty when nothing could be written)
    QString message;       // the one line the window shows; empty when all went as it should
    Refusal refusal = Refusal::None; // why the journal folder did not take it
    bool pending = false;  // the journal folder has not answered yet: the outcome comes later
};

// Why the shared folder could not take the file: "общая папка недоступна", "нет прав на запись в
// общую папку", "общая папка не найдена", "на диске общей папки нет места".
QString refusalText(Refusal refusal);
// The line shown when a file went to this computer's folder instead of the shared one.
QString keptLocallyText(Refusal refusal = Refusal::Unavailable);
// The line shown when no folder could take the file; the lesson goes on without it.
QString notSavedText();

// Writes bytes to path whole: into a temporary file beside it, each write, the flush and the sync
// to the disk checked, then renamed over it, so a reader never sees half a file, a write cut off
// leaves the old file (or none), and a full disk or a quota leaves nothing under the final name. midway, when given,
// runs after the first half of the bytes is written (the writer tool stops there to be killed).
// The folder is not made: the caller has it ready (journalFolderReady, makeSharedFolder).
bool writeAtomically(const QString &path, const QByteArray &bytes, const std::function<void()> &midway = {});

// A record file name for a record finished at time, unique to this computer and process: the
// computer's name, the process id and a counter that only grows.
QString newRecordFileName(const QDateTime &time);

// Makes the folder relative (already safe) inside root, each missing level so that every account
// that can write root can write it too: root's group and group bits, its setgid and sticky bits,
// whatever this process's umask (a folder under a default ACL keeps what the ACL gives). Root
// itself is never created here. False when the folder is not there afterwards.
bool makeSharedFolder(const QString &root, const QString &relative);

// The journal folder can take files: it exists as a folder. Only the account's own default
// folder is ever created; a folder the teacher configured that is missing (a share not mounted)
// is not made on the local disk under its mount point.
bool journalFolderReady(const QString &folder);

// Writes (or rewrites) the record file fileName into the journal folder; when that fails, into
// this computer's own folder. A copy kept locally by an earlier write of the same record is
// removed once the journal folder takes it, so a record is never in both places.
Saved saveRecord(const QString &fileName, const QByteArray &bytes);

// Writes a new file under subfolder (relative, already safe) of the journal folder, or of this
// computer's own folder when that fails, never over an older file: "name.png", "name-2.png" …
Saved saveNewFile(const QString &subfolder, const QString &baseName, const QString &suffix, const QByteArray &bytes);

// The bound of one write to the journal folder, in milliseconds: the setting `journal/timeoutSeconds`
// (3 when unset or not a positive number).
int writeBoundMs();

// As saveRecord and saveNewFile, but the journal folder is written on a writing thread while the
// user interface goes on (animations, presses, typing). A folder that answers within a few
// milliseconds gives the outcome at once; otherwise it is `pending`, and late gets it on the user
// interface's thread: the folder's answer, or, when the write has not finished within
// writeBoundMs(), the file kept in this computer's folder (that folder is then passed over while
// the write still hangs). A late write, if it ever ends, is the same record and is reconciled at
// the next move.
Saved saveRecordBounded(const QString &fileName, const QByteArray &bytes, std::function<void(const Saved &)> late = {});
Saved saveNewFileBounded(const QString &subfolder, const QString &baseName, const QString &suffix, const QByteArray &bytes,
                         std::function<void(const Saved &)> late = {});

// The kept files moved on the writing thread (the program's start), in order with every other
// write into the journal folder, so a share that hangs never holds the first window back and an
// older kept copy never lands after a newer version.
void moveKeptFilesInBackground();

// The program ends: every write into the journal folder whose outcome the windows still wait for
// is kept in this computer's own folder now, synchronously, to be moved at the next start (should
// the folder's write finish after all, the move finds the same bytes there and only removes the
// kept copy). Returns how many were kept. The user interface's thread only.
int keepPendingHere();

// Waits at most ms for writes and moves still under way (the program's end); true when none is left.
bool waitForWritesInFlight(int ms);

// For the tests: runs on the writing thread before every write into the journal folder (a share
// that blocks is a hook that sleeps). Empty: none.
void setBeforeSharedWrite(std::function<void()> hook);
// For the tests: how long a write waits for the folder before it goes on in the background (ms;
// negative: the program's 40 ms, or LUCHEVED_JOURNAL_GRACE_MS when set).
void setGraceForTests(int ms);

// Moves the records and snapshots kept in this computer's own folder into the journal folder when
// that is another folder and can be written. Each file is copied whole first and removed only
// then, so none is lost if the move is cut off. A record is known by its file name: a kept version
// replaces an older version of the same record in the journal folder (the later `finished` wins)
// and never lands beside it. Returns how many files moved.
int moveKeptFiles();
// The same between two folders given (safe on any thread: no settings read).
int moveKeptFiles(const QString &shared, const QString &local);

// The record files of a folder (*.json, sorted): a temporary file of an unfinished write is not
// one of them.
QStringList recordFiles(const QString &folder);

// The name of this computer as the network knows it.
QString computerName();

} // namespace lucheved::journal
