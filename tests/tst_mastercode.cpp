// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's master code kept as a slow salted hash: what the hash opens and refuses, the hashes
// the program will not try to check, how the settings decide between a hash, a plain code and the
// default, the unseen reading of a code at a terminal, and the command that stores a new code.

#include "shell/application.h"
#include "model/accesslock.h"
#include "services/mastercode.h"
#include "services/mastercodecommand.h"
#include "services/secretinput.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <thread>

using namespace lucheved;

Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

const QString kCode = QStringLiteral("Луч-2026");

// Reads what has come out of `fd` until `wanted` is in it, the other side closes, or 20 s pass
// (a deadline against a hang, not a measured time).
QByteArray readUntil(int fd, const QByteArray &wanted)
{
    QByteArray seen;
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + 20'000;
    while (wanted.isEmpty() || !seen.contains(wanted)) {
        const qint64 left = deadline - QDateTime::currentMSecsSinceEpoch();
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(left)) <= 0)
            break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, n);
    }
    return seen;
}

// Whatever `fd` has ready now, without waiting.
QByteArray readReady(int fd)
{
    QByteArray seen;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0)
            break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, n);
    }
    return seen;
}

// A pipe whose reading end holds `text` and is closed behind it, as a shell's `printf … |` gives.
int pipeWith(const QByteArray &text)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    if (::write(ends[1], text.constData(), size_t(text.size())) != text.size()) {
        ::close(ends[0]);
        ::close(ends[1]);
        return -1;
    }
    ::close(ends[1]);
    return ends[0];
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstMasterCode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_hash; // of kCode, made once: each costs a tenth of a second

    QString accountFile() const { return m_dir.filePath(QStringLiteral("account/Lucheved/Lucheved.conf")); }

    // Writes the account's settings file (empty text: none). Each version gets a time of its own:
    // QSettings does not reread a file of unchanged size and time.
    void putAccountFile(const QByteArray &text)
    {
        static qint64 stamp = 1'700'000'000;
        QFile::remove(accountFile());
        if (text.isEmpty())
            return;
        QVERIFY(QDir().mkpath(QFileInfo(accountFile()).absolutePath()));
        QFile file(accountFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
        QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        describeProgram();
        // The settings of this test only: neither the account's nor the computer's.
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, m_dir.filePath(QStringLiteral("account")));
            QSettings::setPath(format, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
        }
        QCOMPARE(QSettings().fileName(), accountFile());
        m_hash = hashMasterCode(kCode);
        QVERIFY(wellFormedMasterCodeHash(m_hash));
    }

    void cleanup() { putAccountFile(QByteArray()); }

    void aHashOpensWithItsCodeAlone_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the code") << "4711-abc" << "4711-abc" << true;
        QTest::newRow("one digit more") << "4711-abc" << "4711-abcd" << false;
        QTest::newRow("one digit less") << "4711-abc" << "4711-ab" << false;
        QTest::newRow("a blank after it") << "4711-abc" << "4711-abc " << false;
        QTest::newRow("Cancel") << "4711-abc" << "" << false;
        QTest::newRow("another letter case") << "Луч-2026" << "луч-2026" << false;
        QTest::newRow("Latin lookalike letters") << "сорок" << "copoк" << false;
        // ё typed as one code point or as е and a combining diaeresis is the same letter.
        QTest::newRow("ё composed or not") << QString::fromUtf16(u"ёлка-12") << QString::fromUtf16(u"е\u0308лка-12") << true;
    }
    void aHashOpensWithItsCodeAlone()
    {
        QFETCH(QString, code);
        QFETCH(QString, answer);
        QFETCH(bool, matches);
        const QByteArray hash = hashMasterCode(code);
        QVERIFY(wellFormedMasterCodeHash(hash));
        QCOMPARE(checkMasterCode(answer, hash), matches ? CodeCheck::Matches : CodeCheck::Differs);
    }

    // Salted: the same code never gives the same line twice, and the line holds nothing of the code.
    void aHashIsSaltedAndHoldsNoCode()
    {
        const QByteArray again = hashMasterCode(kCode);
        QVERIFY(wellFormedMasterCodeHash(again));
        QVERIFY(again != m_hash);
        QVERIFY(m_hash.startsWith("$argon2id$"));
        for (const QByteArray &hash : {m_hash, again}) {
            QVERIFY(!hash.contains(kCode.toUtf8()));
            QVERIFY(!hash.contains("2026"));
            QCOMPARE(checkMasterCode(kCode, hash), CodeCheck::Matches);
        }
    }

    // A line under the hash's key that is not a hash this program can check opens nothing — no
    // code at all, not the default — and does not crash or hang the check.
    void aHashItCannotCheckIsRefused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("answer");
        const QByteArray good = hashMasterCode(QStringLiteral("4711"));
        QByteArray longer = good;
        longer.replace("m=65536", "m=4194304");
        QByteArray slower = good;
        slower.replace("t=2", "t=1000");
        QByteArray lanes = good;
        lanes.replace("p=1", "p=2");
        QByteArray otherKind = good;
        otherKind.replace("$argon2id$", "$argon2i$");
        QTest::newRow("a plain code under the hash's key") << QByteArray("4711") << "4711";
        QTest::newRow("empty") << QByteArray() << "9";
        QTest::newRow("cut off") << good.left(40) << "4711";
        QTest::newRow("the hash part cut short") << good.left(good.size() - 30) << "4711";
        QTest::newRow("another kind of Argon2") << otherKind << "4711";
        QTest::newRow("4 GiB for every check") << longer << "4711";
        QTest::newRow("a thousand passes") << slower << "4711";
        QTest::newRow("two lanes") << lanes << "4711";
        QTest::newRow("a blank in it") << QByteArray(good).insert(20, ' ') << "4711";
        QTest::newRow("a line end in it") << QByteArray(good).insert(30, '\n') << "4711";
        QTest::newRow("longer than any hash") << good + QByteArray(200, 'A') << "4711";
        QTest::newRow("a hash of some other program") << QByteArray("$6$salt$4RAf0GYUNFuZXC2tvlA5p") << "4711";
    }
    void aHashItCannotCheckIsRefused()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, answer);
        QVERIFY(!wellFormedMasterCodeHash(stored));
        QCOMPARE(checkMasterCode(answer, stored), CodeCheck::Malformed);
        QCOMPARE(checkMasterCode(QStringLiteral("9"), stored), CodeCheck::Malformed);
    }

    // A well-formed line whose hash part was altered is simply a code that does not match.
    void anAlteredHashMatchesNothing()
    {
        QByteArray altered = m_hash;
        char &last = altered[altered.size() - 2];
        last = last == 'A' ? 'B' : 'A';
        QVERIFY(wellFormedMasterCodeHash(altered));
        QCOMPARE(checkMasterCode(kCode, altered), CodeCheck::Differs);
    }

    // What the settings file holds decides: a hash when there is one (however it was written, and
    // whatever else is there), else a plain code, else the default.
    void theSettingsDecide_data()
    {
        QTest::addColumn<QByteArray>("file"); // HASH stands for the hash of kCode
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<MasterCodeStatus>("status");
        const auto hashed = MasterCodeStatus::Hashed;
        const QByteArray quoted = "[problemSets]\nmasterCodeHash=\"HASH\"\n";
        QTest::newRow("nothing set: 9") << QByteArray() << "9" << true << MasterCodeStatus::Default;
        QTest::newRow("nothing set: not the new code") << QByteArray() << kCode << false << MasterCodeStatus::Default;
        QTest::newRow("a plain code") << QByteArray("[problemSets]\nmasterCode=5\n") << "5" << true << MasterCodeStatus::Plain;
        QTest::newRow("a plain code: not 9") << QByteArray("[problemSets]\nmasterCode=5\n") << "9" << false << MasterCodeStatus::Plain;
        QTest::newRow("the hash: its code") << quoted << kCode << true << hashed;
        QTest::newRow("the hash: not 9") << quoted << "9" << false << hashed;
        QTest::newRow("the hash wins over a plain code beside it")
            << QByteArray("[problemSets]\nmasterCode=5\nmasterCodeHash=\"HASH\"\n") << "5" << false << hashed;
        QTest::newRow("the hash copied by hand without quotes")
            << QByteArray("[problemSets]\nmasterCodeHash=HASH\n") << kCode << true << hashed;
        QTest::newRow("the hash in a file from a Windows editor")
            << QByteArray("[problemSets]\r\nmasterCodeHash = \"HASH\"\r\n") << kCode << true << hashed;
        QTest::newRow("a broken hash: not the plain code")
            << QByteArray("[problemSets]\nmasterCode=5\nmasterCodeHash=5\n") << "5" << false << MasterCodeStatus::Broken;
        QTest::newRow("a broken hash: not the default")
            << QByteArray("[problemSets]\nmasterCodeHash=\"$argon2id$v=19$m=65536\"\n") << "9" << false << MasterCodeStatus::Broken;
        QTest::newRow("an empty hash: not the default")
            << QByteArray("[problemSets]\nmasterCodeHash=\n") << "9" << false << MasterCodeStatus::Broken;
    }
    void theSettingsDecide()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        QFETCH(MasterCodeStatus, status);
        putAccountFile(QByteArray(file).replace("HASH", m_hash));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(masterCodeStatus(), status);
        QCOMPARE(opensWithTeachersCode(answer), opens);
        // The notice and the message never show the code or the hash.
        const QString notice = masterCodeNotice(status);
        QCOMPARE(notice.isEmpty(), status == MasterCodeStatus::Hashed);
        QVERIFY(!notice.contains(QLatin1String("argon")));
        QVERIFY(!notice.contains(QLatin1Char('5')) && !notice.contains(QLatin1Char('9')));
    }

    // At a terminal the code is read with the echo off: the prompt shows, the typed code never
    // comes back to the screen, the Enter still moves on to a new line, and the terminal is as it
    // was afterwards. A pseudo-terminal stands for the teacher's console.
    void aTerminalDoesNotShowTheCode()
    {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        termios before{};
        QCOMPARE(::tcgetattr(slave, &before), 0);
        QVERIFY(before.c_lflag & ECHO); // a terminal shows what is typed unless told otherwise

        std::optional<QByteArray> line;
        std::thread reader([&] { line = readSecretLine(slave, slave, QByteArrayLiteral("Код: ")); });
        const QByteArray prompt = readUntil(master, QByteArrayLiteral("Код: "));
        termios during{};
        ::tcgetattr(slave, &during);
        const QByteArray typed = QStringLiteral("Секрет-4711\n").toUtf8();
        const bool written = ::write(master, typed.constData(), size_t(typed.size())) == typed.size();
        reader.join();
        const QByteArray shown = prompt + readReady(master);
        termios after{};
        ::tcgetattr(slave, &after);
        ::close(slave);
        ::close(master);

        QVERIFY(written);
        QVERIFY(prompt.contains("Код: "));
        QVERIFY(!(during.c_lflag & ECHO));
        QVERIFY(line.has_value());
        QCOMPARE(QString::fromUtf8(*line), QStringLiteral("Секрет-4711"));
        QVERIFY2(!shown.contains("4711") && !shown.contains(QStringLiteral("Секрет").toUtf8()), shown.constData());
        QVERIFY(shown.endsWith('\n') || shown.endsWith("\r\n"));
        QCOMPARE(after.c_lflag, before.c_lflag);
    }

    // From a pipe (a script, a test) the line is taken as it comes.
    void aPipeGivesItsLine_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<std::optional<QByteArray>>("line");
        QTest::newRow("a line") << QByteArray("4711-abc\nrest\n") << std::optional<QByteArray>("4711-abc");
        QTest::newRow("a Windows line end") << QByteArray("4711-abc\r\n") << std::optional<QByteArray>("4711-abc");
        QTest::newRow("the last line without its end") << QByteArray("4711-abc") << std::optional<QByteArray>("4711-abc");
        QTest::newRow("an empty line") << QByteArray("\n") << std::optional<QByteArray>("");
        QTest::newRow("no input at all") << QByteArray() << std::optional<QByteArray>();
        QTest::newRow("a line too long") << QByteArray(5000, '7') + '\n' << std::optional<QByteArray>();
    }
    void aPipeGivesItsLine()
    {
        QFETCH(QByteArray, input);
        QFETCH(std::optional<QByteArray>, line);
        const int in = pipeWith(input);
        QVERIFY(in >= 0);
        int out[2];
        QCOMPARE(::pipe(out), 0);
        const std::optional<QByteArray> got = readSecretLine(in, out[1], QByteArrayLiteral("Код: "));
        ::close(in);
        ::close(out[1]);
        QCOMPARE(readUntil(out[0], QByteArray()), QByteArrayLiteral("Код: \n"));
        ::close(out[0]);
        QCOMPARE(got, line);
    }

    // The command stores the hash of a code typed twice alike and nothing else of it; any fault
    // leaves the file exactly as it was.
    void theCommandStoresOnlyTheHash_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("said");
        const QByteArray code = kCode.toUtf8();
        QTest::newRow("the code twice") << code + '\n' + code + '\n' << true << "сохранён";
        QTest::newRow("two different codes") << code + '\n' + code + "7\n" << false << "не совпали";
        QTest::newRow("input ends after the first") << code + '\n' << false << "прерван";
        QTest::newRow("no input") << QByteArray() << false << "прерван";
        QTest::newRow("one digit") << QByteArray("5\n5\n") << false << "короткий";
        QTest::newRow("three digits") << QByteArray("471\n471\n") << false << "короткий";
        QTest::newRow("empty") << QByteArray("\n\n") << false << "не введён";
        QTest::newRow("a blank at its end") << QByteArray("4711 \n4711 \n") << false << "пробелом";
        QTest::newRow("a control character") << QByteArray("47\x1b" "11\n47\x1b" "11\n") << false << "управляющие";
    }
    void theCommandStoresOnlyTheHash()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, stored);
        QFETCH(QString, said);
        // The computer's file, as --system writes it; the class's folder is in it already, and the
        // old plain code. A restrictive umask must still leave it readable by every account.
        const QString file = m_dir.filePath(QStringLiteral("etc-xdg/Lucheved/Lucheved.conf"));
        QFile::remove(file);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        const QByteArray before = "[journal]\nfolder=/mnt/klass/journal\n\n[problemSets]\nmasterCode=5\n";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        const int in = pipeWith(input);
        QVERIFY(in >= 0);
        int out[2];
        QCOMPARE(::pipe(out), 0);
        const mode_t oldMask = ::umask(077);
        const int status = setMasterCodeCommand(file, in, out[1]);
        ::umask(oldMask);
        ::close(in);
        ::close(out[1]);
        const QString output = QString::fromLocal8Bit(readUntil(out[0], QByteArray()));
        ::close(out[0]);

        QVERIFY2(output.contains(said), qPrintable(output));
        QVERIFY(!output.contains(QStringLiteral("2026")) && !output.contains(QStringLiteral("4711")));
        const QByteArray after = fileBytes(file);
        QCOMPARE(status, stored ? 0 : 1);
        if (!stored) {
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(!after.contains(kCode.toUtf8()) && !after.contains("2026"));
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("journal/folder")).toString(), QStringLiteral("/mnt/klass/journal"));
        QVERIFY(!settings.contains(QLatin1String(kMasterCodeKey)));
        const QByteArray hash = settings.value(QLatin1String(kMasterCodeHashKey)).toString().toLatin1();
        QCOMPARE(checkMasterCode(kCode, hash), CodeCheck::Matches);
        QCOMPARE(checkMasterCode(QStringLiteral("5"), hash), CodeCheck::Differs);
        const QFile::Permissions permissions = QFile::permissions(file);
        QVERIFY(permissions & QFile::ReadOther);
        QVERIFY(!(permissions & (QFile::WriteOther | QFile::WriteGroup)));
        QVERIFY(QFile::permissions(QFileInfo(file).absolutePath()) & QFile::ExeOther);
    }

    // A file this account may not write is said before the code is asked: the teacher who forgot
    // sudo does not type the code twice for nothing.
    void noRightIsSaidBeforeTheCode_data()
    {
        QTest::addColumn<QString>("blocked");   // what is in the way
        QTest::newRow("a file where its folder should be") << "file";
        QTest::newRow("a folder this account may not write") << "folder";
        QTest::newRow("a settings file this account may not write") << "settings";
    }
    void noRightIsSaidBeforeTheCode()
    {
        QFETCH(QString, blocked);
        if (blocked != QLatin1String("file") && ::geteuid() == 0)
            QSKIP("root may write any file");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString file = dir.filePath(QStringLiteral("xdg/Lucheved/Lucheved.conf"));
        if (blocked == QLatin1String("file")) {
            QFile plain(dir.filePath(QStringLiteral("xdg")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            if (blocked == QLatin1String("settings")) {
                QFile settings(file);
                QVERIFY(settings.open(QIODevice::WriteOnly));
                settings.close();
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
            } else {
                QVERIFY(QFile::setPermissions(QFileInfo(file).absolutePath(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser));
            }
        }
        const QByteArray code = kCode.toUtf8();
        const int in = pipeWith(code + '\n' + code + '\n');
        QVERIFY(in >= 0);
        int out[2];
        QCOMPARE(::pipe(out), 0);
        const int status = setMasterCodeCommand(file, in, out[1]);
        ::close(in);
        ::close(out[1]);
        const QString output = QString::fromLocal8Bit(readUntil(out[0], QByteArray()));
        ::close(out[0]);
        QFile::setPermissions(QFileInfo(file).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(status, 1);
        QVERIFY2(output.startsWith(QStringLiteral("Нет права записи в ")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("sudo")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("Новый код")), qPrintable(output));
        QVERIFY(!fileBytes(file).contains("masterCodeHash"));
    }

    // Without --system the hash goes into the account's own settings file, the one the lock reads.
    void theCommandWritesTheAccountsOwnFile()
    {
        putAccountFile("[problemSets]\nmasterCode=5\n");
        const QByteArray code = kCode.toUtf8();
        const int in = pipeWith(code + '\n' + code + '\n');
        const int devNull = ::open("/dev/null", O_WRONLY);
        QCOMPARE(setMasterCodeCommand(QString(), in, devNull), 0);
        ::close(in);
        ::close(devNull);
        QVERIFY(!fileBytes(accountFile()).contains(code));
        QCOMPARE(masterCodeStatus(), MasterCodeStatus::Hashed);
        QVERIFY(opensWithTeachersCode(kCode));
        QVERIFY(!opensWithTeachersCode(QStringLiteral("5")));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TstMasterCode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mastercode.moc"
