// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Nothing a pupil did is ever lost: a full class share takes no empty or partial file and the
// record, its rewrite, the picture and the move are kept on this computer instead; the end of
// the program (and a logout's SIGTERM) with a write the share has not answered keeps it here;
// another spelling of the journal folder (a symbolic link to the account's own) is one folder,
// whose records and pictures survive every start; the move at the start and a rewrite never put
// an older version over a newer one; and the teacher's view on a share that hangs says so.

#include "testsupport.h"

#include "journal/journal.h"
#include "journal/journalwindow.h"
#include "model/classjournal.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include <csignal>

#include <sys/mount.h>
#include <unistd.h>

using namespace lucheved;
using namespace lucheved::test;

namespace {

void setJournalFolder(const QString &folder)
{
    QSettings settings;
    settings.setValue(QLatin1String(kJournalFolderKey), folder);
    settings.sync();
}

JournalRecord recordOf(const QString &pupil, int items, const QDateTime &finished)
{
    JournalRecord r;
    r.program = QStringLiteral("Лучевед");
    r.version = QStringLiteral("test");
    r.work = QStringLiteral("Лабораторная работа №6");
    r.pupil = pupil;
    r.started = finished.addSecs(-60);
    r.finished = finished;
    r.computer = journal::computerName();
    for (int i = 1; i <= items; ++i)
        r.items.append({i, QStringLiteral("0.%1").arg(50 + i), true, {}, {}});
    return r;
}

// Every file under folder, hidden ones too, with its size.
QMap<QString, qint64> filesUnder(const QString &folder)
{
    QMap<QString, qint64> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(QDir(folder).relativeFilePath(it.filePath()), it.fileInfo().size());
    }
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small file system of its own, filled to the last byte, as a class share whose disk (or the
// pupils' quota) is full. Needs root; the test skips otherwise.
class FullShare
{
public:
    FullShare()
    {
        if (::geteuid() != 0 || !m_dir.isValid())
            return;
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=256k,mode=0777") != 0)
            return;
        m_mounted = true;
    }
    ~FullShare()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    // Takes every byte that is left.
    void fill()
    {
        QFile filler(QDir(path()).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) > 0) {
        }
    }
    void empty() { QFile::remove(QDir(path()).filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

class TstJournalSafety : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;

private slots:
    void initTestCase() { describeProgram(); }
    void init()
    {
        platform = &freshProgram();
        QDir(defaultJournalFolder()).removeRecursively();
        QSettings().remove(QStringLiteral("journal/timeoutSeconds"));
        journal::setBeforeSharedWrite({});
        journal::setGraceForTests(-1);
    }
    void cleanup()
    {
        journal::setBeforeSharedWrite({});
        QVERIFY(journal::waitForWritesInFlight(10000));
        WindowRegistry::get().reset();
    }

    // A record, its rewrite and a picture written into a full share: nothing under a final name
    // there, every one kept here whole, the line says why, and the move later waits for room.
    void fullShareKeepsEverythingHere()
    {
        FullShare share;
        if (!share.mounted())
            QSKIP("needs root to mount a small file system (run the suite as root, as CI does)");
        setJournalFolder(share.path());
        const QString name = journal::newRecordFileName(QDateTime::currentDateTime());
        const QDateTime t = QDateTime::currentDateTime();
        // The first version goes in while there is room.
        const journal::Saved first = journal::saveRecord(name, recordBytes(recordOf(QStringLiteral("Аня"), 1, t)));
        QVERIFY(first.saved && !first.kept);
        share.fill();

        const QByteArray rewrite = recordBytes(recordOf(QStringLiteral("Аня"), 2, t.addSecs(5)));
        const journal::Saved second = journal::saveRecord(name, rewrite);
        QVERIFY(second.saved);
        QVERIFY(second.kept);
        QCOMPARE(second.refusal, journal::Refusal::Full);
        QCOMPARE(second.message, QStringLiteral("Результат сохранён на этом компьютере: на диске общей папки нет места."));
        QCOMPARE(contents(second.path), rewrite);
        // The share still holds the whole first version, nothing else of ours.
        const auto inShare = recordFromJson(contents(QDir(share.path()).filePath(name)));
        QVERIFY(inShare);
        QCOMPARE(inShare->items.size(), 1);

        const QString otherName = journal::newRecordFileName(QDateTime::currentDateTime());
        const journal::Saved fresh = journal::saveRecord(otherName, recordBytes(recordOf(QStringLiteral("Петя"), 1, t)));
        QVERIFY(fresh.kept);
        QCOMPARE(fresh.refusal, journal::Refusal::Full);
        const QByteArray picture(20000, 'p');
        const journal::Saved shot = journal::saveNewFile(QStringLiteral("Петя"), QStringLiteral("Спектры_2026-12-14_09-10-00"),
                                                         QStringLiteral("png"), picture);
        QVERIFY(shot.kept);
        QCOMPARE(shot.refusal, journal::Refusal::Full);
        QCOMPARE(contents(shot.path), picture);

        // Nothing empty, partial or temporary in the share.
        const QMap<QString, qint64> there = filesUnder(share.path());
        for (auto it = there.cbegin(); it != there.cend(); ++it) {
            if (it.key() == QLatin1String("filler"))
                continue;
            QVERIFY2(it.key() == name, qPrintable(it.key()));
            QVERIFY(it.value() > 0);
        }
        // The move into the still full share moves nothing and loses nothing.
        journal::moveKeptFiles();
        QCOMPARE(journal::recordFiles(defaultJournalFolder()).size(), 2);
        QCOMPARE(contents(shot.path), picture);
        QCOMPARE(filesUnder(share.path()).size(), there.size());

        // Room again: the move puts the later version and the picture there, and none stays here.
        share.empty();
        QCOMPARE(journal::moveKeptFiles(), 3);
        QCOMPARE(recordFromJson(contents(QDir(share.path()).filePath(name)))->items.size(), 2);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
        QVERIFY(filesUnder(defaultJournalFolder()).isEmpty());
    }

    // The writer tool is one pupil's computer: into a full share it says that it kept the files
    // here (exit 3), not that the share took them.
    void writerToolSaysWhenTheShareIsFull()
    {
        FullShare share;
        if (!share.mounted())
            QSKIP("needs root to mount a small file system (run the suite as root, as CI does)");
        share.fill();
        QTemporaryDir home;
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(JOURNAL_WRITER), {share.path(), QStringLiteral("--pupil"), QStringLiteral("Аня")});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 3);
        QCOMPARE(filesUnder(share.path()).keys(), QStringList{QStringLiteral("filler")});
    }

    // The program ends (its last window, "Выход", a logout's SIGTERM) while the share has not
    // answered: the record and the picture are kept here first and move at the next start.
    void endWithAPendingWriteKeepsItHere_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (a logout)") << int(SIGTERM);
        QTest::newRow("SIGHUP (a closed session)") << int(SIGHUP);
    }
    void endWithAPendingWriteKeepsItHere()
    {
        QFETCH(int, signal);
        QTemporaryDir home;
        QTemporaryDir share;
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(JOURNAL_WRITER), {share.path(), QStringLiteral("--end-pending"), QStringLiteral("Аня")});
        QVERIFY(writer.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += writer.readAllStandardOutput()).contains("pending"), 20000);
        ::kill(pid_t(writer.processId()), signal);
        QVERIFY(writer.waitForFinished(20000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        said += writer.readAllStandardOutput();
        QVERIFY2(said.contains("kept 2"), said.constData());
        const QString kept = QDir(home.path()).filePath(QStringLiteral(".local/share/Lucheved/Lucheved/journal"));
        QCOMPARE(journal::recordFiles(kept).size(), 1);
        QCOMPARE(filesUnder(QDir(kept).filePath(QStringLiteral("снимки"))).size(), 1);
        // The next start moves both.
        QCOMPARE(journal::moveKeptFiles(share.path(), kept), 2);
        QCOMPARE(journal::recordFiles(share.path()).size(), 1);
        QVERIFY(filesUnder(kept).isEmpty());
    }

    // In the program: a write pending when it ends is kept here; should the share answer after
    // all, the next start finds the same record there and leaves one.
    void lateAnswerAfterTheEndLeavesOneVersion()
    {
        static std::atomic<bool> answers{false};
        answers = false;
        QTemporaryDir share;
        setJournalFolder(share.path());
        QSettings().setValue(QStringLiteral("journal/timeoutSeconds"), 600);
        journal::setGraceForTests(40);
        journal::setBeforeSharedWrite([] {
            while (!answers)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        const QString name = journal::newRecordFileName(QDateTime::currentDateTime());
        const QByteArray bytes = recordBytes(recordOf(QStringLiteral("Аня"), 2, QDateTime::currentDateTime()));
        QVERIFY(journal::saveRecordBounded(name, bytes).pending);
        QCOMPARE(journal::keepPendingHere(), 1);
        QCOMPARE(contents(QDir(defaultJournalFolder()).filePath(name)), bytes);
        QCOMPARE(journal::keepPendingHere(), 0);   // kept once
        answers = true;
        QVERIFY(journal::waitForWritesInFlight(10000));
        // The late write itself, or the next start's move, leaves the one version in the share.
        journal::moveKeptFiles();
        QCOMPARE(journal::recordFiles(share.path()), QStringList{name});
        QCOMPARE(contents(QDir(share.path()).filePath(name)), bytes);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    // journal/folder names the account's own folder through a symbolic link: one folder, so
    // nothing is "moved" onto itself and removed, and no picture is renamed at a later start.
    void anotherSpellingOfTheFolderKeepsEverything()
    {
        QTemporaryDir links;
        QVERIFY(QDir().mkpath(defaultJournalFolder()));
        const QString link = QDir(links.path()).filePath(QStringLiteral("klass"));
        QVERIFY(QFile::link(defaultJournalFolder(), link));
        setJournalFolder(link + QStringLiteral("/./"));
        const QString name = journal::newRecordFileName(QDateTime::currentDateTime());
        const QByteArray bytes = recordBytes(recordOf(QStringLiteral("Аня"), 1, QDateTime::currentDateTime()));
        QVERIFY(journal::saveRecordBounded(name, bytes).saved);
        QVERIFY(journal::saveNewFileBounded(QStringLiteral("Аня"), QStringLiteral("Спектры_2026-12-14_09-10-00"),
                                            QStringLiteral("png"), QByteArray("picture"))
                    .saved);
        const QMap<QString, qint64> before = filesUnder(defaultJournalFolder());
        QCOMPARE(before.size(), 2);
        for (int start = 1; start <= 3; ++start) {
            journal::moveKeptFilesInBackground();
            QVERIFY(journal::waitForWritesInFlight(10000));
            QCOMPARE(journal::moveKeptFiles(), 0);
            QCOMPARE(filesUnder(defaultJournalFolder()), before);
        }
        QCOMPARE(contents(QDir(defaultJournalFolder()).filePath(name)), bytes);
    }

    // The start's move and a rewrite of the same record meet in the share: whichever way round,
    // the newer version stays there and nothing stays here.
    void moveRacingARewriteKeepsTheNewer_data()
    {
        QTest::addColumn<bool>("moveFirst");
        QTest::newRow("the move first, the rewrite while it waits") << true;
        QTest::newRow("the rewrite first, the move behind it") << false;
    }
    void moveRacingARewriteKeepsTheNewer()
    {
        QFETCH(bool, moveFirst);
        static std::atomic<bool> go{false};
        go = false;
        QTemporaryDir share;
        setJournalFolder(share.path());
        const QString name = journal::newRecordFileName(QDateTime::currentDateTime());
        const QDateTime t = QDateTime::currentDateTime();
        // An older version kept here at the last lesson.
        QVERIFY(QDir().mkpath(defaultJournalFolder()));
        QVERIFY(journal::writeAtomically(QDir(defaultJournalFolder()).filePath(name),
                                         recordBytes(recordOf(QStringLiteral("Аня"), 1, t))));
        const QByteArray newer = recordBytes(recordOf(QStringLiteral("Аня"), 3, t.addSecs(30)));
        QSettings().setValue(QStringLiteral("journal/timeoutSeconds"), 600);
        journal::setGraceForTests(0);
        journal::setBeforeSharedWrite([] {
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        // Both reach the writing thread while it waits on the share; the move's own writes do
        // not pass the hook, so the first in the queue decides the order.
        if (moveFirst) {
            journal::moveKeptFilesInBackground();
            QVERIFY(journal::saveRecordBounded(name, newer).pending);
        } else {
            QVERIFY(journal::saveRecordBounded(name, newer).pending);
            journal::moveKeptFilesInBackground();
        }
        go = true;
        QVERIFY(journal::waitForWritesInFlight(10000));
        QCOMPARE(contents(QDir(share.path()).filePath(name)), newer);
        QCoreApplication::processEvents();
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    // The teacher's view on a share that never answers says so once it has waited as long as a
    // write may, and its reading is waited for only that long when the view closes.
    void viewOnAHangingShareSaysSo()
    {
        static std::atomic<bool> answers{false};
        answers = false;
        QTemporaryDir share;
        setJournalFolder(share.path());
        QVERIFY(journal::writeAtomically(QDir(share.path()).filePath(journal::newRecordFileName(QDateTime::currentDateTime())),
                                         recordBytes(recordOf(QStringLiteral("Аня"), 1, QDateTime::currentDateTime()))));
        QSettings().setValue(QStringLiteral("journal/timeoutSeconds"), 0.5);
        JournalWindow::setReadHookForTests([] {
            while (!answers)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        auto view = std::make_unique<JournalWindow>();
        view->reload();
        FIND_CONTROL(message, QLabel, view.get(), "messageLine");
        QTRY_COMPARE_WITH_TIMEOUT(message->text(),
                                  QStringLiteral("Папка журнала не отвечает: ") + QDir::toNativeSeparators(share.path()), 5000);
        // Closed while the share still hangs: the view goes after the bound, not never.
        QElapsedTimer closing;
        closing.start();
        view.reset();
        qInfo("the view closed after %lld ms with its reading stuck", closing.elapsed());
        answers = true;
        JournalWindow::setReadHookForTests({});
    }
};

// The test lives in a home folder of its own, set before anything reads the settings' or the data
// folder's place, so that runs side by side never share a journal.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TstJournalSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journalsafety.moc"
