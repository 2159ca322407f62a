// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings for every account of a computer: a teacher (or the school's administrator) puts the
// journal folder and the master code into /etc/xdg/Lucheved/Lucheved.conf once, and every pupil's
// account reads them; a key there cannot be overridden by the account's own
// ~/.config/Lucheved/Lucheved.conf, which decides only the keys the school left out.
// The system folders come from XDG_CONFIG_DIRS (default /etc/xdg), the account's from
// XDG_CONFIG_HOME. QSettings fixes the account's folder at its first use, so this program points
// both at folders of its own before anything reads a setting.

#include "shell/application.h"
#include "model/accesslock.h"
#include "model/journalfolder.h"
#include "model/ownnumbers.h"
#include "services/mastercode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace lucheved;

namespace {

// The places the README and the manual page name, relative to the XDG folders.
constexpr const char *kSettingsFile = "Lucheved/Lucheved.conf";

QString g_root; // the temporary folder that stands for the file system

QString systemFolderA() { return g_root + QStringLiteral("/etc-xdg-local"); }
QString systemFolderB() { return g_root + QStringLiteral("/etc-xdg"); }
QString accountConfigFolder() { return g_root + QStringLiteral("/home/.config"); }
QString accountDataFolder() { return g_root + QStringLiteral("/home/.local/share"); }

// Writes (or, for an empty text, removes) one settings file. Each file gets a modification time
// of its own: QSettings skips re-reading a file of unchanged size and time, and two rows may write
// files of equal size within the same millisecond.
void putSettingsFile(const QString &folder, const QByteArray &text)
{
    static qint64 stamp = 1'700'000'000;
    const QString path = QDir(folder).filePath(QLatin1String(kSettingsFile));
    QFile::remove(path);
    if (text.isEmpty())
        return;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime));
}

const QByteArray kClassFile = "[journal]\nfolder=/mnt/klass/journal\n\n[problemSets]\nmasterCode=5\n";

} // namespace

class TstSystemSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The program's own names decide which file QSettings opens.
        describeProgram();
    }

    void systemFileIsReadBeforeTheAccountsOwn_data()
    {
        QTest::addColumn<QByteArray>("firstSystemFile");  // first folder of XDG_CONFIG_DIRS
        QTest::addColumn<QByteArray>("secondSystemFile"); // second folder, like /etc/xdg
        QTest::addColumn<QByteArray>("accountFile");      // ~/.config
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("folder"); // empty: the account's default journal folder

        const QString classFolder = QStringLiteral("/mnt/klass/journal");
        QTest::newRow("no settings file anywhere: the defaults")
            << QByteArray() << QByteArray() << QByteArray() << kDefaultMasterCode << QString();
        QTest::newRow("the file for every account")
            << QByteArray() << kClassFile << QByteArray() << 5 << classFolder;
        QTest::newRow("the file for every account in the first system folder")
            << kClassFile << QByteArray() << QByteArray() << 5 << classFolder;
        QTest::newRow("the first system folder wins over a later one")
            << kClassFile << QByteArray("[journal]\nfolder=/srv/other\n[problemSets]\nmasterCode=3\n")
            << QByteArray() << 5 << classFolder;
        QTest::newRow("the account's own file cannot override either key")
            << QByteArray() << kClassFile
            << QByteArray("[journal]\nfolder=/home/pupil/marks\n[problemSets]\nmasterCode=7\n") << 5 << classFolder;
        QTest::newRow("the account's own file cannot override the first system folder")
            << kClassFile << QByteArray()
            << QByteArray("[journal]\nfolder=/home/pupil/marks\n[problemSets]\nmasterCode=7\n") << 5 << classFolder;
        QTest::newRow("a key the system file leaves out comes from the account's own file")
            << QByteArray() << QByteArray("[journal]\nfolder=/mnt/klass/journal\n") << QByteArray("[problemSets]\nmasterCode=7\n")
            << 7 << classFolder;
        QTest::newRow("the account's own file alone")
            << QByteArray() << QByteArray()
            << QByteArray("[journal]\nfolder=/home/pupil/marks\n[problemSets]\nmasterCode=7\n") << 7
            << QStringLiteral("/home/pupil/marks");
        QTest::newRow("a file saved by a Windows editor: line ends and blanks")
            << QByteArray() << QByteArray("[journal]\r\nfolder = /mnt/klass/journal \r\n\r\n[problemSets]\r\nmasterCode = 5\r\n")
            << QByteArray() << 5 << classFolder;
        QTest::newRow("a code that is not a whole number falls back to the default")
            << QByteArray() << QByteArray("[problemSets]\nmasterCode=пять\n") << QByteArray()
            << kDefaultMasterCode << QString();
    }

    void systemFileIsReadBeforeTheAccountsOwn()
    {
        QFETCH(QByteArray, firstSystemFile);
        QFETCH(QByteArray, secondSystemFile);
        QFETCH(QByteArray, accountFile);
        QFETCH(int, code);
        QFETCH(QString, folder);
        putSettingsFile(systemFolderA(), firstSystemFile);
        putSettingsFile(systemFolderB(), secondSystemFile);
        putSettingsFile(accountConfigFolder(), accountFile);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(masterCode(), code);
        QCOMPARE(journalFolder(), folder.isEmpty() ? defaultJournalFolder() : folder);
    }

    // The hash `sudo lucheved --set-master-code --system` puts into the file for every account
    // decides for every account: a plain code in an account's own file (an old one, or one a pupil
    // wrote) does not beat it, since whenever a hash is there it alone is asked.
    void theHashForEveryAccountDecides_data()
    {
        QTest::addColumn<QByteArray>("accountFile");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("its code") << QByteArray() << QStringLiteral("Луч-2026") << true;
        QTest::newRow("not the default") << QByteArray() << QStringLiteral("9") << false;
        QTest::newRow("not a plain code in the account's own file")
            << QByteArray("[problemSets]\nmasterCode=1\n") << QStringLiteral("1") << false;
        QTest::newRow("not a hash of the pupil's own code in the account's own file")
            << QByteArray("[problemSets]\nmasterCodeHash=\"" + hashMasterCode(QStringLiteral("мой-код")) + "\"\n")
            << QStringLiteral("мой-код") << false;
        QTest::newRow("its code still, beside a pupil's own hash")
            << QByteArray("[problemSets]\nmasterCodeHash=\"" + hashMasterCode(QStringLiteral("мой-код")) + "\"\n")
            << QStringLiteral("Луч-2026") << true;
    }

    // A plain code for every account (an old set-up) decides too: a hash in the account's own file,
    // which a pupil can make with --set-master-code in a second, does not replace it.
    void aPlainCodeForEveryAccountBeatsAnAccountsHash()
    {
        putSettingsFile(systemFolderA(), QByteArray());
        putSettingsFile(systemFolderB(), kClassFile);
        putSettingsFile(accountConfigFolder(),
                        "[problemSets]\nmasterCodeHash=\"" + hashMasterCode(QStringLiteral("мой-код")) + "\"\n");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(masterCodeStatus(), MasterCodeStatus::Plain);
        QVERIFY(!opensWithTeachersCode(QStringLiteral("мой-код")));
        QVERIFY(opensWithTeachersCode(QStringLiteral("5")));
    }
    void theHashForEveryAccountDecides()
    {
        QFETCH(QByteArray, accountFile);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        static const QByteArray hash = hashMasterCode(QStringLiteral("Луч-2026"));
        QVERIFY(wellFormedMasterCodeHash(hash));
        putSettingsFile(systemFolderA(), QByteArray());
        putSettingsFile(systemFolderB(), "[journal]\nfolder=/mnt/klass/journal\n\n[problemSets]\nmasterCodeHash=\"" + hash + "\"\n");
        putSettingsFile(accountConfigFolder(), accountFile);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(masterCodeStatus(), MasterCodeStatus::Hashed);
        QCOMPARE(opensWithTeachersCode(answer), opens);
    }

    // Each pupil's own numbers, switched on (or off) for every account of the computer in its one
    // file; an account's own file decides only where the school's says nothing.
    void ownNumbersForEveryAccount_data()
    {
        QTest::addColumn<QByteArray>("systemFile");
        QTest::addColumn<QByteArray>("accountFile");
        QTest::addColumn<bool>("on");
        QTest::newRow("no file: off") << QByteArray() << QByteArray() << false;
        QTest::newRow("on for every account") << QByteArray("[problemSets]\nownNumbers=true\n") << QByteArray() << true;
        QTest::newRow("on beside the journal folder and the code")
            << QByteArray(kClassFile + "ownNumbers=true\n") << QByteArray() << true;
        QTest::newRow("the account's own file cannot turn it off")
            << QByteArray("[problemSets]\nownNumbers=true\n") << QByteArray("[problemSets]\nownNumbers=false\n") << true;
        QTest::newRow("the account's own file cannot turn it on when the school turned it off")
            << QByteArray("[problemSets]\nownNumbers=false\n") << QByteArray("[problemSets]\nownNumbers=true\n") << false;
        QTest::newRow("on in the account's own file only")
            << QByteArray() << QByteArray("[problemSets]\nownNumbers=true\n") << true;
    }
    void ownNumbersForEveryAccount()
    {
        QFETCH(QByteArray, systemFile);
        QFETCH(QByteArray, accountFile);
        QFETCH(bool, on);
        putSettingsFile(systemFolderA(), QByteArray());
        putSettingsFile(systemFolderB(), systemFile);
        putSettingsFile(accountConfigFolder(), accountFile);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ownNumbersOn(), on);
    }

    void defaultJournalFolderIsInTheAccountsDataFolder()
    {
        // The place the README and the manual page give: ~/.local/share/Lucheved/Lucheved/journal.
        QCOMPARE(defaultJournalFolder(), accountDataFolder() + QStringLiteral("/Lucheved/Lucheved/journal"));
    }
};

int main(int argc, char *argv[])
{
    // The folders must be in the environment before the application object exists and before any
    // QSettings: the account's folder is looked up once.
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    g_root = root.path();
    qputenv("HOME", QFile::encodeName(g_root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(accountConfigFolder()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(accountDataFolder()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemFolderA() + QLatin1Char(':') + systemFolderB()));
    QCoreApplication app(argc, argv);
    TstSystemSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemsettings.moc"
