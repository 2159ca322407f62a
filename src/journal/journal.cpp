// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal.h"
#include "journal/journalparts.h"

#include "model/classjournal.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include "services/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStorageInfo>
#include <QSysInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

Q_LOGGING_CATEGORY(lcJournal, "lucheved.journal", QtWarningMsg)

namespace lucheved::journal {

namespace detail {

bool sameFolder(const QString &a, const QString &b)
{
    // However each is spelled (a symbolic link, another letter case, ".."): the same folder on
    // disk is one folder, or a move would "move" a file onto itself and remove its only copy.
    if (QFileInfo::exists(a) && QFileInfo::exists(b))
        return os::sameFile(a, b);
    const auto spelled = [](const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); };
    return spelled(a) == spelled(b);
}

std::mutex &localFilesMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString snapshotFolder()
{
    return QStringLiteral("снимки");
}

} // namespace detail

using namespace detail;

namespace {

// Pictures live in this subfolder of the journal folder, one folder per pupil.
const QString kSnapshotFolder = snapshotFolder();
// Enough tries to find a free "-N" name in any real folder, and a bound for a folder gone wrong.
constexpr int kMaxSuffix = 100000;

std::atomic<int> g_counter{0};

QString numbered(const QString &baseName, int k, const QString &suffix)
{
    return (k <= 1 ? baseName : baseName + QStringLiteral("-%1").arg(k)) + QLatin1Char('.') + suffix;
}

// Why this thread's last write failed: the system's words, and whether it was for want of room.
thread_local QString t_lastError;
thread_local bool t_lastNoRoom = false;

void failed(const QString &path, const QString &what, bool noRoom)
{
    t_lastNoRoom = noRoom;
    t_lastError = what;
    qCWarning(lcJournal).noquote() << "not written:" << QDir::toNativeSeparators(path) << "-" << what;
}

// Writes bytes into a new file at path and makes sure every byte is on the disk: each write, the
// flush and the sync are checked, since a full disk or a quota shows only at one of them (on a
// network share often only at the sync). On any failure the file is removed and false returned.
// midway, when given, runs after the first half of the bytes is written.
bool writeWhole(const QString &path, const QByteArray &bytes, const std::function<void()> &midway = {})
{
    QFile file(path);
    // Unbuffered: every write reaches the system at once, and its error is this write's error.
    // Written by its owner alone and read by the others the folder lets read: in an open class
    // folder the class, in a hand-in folder (a default ACL) the teacher only. Writable by the
    // group, a file in a hand-in folder would be open to every pupil who learnt its name.
    constexpr QFileDevice::Permissions kReadable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, kReadable)) {
        const bool noRoom = os::lastErrorWasNoRoom();
        failed(path, file.errorString(), noRoom);
        return false;
    }
    const auto fail = [&file, &path] {
        const bool noRoom = os::lastErrorWasNoRoom();
        failed(path, file.errorString(), noRoom);
        file.close();
        QFile::remove(path);
        return false;
    };
    const qsizetype half = bytes.size() / 2;
    qsizetype done = 0;
    const auto writeUpTo = [&](qsizetype end) {
        while (done < end) {
            const qint64 n = file.write(bytes.constData() + done, end - done);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    };
    if (!writeUpTo(half))
        return fail();
    if (midway)
        midway();
    if (!writeUpTo(bytes.size()) || !file.flush())
        return fail();
    if (!os::syncToDisk(file)) {
        const bool noRoom = os::lastErrorWasNoRoom();
        failed(path, QStringLiteral("sync: ") + QString::fromLocal8Bit(std::strerror(errno)), noRoom);
        file.close();
        QFile::remove(path);
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        const bool noRoom = os::lastErrorWasNoRoom();
        QFile::remove(path);
        failed(path, file.errorString(), noRoom);
        return false;
    }
    return true;
}

// A hidden name beside path for its bytes on their way: never a record (*.json) nor a picture.
QString temporaryBeside(const QString &path)
{
    const QFileInfo target(path);
    return target.dir().filePath(QStringLiteral(".%1.%2-%3.part")
                                     .arg(target.fileName())
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(++g_counter));
}

// Writes bytes under root/subfolder as baseName.suffix, or -2, -3 … when taken. The bytes are
// written whole into a hidden file first and then renamed to the first free name; a rename never
// replaces a file, so two computers that pick the same name at once both keep their pictures.
QString writeUniqueUnder(const QString &root, const QString &subfolder, const QString &baseName,
                         const QString &suffix, const QByteArray &bytes)
{
    const QDir dir(QDir(root).filePath(subfolder));
    if (!journalFolderReady(root) || !makeSharedFolder(root, subfolder))
        return QString();
    const QString temporary = dir.filePath(QStringLiteral(".%1.%2-%3.part")
                                               .arg(baseName)
                                               .arg(QCoreApplication::applicationPid())
                                               .arg(++g_counter));
    if (!writeWhole(temporary, bytes))
        return QString();
    for (int k = 1; k <= kMaxSuffix; ++k) {
        const QString candidate = dir.filePath(numbered(baseName, k, suffix));
        if (QFileInfo::exists(candidate))
            continue;
        if (QFile::rename(temporary, candidate))
            return candidate;
        if (!QFileInfo::exists(candidate))
            break;   // the rename failed for another reason than a name taken meanwhile
    }
    QFile::remove(temporary);
    return QString();
}

// The deepest folder of path (a file's folder or a folder to be made) that exists.
QString deepestExisting(QString path)
{
    while (!path.isEmpty() && !QFileInfo(path).exists()) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}

// Why a file meant for target (a path inside root) could not be written there.
Refusal diagnose(const QString &root, const QString &target, qint64 bytes)
{
    const QFileInfo rootInfo(root);
    if (!rootInfo.exists() || !rootInfo.isDir())
        return Refusal::NotFound;
    const QFileInfo there(deepestExisting(QFileInfo(target).absolutePath()));
    if (!there.isDir() || !there.isWritable())
        return there.isDir() ? Refusal::NoRights : Refusal::NotFound;
    if (t_lastNoRoom)
        return Refusal::Full;
    const QStorageInfo storage(root);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes + 4096)
        return Refusal::Full;
    return Refusal::Unavailable;
}

} // namespace

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return QString();
    case Refusal::NotFound:
        return QStringLiteral("общая папка не найдена");
    case Refusal::NoRights:
        return QStringLiteral("нет прав на запись в общую папку");
    case Refusal::Full:
        return QStringLiteral("на диске общей папки нет места");
    case Refusal::NoAnswer:
        return QStringLiteral("общая папка не отвечает");
    case Refusal::Unavailable:
        break;
    }
    return QStringLiteral("общая папка недоступна");
}

QString keptLocallyText(Refusal refusal)
{
    return QStringLiteral("Результат сохранён на этом компьютере: ") + refusalText(refusal) + QLatin1Char('.');
}

bool makeSharedFolder(const QString &root, const QString &relative)
{
    QString path = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    for (const QString &part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(part);
        const QFileInfo info(path);
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(path)) {
            // Made by another computer at the same moment: go on into it; anything else is a fault.
            if (!QFileInfo(path).isDir())
                return false;
            continue;
        }
        os::shareFolderLikeRoot(path, root);
    }
    return QFileInfo(path).isDir();
}

bool journalFolderReady(const QString &folder)
{
    if (sameFolder(folder, defaultJournalFolder()))
        return QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

QString notSavedText()
{
    return QStringLiteral("Результат не сохранён: папка журнала недоступна.");
}

bool writeAtomically(const QString &path, const QByteArray &bytes, const std::function<void()> &midway)
{
    // The folder must be there already: made here, a share that has just vanished (an unmounted
    // class folder) would come back as an empty local folder under its mount point.
    const QString temporary = temporaryBeside(path);
    if (!writeWhole(temporary, bytes, midway))
        return false;
    if (!os::replaceFile(temporary, path)) {
        failed(path, QStringLiteral("rename: ") + QString::fromLocal8Bit(std::strerror(errno)), os::lastErrorWasNoRoom());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

QString newRecordFileName(const QDateTime &time)
{
    return recordFileName(time, computerName(), QCoreApplication::applicationPid(), ++g_counter, unguessablePart());
}

namespace {

// Whether a is a later version of the same record than b: finished later, or in the same second
// with more items (a sitting's record only grows: checks, trials, the extra problem).
bool laterVersion(const JournalRecord &a, const JournalRecord &b)
{
    return a.finished > b.finished || (a.finished == b.finished && a.items.size() > b.items.size());
}

// Removes a copy kept here once the journal folder holds this version of the record, unless the
// copy is a later version (kept while this write hung on the share): that one waits for the move.
void removeIfNotNewer(const QString &keptPath, const QByteArray &written)
{
    const std::lock_guard<std::mutex> lock(localFilesMutex());
    QFile kept(keptPath);
    if (!kept.exists())
        return;
    const QByteArray keptBytes = kept.open(QIODevice::ReadOnly) ? kept.read(kLargestRecordBytes) : QByteArray();
    kept.close();
    const std::optional<JournalRecord> keptRecord = recordFromJson(keptBytes);
    const std::optional<JournalRecord> writtenRecord = recordFromJson(written);
    if (keptRecord && writtenRecord && laterVersion(*keptRecord, *writtenRecord))
        return;
    QFile::remove(keptPath);
}

} // namespace

namespace detail {

// The journal folder's part of a record's write; safe on any thread.
Saved recordToShared(const QString &shared, const QString &local, const QString &fileName, const QByteArray &bytes)
{
    const QString sharedPath = QDir(shared).filePath(fileName);
    if (journalFolderReady(shared) && writeAtomically(sharedPath, bytes)) {
        if (!sameFolder(shared, local))
            removeIfNotNewer(QDir(local).filePath(fileName), bytes);
        return {true, false, sharedPath, QString(), Refusal::None};
    }
    return {false, false, QString(), notSavedText(), diagnose(shared, sharedPath, bytes.size())};
}

// This computer's part: the record kept here, saying why.
Saved recordKeptHere(const QString &shared, const QString &local, const QString &fileName, const QByteArray &bytes, Refusal why)
{
    const QString localPath = QDir(local).filePath(fileName);
    if (!sameFolder(shared, local) && journalFolderReady(local)) {
        // One at a time with the move's removal of kept copies: a newer version kept here is never
        // removed in place of the older one the move has just copied.
        const std::lock_guard<std::mutex> lock(localFilesMutex());
        if (writeAtomically(localPath, bytes)) {
            qCWarning(lcJournal).noquote() << "kept on this computer:" << QDir::toNativeSeparators(localPath) << "-"
                                           << refusalText(why) << "(" << QDir::toNativeSeparators(shared) << ")";
            return {true, true, localPath, keptLocallyText(why), why};
        }
    }
    qCWarning(lcJournal).noquote() << "not saved:" << fileName << "-" << t_lastError;
    return {false, false, QString(), notSavedText(), why};
}

QString snapshotPathFor(const QString &root, const QString &relative, const QString &baseName)
{
    return QDir(QDir(root).filePath(relative)).filePath(baseName);
}

Saved pictureToShared(const QString &shared, const QString &relative, const QString &baseName, const QString &suffix,
                      const QByteArray &bytes)
{
    const QString path = writeUniqueUnder(shared, relative, baseName, suffix, bytes);
    if (!path.isEmpty())
        return {true, false, path, QString(), Refusal::None};
    return {false, false, QString(), notSavedText(), diagnose(shared, snapshotPathFor(shared, relative, baseName), bytes.size())};
}

Saved pictureKeptHere(const QString &shared, const QString &local, const QString &relative, const QString &baseName,
                      const QString &suffix, const QByteArray &bytes, Refusal why)
{
    if (!sameFolder(shared, local)) {
        const QString kept = writeUniqueUnder(local, relative, baseName, suffix, bytes);
        if (!kept.isEmpty()) {
            qCWarning(lcJournal).noquote() << "kept on this computer:" << QDir::toNativeSeparators(kept) << "-"
                                           << refusalText(why) << "(" << QDir::toNativeSeparators(shared) << ")";
            return {true, true, kept, keptLocallyText(why), why};
        }
    }
    qCWarning(lcJournal).noquote() << "not saved:" << baseName << "-" << t_lastError;
    return {false, false, QString(), notSavedText(), why};
}

} // namespace detail

Saved saveRecord(const QString &fileName, const QByteArray &bytes)
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    const Saved there = recordToShared(shared, local, fileName, bytes);
    return there.saved ? there : recordKeptHere(shared, local, fileName, bytes, there.refusal);
}

int moveKeptFiles()
{
    return moveKeptFiles(journalFolder(), defaultJournalFolder());
}

namespace {

QByteArray contents(const QString &path, qint64 most = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return most < 0 ? file.readAll() : file.read(most);
}

// Whether `there` is another file than `here` and holds exactly bytes: only then may here go.
bool safelyElsewhere(const QString &here, const QString &there, const QByteArray &bytes)
{
    return QFileInfo::exists(there) && !os::sameFile(here, there) && contents(there) == bytes;
}

// Removes a kept file once its bytes are safe in the journal folder, unless it changed meanwhile
// (a newer version kept by a write that has just been refused).
void removeKept(const QString &here, const QByteArray &bytes)
{
    const std::lock_guard<std::mutex> lock(localFilesMutex());
    if (contents(here) == bytes)
        QFile::remove(here);
}

} // namespace

int moveKeptFiles(const QString &shared, const QString &local)
{
    if (sameFolder(shared, local) || !QFileInfo(local).isDir() || !journalFolderReady(shared))
        return 0;
    int moved = 0;
    for (const QString &name : recordFiles(local)) {
        const QString from = QDir(local).filePath(name);
        const QByteArray bytes = contents(from);
        const std::optional<JournalRecord> keptRecord = recordFromJson(bytes);
        // A foreign file is not ours to move.
        if (!keptRecord)
            continue;
        const QString to = QDir(shared).filePath(name);
        if (QFileInfo::exists(to)) {
            if (os::sameFile(from, to))
                continue;   // one file under two spellings: nothing to move, nothing to remove
            // The same record (the file name is its identity): copied by a move that was cut off
            // before it removed the local file, or rewritten here while the share was away, or
            // rewritten there later. The version finished last stays; the other goes.
            const QByteArray there = contents(to, kLargestRecordBytes);
            const std::optional<JournalRecord> sharedRecord = recordFromJson(there);
            if (there == bytes || (sharedRecord && !laterVersion(*keptRecord, *sharedRecord))) {
                removeKept(from, bytes);
                ++moved;
                continue;
            }
        }
        if (!writeAtomically(to, bytes)) {
            qCWarning(lcJournal).noquote() << "kept records wait for the next start:" << QDir::toNativeSeparators(to)
                                           << "-" << t_lastError;
            return moved;   // the share went away: the rest waits for the next start
        }
        if (!safelyElsewhere(from, to, bytes))
            continue;
        removeKept(from, bytes);
        ++moved;
    }
    // Snapshots: one folder per pupil under "снимки".
    const QDir localPictures(QDir(local).filePath(kSnapshotFolder));
    const QStringList pupils = localPictures.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &pupil : pupils) {
        const QDir pupilDir(localPictures.filePath(pupil));
        const QString relative = kSnapshotFolder + QLatin1Char('/') + pupil;
        const QStringList pictures = pupilDir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QString &picture : pictures) {
            const QString from = pupilDir.filePath(picture);
            const QByteArray bytes = contents(from);
            if (bytes.isEmpty())
                continue;
            // Written there as well by a write that answered after all (the program ended while
            // it hung): the same bytes under the same name are the same picture.
            const QString sameName = QDir(QDir(shared).filePath(relative)).filePath(picture);
            if (QFileInfo::exists(sameName) && os::sameFile(from, sameName))
                continue;
            QString written = safelyElsewhere(from, sameName, bytes) ? sameName : QString();
            if (written.isEmpty())
                written = writeUniqueUnder(shared, relative, QFileInfo(picture).completeBaseName(), QStringLiteral("png"), bytes);
            if (written.isEmpty()) {
                qCWarning(lcJournal).noquote() << "kept pictures wait for the next start:" << QDir::toNativeSeparators(shared)
                                               << "-" << t_lastError;
                return moved;
            }
            if (!safelyElsewhere(from, written, bytes))
                continue;
            QFile::remove(from);
            ++moved;
        }
        // A pupil's folder emptied by the move goes too (rmdir leaves a folder that is not empty).
        localPictures.rmdir(pupil);
    }
    return moved;
}

QStringList recordFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace lucheved::journal
