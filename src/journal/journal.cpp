#include "journal.h"

#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

#include <atomic>

namespace lucheved::journal {

namespace {

// Pictures live in this subfolder of the journal folder, one folder per pupil.
const QString kSnapshotFolder = QStringLiteral("снимки");
// Enough tries to find a free "-N" name in any real folder, and a bound for a folder gone wrong.
constexpr int kMaxSuffix = 100000;

std::atomic<int> g_counter{0};

QString same(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool sameFolder(const QString &a, const QString &b)
{
    return same(a) == same(b);
}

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
    if (!QDir().mkpath(dir.path()))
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

} // namespace

QString keptLocallyText()
{
    return QStringLiteral("Результат сохранён на этом компьютере: общая папка недоступна.");
}

QString notSavedText()
{
    return QStringLiteral("Результат не сохранён: папка журнала недоступна.");
}

bool writeAtomically(const QString &path, const QByteArray &bytes, const std::function<void()> &midway)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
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

Saved saveRecord(const QString &fileName, const QByteArray &bytes)
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    const QString sharedPath = QDir(shared).filePath(fileName);
    if (writeAtomically(sharedPath, bytes)) {
        if (!sameFolder(shared, local))
            QFile::remove(QDir(local).filePath(fileName));
        return {true, false, sharedPath, QString()};
    }
    const QString localPath = QDir(local).filePath(fileName);
    if (!sameFolder(shared, local) && writeAtomically(localPath, bytes))
        return {true, true, localPath, keptLocallyText()};
    return {false, false, QString(), notSavedText()};
}

Saved saveNewFile(const QString &subfolder, const QString &baseName, const QString &suffix, const QByteArray &bytes)
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    const QString path = writeUniqueUnder(shared, kSnapshotFolder + QLatin1Char('/') + subfolder, baseName, suffix, bytes);
    if (!path.isEmpty())
        return {true, false, path, QString()};
    if (!sameFolder(shared, local)) {
        const QString kept = writeUniqueUnder(local, kSnapshotFolder + QLatin1Char('/') + subfolder, baseName, suffix, bytes);
        if (!kept.isEmpty())
            return {true, true, kept, keptLocallyText()};
    }
    return {false, false, QString(), notSavedText()};
}

int moveKeptFiles()
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    if (sameFolder(shared, local) || !QFileInfo(local).isDir() || !QDir().mkpath(shared))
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
        QString to = QDir(shared).filePath(name);
        QFile existing(to);
        if (existing.exists()) {
            // Copied by a move that was cut off before it removed the local file: only remove it.
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
                existing.close();
                QFile::remove(from);
                ++moved;
                continue;
            }
            const QString base = QFileInfo(name).completeBaseName();
            for (int k = 2; k <= kMaxSuffix && QFileInfo::exists(to); ++k)
                to = QDir(shared).filePath(numbered(base, k, QStringLiteral("json")));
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
