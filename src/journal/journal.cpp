#include "journal.h"
#include "journal/journalparts.h"

#include "model/classjournal.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QSysInfo>

#include <QMetaObject>
#include <QSettings>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace lucheved::journal {

namespace detail {

bool sameFolder(const QString &a, const QString &b)
{
    const auto same = [](const QString &folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); };
    return same(a) == same(b);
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
    if (!writeAtomically(temporary, bytes))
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
    const QStorageInfo storage(root);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes + 4096)
        return Refusal::Full;
    return Refusal::Unavailable;
}

#ifdef Q_OS_UNIX
// True when the folder hands a default ACL down to what is made in it: its rights then come from
// the ACL, and the program leaves them alone.
bool hasDefaultAcl(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    return getxattr(path.constData(), "system.posix_acl_default", nullptr, 0) > 0;
}
#endif

// A folder just made inside the journal folder gets what the journal folder gives its group.
void shareLikeRoot(const QString &folder, const QString &root)
{
#ifdef Q_OS_UNIX
    const QByteArray rootPath = QFile::encodeName(root);
    const QByteArray path = QFile::encodeName(folder);
    struct stat rootStat {};
    struct stat made {};
    if (stat(rootPath.constData(), &rootStat) != 0 || stat(path.constData(), &made) != 0)
        return;
    if (made.st_gid != rootStat.st_gid && chown(path.constData(), uid_t(-1), rootStat.st_gid) != 0) {
        // Fails unless we are in that group: harmless, the folder keeps our own group.
    }
    if (hasDefaultAcl(QFileInfo(folder).absolutePath()))
        return;
    const mode_t groupBits = S_IRWXG | S_ISGID | S_ISVTX;
    const mode_t wanted = (made.st_mode & 07777 & ~groupBits) | (rootStat.st_mode & groupBits);
    if (wanted != (made.st_mode & 07777))
        (void)chmod(path.constData(), wanted);
#else
    Q_UNUSED(folder);
    Q_UNUSED(root);
#endif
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
        shareLikeRoot(path, root);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qsizetype half = bytes.size() / 2;
    if (file.write(bytes.constData(), half) != half) {
        file.cancelWriting();
        return false;
    }
    if (midway) {
        file.flush();
        midway();
    }
    const qsizetype rest = bytes.size() - half;
    if (file.write(bytes.constData() + half, rest) != rest) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString newRecordFileName(const QDateTime &time)
{
    return recordFileName(time, computerName(), QCoreApplication::applicationPid(), ++g_counter);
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
    if (!sameFolder(shared, local) && journalFolderReady(local) && writeAtomically(localPath, bytes))
        return {true, true, localPath, keptLocallyText(why), why};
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
        if (!kept.isEmpty())
            return {true, true, kept, keptLocallyText(why), why};
    }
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

int moveKeptFiles(const QString &shared, const QString &local)
{
    if (sameFolder(shared, local) || !QFileInfo(local).isDir() || !journalFolderReady(shared))
        return 0;
    int moved = 0;
    for (const QString &name : recordFiles(local)) {
        const QString from = QDir(local).filePath(name);
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = in.readAll();
        in.close();
        // A foreign file is not ours to move.
        if (!recordFromJson(bytes))
            continue;
        const std::optional<JournalRecord> keptRecord = recordFromJson(bytes);
        const QString to = QDir(shared).filePath(name);
        QFile existing(to);
        if (existing.exists()) {
            // The same record (the file name is its identity): copied by a move that was cut off
            // before it removed the local file, or rewritten here while the share was away, or
            // rewritten there later. The version finished last stays; the other goes.
            const QByteArray there = existing.open(QIODevice::ReadOnly) ? existing.read(kLargestRecordBytes) : QByteArray();
            existing.close();
            const std::optional<JournalRecord> sharedRecord = recordFromJson(there);
            if (there == bytes || (sharedRecord && !laterVersion(*keptRecord, *sharedRecord))) {
                QFile::remove(from);
                ++moved;
                continue;
            }
        }
        if (!writeAtomically(to, bytes))
            return moved;   // the share went away: the rest waits for the next start
        QFile::remove(from);
        ++moved;
    }
    // Snapshots: one folder per pupil under "снимки".
    const QDir localPictures(QDir(local).filePath(kSnapshotFolder));
    const QStringList pupils = localPictures.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &pupil : pupils) {
        const QDir pupilDir(localPictures.filePath(pupil));
        const QStringList pictures = pupilDir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QString &picture : pictures) {
            QFile in(pupilDir.filePath(picture));
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = in.readAll();
            in.close();
            const QString written = writeUniqueUnder(shared, kSnapshotFolder + QLatin1Char('/') + pupil,
                                                     QFileInfo(picture).completeBaseName(), QStringLiteral("png"), bytes);
            if (written.isEmpty())
                return moved;
            QFile::remove(in.fileName());
            ++moved;
        }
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
