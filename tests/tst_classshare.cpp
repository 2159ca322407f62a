// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class journal as a school runs it: every pupil has an account of their own, and one class
// folder on a share is group-writable with setgid, as an administrator sets it. Two real accounts
// (made here, so only as root; CI runs as root) with umask 022 save a window picture and a record
// in turn: both land in the share, none stays behind, and the folders the first account made stay
// writable for the second.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names of this run's own (both locales' runs go side by side).
const QString kGroup = QStringLiteral("lvk%1").arg(::getpid());
const QStringList kAccounts = {QStringLiteral("lvp%1a").arg(::getpid()), QStringLiteral("lvp%1b").arg(::getpid())};

int run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

gid_t groupOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_gid : gid_t(-1);
}

QStringList filesUnder(const QString &folder, const QString &pattern)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({pattern}, QDir::Files))
        found << name;
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString &name : filesUnder(dir.filePath(sub), pattern))
            found << sub + QLatin1Char('/') + name;
    return found;
}

} // namespace

class TstClassShare : public QObject
{
    Q_OBJECT

    bool m_made = false;

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to create two pupils' accounts (CI runs as root); skipped under an ordinary account");
        for (const char *tool : {"useradd", "groupadd", "userdel", "groupdel", "runuser"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()
                && QStandardPaths::findExecutable(QString::fromLatin1(tool), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty())
                QSKIP(qPrintable(QStringLiteral("no %1 on this system").arg(QString::fromLatin1(tool))));
        if (!::getgrnam(qPrintable(kGroup)))
            QCOMPARE(run(QStringLiteral("groupadd"), {kGroup}), 0);
        for (const QString &account : kAccounts) {
            if (run(QStringLiteral("id"), {account}) != 0)
                QCOMPARE(run(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-g"), kGroup,
                                                         QStringLiteral("-s"), QStringLiteral("/bin/sh"), account}),
                         0);
        }
        m_made = true;
    }

    void cleanupTestCase()
    {
        if (!m_made)
            return;
        for (const QString &account : kAccounts)
            run(QStringLiteral("userdel"), {account});
        run(QStringLiteral("groupdel"), {kGroup});
    }

    void twoAccountsShareOneFolder()
    {
        QTemporaryDir place(QStringLiteral("/tmp/lucheved-class-XXXXXX"));
        QVERIFY(place.isValid());
        QVERIFY(::chmod(QFile::encodeName(place.path()).constData(), 0755) == 0);
        // The class folder as an administrator makes it: the class's group, 2775.
        const QString share = QDir(place.path()).filePath(QStringLiteral("9a"));
        QVERIFY(QDir().mkdir(share));
        const gid_t klass = ::getgrnam(qPrintable(kGroup))->gr_gid;
        QVERIFY(::chown(QFile::encodeName(share).constData(), 0, klass) == 0);
        QVERIFY(::chmod(QFile::encodeName(share).constData(), 02775) == 0);
        // The writer where every account may run it.
        const QString writer = QDir(place.path()).filePath(QStringLiteral("journalwriter"));
        QVERIFY(QFile::copy(QStringLiteral(JOURNAL_WRITER), writer));
        QVERIFY(::chmod(QFile::encodeName(writer).constData(), 0755) == 0);

        QStringList homes;
        for (const QString &account : kAccounts) {
            const QString home = QDir(place.path()).filePath(QStringLiteral("home-") + account);
            QVERIFY(QDir().mkdir(home));
            QCOMPARE(run(QStringLiteral("chown"), {account, home}), 0);
            homes << home;
            const QString pupil = QStringLiteral("Ученик ") + account.right(1).toUpper();
            QString output;
            const int code = run(QStringLiteral("runuser"),
                                 {QStringLiteral("-u"), account, QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                  QStringLiteral("umask 022; exec env HOME=\"$0\" XDG_CONFIG_HOME= XDG_DATA_HOME= \"$1\" \"$2\" --pupil \"$3\""),
                                  home, writer, share, pupil},
                                 &output);
            QVERIFY2(code == 0, qPrintable(account + QStringLiteral(": exit %1\n").arg(code) + output));
        }

        // Both pictures and both records are in the share; nothing stayed on a pupil's computer.
        QCOMPARE(QDir(share).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 2);
        // Each picture under its pupil's folder: the readable name, then the part nobody guesses.
        const QStringList pictureFiles = filesUnder(QDir(share).filePath(QStringLiteral("снимки")), QStringLiteral("*.png"));
        QCOMPARE(pictureFiles.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QRegularExpression name(QStringLiteral("^Ученик %1/Лабораторная работа №6_2026-12-14_09-10-00_[0-9a-f]{16}\\.png$")
                                              .arg(QLatin1Char('A' + i)));
            QVERIFY2(name.match(pictureFiles.at(i)).hasMatch(), qPrintable(pictureFiles.at(i)));
        }
        for (const QString &home : homes)
            QVERIFY2(filesUnder(QDir(home).filePath(QStringLiteral(".local/share")), QStringLiteral("*")).isEmpty(), qPrintable(home));
        // The share is as the administrator made it, and what the first pupil made is the class's.
        QCOMPARE(modeOf(share), mode_t(02775));
        const QString pictures = QDir(share).filePath(QStringLiteral("снимки"));
        for (const QString &folder : {pictures, QDir(pictures).filePath(QStringLiteral("Ученик A"))}) {
            QCOMPARE(groupOf(folder), klass);
            QCOMPARE(modeOf(folder) & mode_t(02070), mode_t(02070));
        }
    }
};

QTEST_GUILESS_MAIN(TstClassShare)
#include "tst_classshare.moc"
