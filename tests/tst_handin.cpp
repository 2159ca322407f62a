// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher set holds, tried with real accounts (made here, so only as root; CI runs as
// root): a teacher and two pupils of one class with umask 022, the class folder as a hand-in
// folder (3730, the teacher reading through an ACL).
//  - A pupil can neither list, guess, read, change, truncate, rename nor remove another pupil's
//    record or picture there; the teacher reads all.
//  - The journal folder and the master code set for every account hold: a pupil's own settings
//    file neither diverts a record nor sets a code of its own.
//  - A record that names another account shows its file's owner, marked, in the teacher's view
//    and in the exported table.

#include "model/classjournal.h"
#include "services/mastercode.h"
#include "services/os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lucheved;

namespace {

// Names of this run's own (both locales' runs go side by side).
const QString kGroup = QStringLiteral("lvg%1").arg(::getpid());
const QString kTeacher = QStringLiteral("lvh%1t").arg(::getpid());
const QString kPupilA = QStringLiteral("lvh%1a").arg(::getpid());
const QString kPupilB = QStringLiteral("lvh%1b").arg(::getpid());

int run(const QString &program, const QStringList &args, QString *output = nullptr, const QByteArray &input = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return -1;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool found(const char *tool)
{
    const QString name = QString::fromLatin1(tool);
    return !QStandardPaths::findExecutable(name).isEmpty()
           || !QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty();
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

uid_t ownerOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

uid_t uidOf(const QString &account)
{
    const passwd *entry = ::getpwnam(qPrintable(account));
    return entry ? entry->pw_uid : uid_t(-1);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesUnder(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        out << dir.filePath(name);
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        out << filesUnder(dir.filePath(sub));
    return out;
}

} // namespace

class TstHandIn : public QObject
{
    Q_OBJECT

    bool m_made = false;
    QTemporaryDir m_place{QStringLiteral("/tmp/lucheved-handin-XXXXXX")};
    QString m_share;
    QString m_writer;
    QString m_program;

    QString home(const QString &account) const { return QDir(m_place.path()).filePath(QStringLiteral("home-") + account); }
    QString systemSettingsFile() const { return QDir(m_place.path()).filePath(QStringLiteral("etc-xdg/Lucheved/Lucheved.conf")); }

    // Runs a shell command line as one of the accounts, with umask 022, its own home and settings,
    // and the computer's settings for every account from this run's folder. "$1" … are args.
    int as(const QString &account, const QString &command, const QStringList &args = {}, QString *output = nullptr,
           const QByteArray &input = {}) const
    {
        const QString prefix = QStringLiteral("umask 022; export HOME=\"%1\" XDG_CONFIG_HOME= XDG_DATA_HOME= "
                                              "XDG_CONFIG_DIRS=\"%2\" LUCHEVED_SYSTEM_SETTINGS=\"%3\" "
                                              "QT_QPA_PLATFORM=offscreen; ")
                                   .arg(home(account), QDir(m_place.path()).filePath(QStringLiteral("etc-xdg")),
                                        systemSettingsFile());
        QStringList all{QStringLiteral("-u"), account, QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                        prefix + command, QStringLiteral("sh")};
        all << args;
        return run(QStringLiteral("runuser"), all, output, input);
    }

    void putSystemSettings(const QByteArray &text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(systemSettingsFile()).absolutePath()));
        QFile file(systemSettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
        file.close();
        QVERIFY(::chmod(QFile::encodeName(systemSettingsFile()).constData(), 0644) == 0);
    }

    // The class folder made anew: a hand-in folder, or the open one (2775).
    void makeShare(bool handIn)
    {
        if (!m_share.isEmpty())
            QVERIFY(QDir(m_share).removeRecursively());
        m_share = QDir(m_place.path()).filePath(handIn ? QStringLiteral("9a-handin") : QStringLiteral("9a-open"));
        QVERIFY(QDir().mkdir(m_share));
        const gid_t klass = ::getgrnam(qPrintable(kGroup))->gr_gid;
        QVERIFY(::chown(QFile::encodeName(m_share).constData(), 0, klass) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_share).constData(), handIn ? 03730 : 02775) == 0);
        if (handIn) {
            // As the README sets it up.
            QCOMPARE(run(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:%1:rwx").arg(kTeacher), m_share}), 0);
            QCOMPARE(run(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:%1:rwx").arg(kTeacher), m_share}), 0);
        }
        putSystemSettings("[journal]\nfolder=" + QFile::encodeName(m_share) + "\n");
    }

    // Each pupil saves a picture and a record into the share, as the program does.
    void bothPupilsWrite()
    {
        for (const QString &pupil : {kPupilA, kPupilB}) {
            QString output;
            const QString name = pupil == kPupilA ? QStringLiteral("Ученик A") : QStringLiteral("Ученик B");
            QVERIFY2(as(pupil, QStringLiteral("exec \"$1\" \"$2\" --pupil \"$3\""), {m_writer, m_share, name}, &output) == 0,
                     qPrintable(output));
        }
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to create a teacher's and two pupils' accounts (CI runs as root); skipped under an ordinary account");
        for (const char *tool : {"useradd", "groupadd", "userdel", "groupdel", "runuser", "setfacl"})
            if (!found(tool))
                QSKIP(qPrintable(QStringLiteral("no %1 on this system (package passwd, util-linux or acl)").arg(QString::fromLatin1(tool))));
        QVERIFY(m_place.isValid());
        QVERIFY(::chmod(QFile::encodeName(m_place.path()).constData(), 0755) == 0);
        if (!::getgrnam(qPrintable(kGroup)))
            QCOMPARE(run(QStringLiteral("groupadd"), {kGroup}), 0);
        m_made = true;
        // The pupils are in the class's group; the teacher is not, and reads through the ACL.
        for (const QString &pupil : {kPupilA, kPupilB})
            QCOMPARE(run(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-g"), kGroup,
                                                     QStringLiteral("-s"), QStringLiteral("/bin/sh"), pupil}),
                     0);
        QCOMPARE(run(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-U"), QStringLiteral("-s"), QStringLiteral("/bin/sh"), kTeacher}), 0);
        for (const QString &account : {kTeacher, kPupilA, kPupilB}) {
            QVERIFY(QDir().mkdir(home(account)));
            QCOMPARE(run(QStringLiteral("chown"), {account, home(account)}), 0);
        }
        // The writer and the program where every account may run them.
        m_writer = QDir(m_place.path()).filePath(QStringLiteral("journalwriter"));
        m_program = QDir(m_place.path()).filePath(QStringLiteral("lucheved"));
        QVERIFY(QFile::copy(QStringLiteral(JOURNAL_WRITER), m_writer));
        QVERIFY(QFile::copy(QStringLiteral(LUCHEVED_PROGRAM), m_program));
        for (const QString &tool : {m_writer, m_program})
            QVERIFY(::chmod(QFile::encodeName(tool).constData(), 0755) == 0);
    }

    void cleanupTestCase()
    {
        if (!m_made)
            return;
        for (const QString &account : {kTeacher, kPupilA, kPupilB})
            run(QStringLiteral("userdel"), {account});
        run(QStringLiteral("groupdel"), {kGroup});
    }

    // The journal folder for every account decides where a record goes; a pupil's own file that
    // names a folder of the pupil's own changes nothing.
    void aPupilsOwnFolderDivertsNothing()
    {
        makeShare(true);
        if (QTest::currentTestFailed())
            return;
        const QString mine = QDir(home(kPupilA)).filePath(QStringLiteral("mine"));
        QString output;
        // The writer puts `mine` into the pupil's own settings file as the journal folder.
        QCOMPARE(as(kPupilA, QStringLiteral("mkdir -p \"$1\" && exec \"$2\" \"$1\" --pupil \"Ученик A\""), {mine, m_writer}, &output), 0);
        QVERIFY2(filesUnder(mine).isEmpty(), qPrintable(filesUnder(mine).join(QLatin1Char('\n'))));
        QVERIFY2(QFile::exists(QDir(home(kPupilA)).filePath(QStringLiteral(".config/Lucheved/Lucheved.conf"))), qPrintable(output));
        const QStringList records = QDir(m_share).entryList({QStringLiteral("*.json")}, QDir::Files);
        QCOMPARE(records.size(), 1);
        QCOMPARE(ownerOf(QDir(m_share).filePath(records.first())), uidOf(kPupilA));
    }

    // In a hand-in folder one pupil can do nothing to another's files but know they exist.
    void aHandInFolderIsADropBox()
    {
        makeShare(true);
        if (QTest::currentTestFailed())
            return;
        bothPupilsWrite();
        if (QTest::currentTestFailed())
            return;
        const QString pictures = QDir(m_share).filePath(QStringLiteral("снимки"));
        const QString picturesA = QDir(pictures).filePath(QStringLiteral("Ученик A"));
        // Every file name carries 64 random bits beside its readable part.
        QString recordA;
        QStringList randomParts;
        for (const QString &name : QDir(m_share).entryList({QStringLiteral("*.json")}, QDir::Files)) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("_([0-9a-f]{16})\\.json$")).match(name);
            QVERIFY2(m.hasMatch(), qPrintable(name));
            randomParts << m.captured(1);
            if (ownerOf(QDir(m_share).filePath(name)) == uidOf(kPupilA))
                recordA = QDir(m_share).filePath(name);
        }
        QCOMPARE(randomParts.size(), 2);
        QVERIFY(randomParts.at(0) != randomParts.at(1));
        const QStringList picturesOfA = QDir(picturesA).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(picturesOfA.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("_[0-9a-f]{16}\\.png$")).match(picturesOfA.first()).hasMatch(),
                 qPrintable(picturesOfA.first()));
        QVERIFY(!recordA.isEmpty());
        const QString pictureA = QDir(picturesA).filePath(picturesOfA.first());
        // The folders the program made keep setgid and sticky under the default ACL.
        for (const QString &folder : {pictures, picturesA})
            QVERIFY2((modeOf(folder) & 03000) == 03000, qPrintable(folder + QStringLiteral(": %1").arg(modeOf(folder), 0, 8)));
        const QByteArray recordBytesBefore = bytesOf(recordA);
        const QByteArray pictureBytesBefore = bytesOf(pictureA);
        QVERIFY(!recordBytesBefore.isEmpty());

        // Pupil B knows both names (here the test tells them; in a class they cannot be listed
        // nor guessed) and still can do nothing.
        const struct {
            const char *what;
            const char *command;
        } attempts[] = {
            {"list the folder", "ls \"$1\""},
            {"list the pictures", "ls \"$1/снимки\""},
            {"list A's pictures", "ls \"$1/снимки/Ученик A\""},
            {"read A's record", "cat \"$2\""},
            {"read A's picture", "cat \"$3\""},
            {"overwrite A's record", "printf FAKE > \"$2\""},
            {"truncate A's record", ": > \"$2\""},
            {"overwrite A's picture", "printf FAKE > \"$3\""},
            {"remove A's record", "rm -f \"$2\""},
            {"remove A's picture", "rm -f \"$3\""},
            {"rename A's record", "mv -f \"$2\" \"$1/taken.json\""},
            {"rename A's picture folder", "mv -f \"$1/снимки/Ученик A\" \"$1/снимки/чужое\""},
            {"remove the pictures folder", "rm -rf \"$1/снимки\""},
        };
        for (const auto &attempt : attempts) {
            QString output;
            const int code = as(kPupilB, QString::fromUtf8(attempt.command) + QStringLiteral(" 2>&1"), {m_share, recordA, pictureA}, &output);
            QVERIFY2(code != 0, qPrintable(QStringLiteral("pupil B could %1: %2").arg(QLatin1String(attempt.what), output)));
        }
        QCOMPARE(bytesOf(recordA), recordBytesBefore);
        QCOMPARE(bytesOf(pictureA), pictureBytesBefore);
        QVERIFY(QFileInfo(picturesA).isDir());

        // The teacher lists and reads everything.
        QString listing;
        QCOMPARE(as(kTeacher, QStringLiteral("ls \"$1\" \"$1/снимки\" \"$1/снимки/Ученик A\""), {m_share}, &listing), 0);
        QVERIFY(listing.contains(QFileInfo(recordA).fileName()));
        for (const QString &file : filesUnder(m_share)) {
            QString read;
            QVERIFY2(as(kTeacher, QStringLiteral("cat \"$1\""), {file}, &read) == 0, qPrintable(file + QLatin1Char(' ') + read));
        }
    }

    // The open class folder is what the README says it is: pupils read each other's records and
    // can remove them, but cannot change what another's file says.
    void anOpenFolderIsOpen()
    {
        makeShare(false);
        if (QTest::currentTestFailed())
            return;
        bothPupilsWrite();
        if (QTest::currentTestFailed())
            return;
        QString recordA;
        for (const QString &name : QDir(m_share).entryList({QStringLiteral("*.json")}, QDir::Files))
            if (ownerOf(QDir(m_share).filePath(name)) == uidOf(kPupilA))
                recordA = QDir(m_share).filePath(name);
        QVERIFY(!recordA.isEmpty());
        const QByteArray before = bytesOf(recordA);
        QString output;
        QCOMPARE(as(kPupilB, QStringLiteral("ls \"$1\" && cat \"$2\""), {m_share, recordA}, &output), 0);
        QVERIFY(output.contains(QStringLiteral("Ученик A")));
        QVERIFY(as(kPupilB, QStringLiteral("printf FAKE > \"$1\" 2>&1"), {recordA}) != 0);
        QCOMPARE(bytesOf(recordA), before);
        QCOMPARE(as(kPupilB, QStringLiteral("rm -f \"$1\""), {recordA}), 0);
        QVERIFY(!QFile::exists(recordA));
    }

    // A record that names another pupil's account is shown under the account that wrote it.
    void aForgedAccountShowsTheOwner()
    {
        makeShare(false);
        if (QTest::currentTestFailed())
            return;
        QString output;
        QVERIFY2(as(kPupilA, QStringLiteral("exec \"$1\" \"$2\" --pupil \"Ученик A\""), {m_writer, m_share}, &output) == 0,
                 qPrintable(output));
        const QString forged = QStringLiteral("{\"program\": \"Лучевед\", \"version\": \"0.1.0\", \"work\": \"Тест: спектры\", "
                                              "\"pupil\": \"Ученик A\", \"variant\": 1, "
                                              "\"started\": \"2026-12-14T09:00:00+03:00\", \"finished\": \"2026-12-14T09:20:00+03:00\", "
                                              "\"computer\": \"kab12-pc3\", \"account\": \"%1\", \"items\": [], \"mark\": 5, \"errors\": 0}")
                                   .arg(kPupilA);
        QCOMPARE(as(kPupilB, QStringLiteral("printf '%s' \"$2\" > \"$1/20261214-092000-000_kab12-pc3_1_1.json\""), {m_share, forged}), 0);

        const JournalContents contents = loadJournal(m_share, {}, os::fileOwner);
        QCOMPARE(contents.entries.size(), 2);
        int disputed = 0;
        for (const JournalEntry &entry : contents.entries) {
            if (entry.fileName.startsWith(QLatin1String("20261214-092000-000"))) {
                ++disputed;
                QVERIFY(accountDisputed(entry));
                QCOMPARE(entry.owner, kPupilB);
                QCOMPARE(journalCell(entry, ColumnAccount), QStringLiteral("⚠ %1 (в записи: %2)").arg(kPupilB, kPupilA));
                QCOMPARE(journalCell(entry, ColumnMark), QStringLiteral("5"));
                QVERIFY(accountDisputeText(entry).contains(kPupilB));
            } else {
                QVERIFY(!accountDisputed(entry));
                QCOMPARE(journalCell(entry, ColumnAccount), kPupilA);
            }
        }
        QCOMPARE(disputed, 1);
        const QString csv = QString::fromUtf8(journalCsv(contents.entries));
        QVERIFY2(csv.contains(QStringLiteral(";⚠ %1 (в записи: %2);").arg(kPupilB, kPupilA)), qPrintable(csv));
    }

    // While the school sets the code for every account, a pupil's --set-master-code is refused
    // before anything is typed into a file that would not count.
    void aPupilCannotSetACodeOfTheirOwn()
    {
        makeShare(false);
        if (QTest::currentTestFailed())
            return;
        putSystemSettings("[problemSets]\nmasterCodeHash=\"" + hashMasterCode(QStringLiteral("Луч-2026")) + "\"\n");
        QString output;
        const int code = as(kPupilA, QStringLiteral("exec \"$1\" --set-master-code"), {m_program}, &output,
                            QByteArray("мой-код-1\nмой-код-1\n"));
        QVERIFY2(code == 1, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("задан для всех учётных записей")), qPrintable(output));
        // The pupil's own file (the writer made one) holds no code.
        QVERIFY(!bytesOf(QDir(home(kPupilA)).filePath(QStringLiteral(".config/Lucheved/Lucheved.conf"))).contains("masterCode"));
    }
};

QTEST_GUILESS_MAIN(TstHandIn)
#include "tst_handin.moc"
