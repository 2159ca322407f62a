// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's text options where there is no screen: a teacher checks the installed version over
// ssh or in a console, and CI checks it on a machine without a display. --help and --version must
// print and end normally there, while a real start is never sent to an invisible platform.

#include "shell/application.h"
#include "model/accesslock.h"
#include "services/mastercode.h"
#include "services/platform.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <vector>

using namespace lucheved;

namespace {

// Sets or removes environment variables for one test and puts the old values back afterwards.
class EnvironmentScope
{
public:
    void set(const char *name, const QByteArray &value)
    {
        remember(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        for (const auto &[name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    void remember(const char *name)
    {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }
    std::vector<std::pair<const char *, QByteArray>> m_saved;
};

// The installed program's environment on a machine without a screen.
QProcessEnvironment environmentWithoutScreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

// Reads what comes out of `fd` into `into` until `wanted` appears in it at or after `from` (the
// place just after it is returned), the other side closes or 60 s pass — a deadline against a
// hang, not a measured time (-1 then).
qsizetype readUntil(int fd, QByteArray &into, const QByteArray &wanted, qsizetype from)
{
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + 60'000;
    for (;;) {
        const qsizetype at = into.indexOf(wanted, from);
        if (at >= 0)
            return at + wanted.size();
        const qint64 left = deadline - QDateTime::currentMSecsSinceEpoch();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            return -1;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return -1; // the program has ended: its terminal is gone
        into.append(buffer, n);
    }
}

// Whatever `fd` has ready now, without waiting.
QByteArray readReady(int fd)
{
    QByteArray seen;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0)
            return seen;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return seen;
        seen.append(buffer, n);
    }
}

// The program at a terminal of its own (a pseudo-terminal, as a console or ssh gives). The test
// keeps the terminal open on its own side as well, so that its settings can be read while the
// program runs and after it has ended.
class TerminalRun
{
public:
    TerminalRun(const QStringList &arguments, const QProcessEnvironment &environment)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const QByteArray slaveName = ::ptsname(m_master);
        m_slave = ::open(slaveName.constData(), O_RDWR | O_NOCTTY);
        if (m_slave < 0)
            return;
        // Everything the child needs is made before fork: after it, only plain system calls.
        std::vector<QByteArray> storage{QByteArray(LUCHEVED_PROGRAM)};
        for (const QString &argument : arguments)
            storage.push_back(argument.toUtf8());
        std::vector<char *> argv;
        for (QByteArray &argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<QByteArray> environmentStorage;
        for (const QString &entry : environment.toStringList())
            environmentStorage.push_back(entry.toUtf8());
        std::vector<char *> envp;
        for (QByteArray &entry : environmentStorage)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        m_echoAtStart = echoOn();
        m_child = ::fork();
        if (m_child == 0) {
            ::setsid(); // a session of its own, whose controlling terminal the pseudo-terminal becomes
            const int slave = ::open(slaveName.constData(), O_RDWR);
            if (slave < 0)
                ::_exit(126);
            ::dup2(slave, 0);
            ::dup2(slave, 1);
            ::dup2(slave, 2);
            ::close(m_master);
            ::close(m_slave);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~TerminalRun()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        for (int fd : {m_slave, m_master})
            if (fd >= 0)
                ::close(fd);
    }
    TerminalRun(const TerminalRun &) = delete;
    TerminalRun &operator=(const TerminalRun &) = delete;

    bool started() const { return m_child > 0; }
    bool echoAtStart() const { return m_echoAtStart; } // before the program ran
    pid_t child() const { return m_child; }
    bool echoOn() const
    {
        termios settings{};
        return ::tcgetattr(m_slave, &settings) == 0 && (settings.c_lflag & ECHO);
    }
    // Reads what the terminal shows until `text` has appeared; false if it never does.
    bool waitFor(const QByteArray &text)
    {
        const qsizetype after = readUntil(m_master, shown, text, m_seen);
        if (after < 0)
            return false;
        m_seen = after;
        return true;
    }
    bool type(const QByteArray &line)
    {
        return ::write(m_master, line.constData(), size_t(line.size())) == line.size();
    }
    // Waits for the program's end, 60 s at most: its exit status, 128 + the signal that ended it,
    // or -1 when it hung (it is then killed).
    int finish()
    {
        int status = 0;
        pid_t ended = 0;
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + 60'000;
        while ((ended = ::waitpid(m_child, &status, WNOHANG)) == 0 && QDateTime::currentMSecsSinceEpoch() < deadline) {
            shown += readReady(m_master);
            ::usleep(10'000);
        }
        shown += readReady(m_master);
        if (ended != m_child)
            return -1; // the destructor kills it
        m_child = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }

    QByteArray shown; // all the terminal has shown so far

private:
    int m_master = -1;
    int m_slave = -1; // the test's own hold on the terminal
    pid_t m_child = -1;
    qsizetype m_seen = 0;
    bool m_echoAtStart = false;
};

// A console's environment for the program: no screen, and settings files inside `dir` only — the
// account's under config/, the computer's (LUCHEVED_SYSTEM_SETTINGS) under etc-xdg/: no test
// writes into /etc.
QProcessEnvironment consoleEnvironment(const QTemporaryDir &dir)
{
    QProcessEnvironment environment = environmentWithoutScreen();
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("LUCHEVED_SYSTEM_SETTINGS"), dir.filePath(QStringLiteral("etc-xdg/Lucheved/Lucheved.conf")));
    return environment;
}

} // namespace

class TstCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void offscreenOnlyForTextOptionsWithoutAScreen_data()
    {
        QTest::addColumn<QByteArray>("display"); // null: no DISPLAY
        QTest::addColumn<QByteArray>("platform"); // null: no QT_QPA_PLATFORM
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expectedPlatform"); // null: left unset

        const QByteArray none;
        const QByteArray offscreen("offscreen");
        QTest::newRow("--version in a console") << none << none << QStringList{"--version"} << offscreen;
        QTest::newRow("-v in a console") << none << none << QStringList{"-v"} << offscreen;
        QTest::newRow("--help in a console") << none << none << QStringList{"--help"} << offscreen;
        QTest::newRow("-h after another option") << none << none << QStringList{"--journal", "-h"} << offscreen;
        QTest::newRow("a start in a console stays as it is") << none << none << QStringList{} << none;
        QTest::newRow("the journal in a console stays as it is") << none << none << QStringList{"--journal"} << none;
        QTest::newRow("a misspelt option is no text option") << none << none << QStringList{"--versio"} << none;
        QTest::newRow("--version on a desktop uses its screen")
            << QByteArray(":0") << none << QStringList{"--version"} << none;
        QTest::newRow("a platform named by the user is kept")
            << none << QByteArray("xcb") << QStringList{"--version"} << QByteArray("xcb");
    }

    void offscreenOnlyForTextOptionsWithoutAScreen()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, platform);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expectedPlatform);
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("Only a Unix desktop may have no screen; elsewhere the options are left alone.");
#endif

        EnvironmentScope scope;
        scope.set("DISPLAY", display);
        scope.set("WAYLAND_DISPLAY", QByteArray());
        scope.set("QT_QPA_PLATFORM", platform);

        std::vector<QByteArray> storage{QByteArray("lucheved")};
        for (const QString &argument : arguments)
            storage.push_back(argument.toUtf8());
        std::vector<char *> argv;
        for (QByteArray &argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        useOffscreenPlatformForTextOptions(int(storage.size()), argv.data());

        if (expectedPlatform.isNull())
            QVERIFY2(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qgetenv("QT_QPA_PLATFORM").constData());
        else
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expectedPlatform);
    }

    void theProgramAnswersWithoutAScreen_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<bool>("wholeOutput"); // else: a line of the output

        const QString versionLine = QStringLiteral("Lucheved ") + programVersion() + QLatin1Char('\n');
        QTest::newRow("--version") << QStringLiteral("--version") << versionLine << true;
        QTest::newRow("-v") << QStringLiteral("-v") << versionLine << true;
        QTest::newRow("--help") << QStringLiteral("--help")
                                << QStringLiteral("\nЛучевед — оптика для школьной физики.\n") << false;
    }

    void theProgramAnswersWithoutAScreen()
    {
        QFETCH(QString, option);
        QFETCH(QString, expectedText);
        QFETCH(bool, wholeOutput);

        QProcess program;
        program.setProcessEnvironment(environmentWithoutScreen());
        program.start(QStringLiteral(LUCHEVED_PROGRAM), {option});
        QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(program.exitCode() == 0, qPrintable(err));
        if (wholeOutput)
            QCOMPARE(out, expectedText);
        else
            QVERIFY2(out.contains(expectedText), qPrintable(out));
    }

    // The scale from the command line, from the settings file, and the fit on the screen the
    // menu opens on: the total scale, device pixels per design pixel, whatever the desktop scales
    // (the offscreen screen described with its pixels and the desktop's dots per inch: 120 is a
    // desktop at 125 %, 144 at 150 %, 192 at 200 %; none given: 800 × 600 at 100 %).
    void theProgramStartsAtItsScale_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("exitCode");
        const QString p1080 = QStringLiteral("1920x1080@96");
        QTest::newRow("--scale 175") << p1080 << QStringList{"--scale", "175"} << QString()
                                     << "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n" << QString() << 0;
        QTest::newRow("--scale=200") << "2560x1440@96" << QStringList{"--scale=200"} << QString()
                                     << "lucheved: Form3 shown at 200 %, 1978 x 1134 pixels\n" << QString() << 0;
        QTest::newRow("--scale fit") << QString() << QStringList{"--scale", "fit"} << "300"
                                     << "lucheved: Form3 shown at 100 %, 989 x 567 pixels\n" << QString() << 0;
        QTest::newRow("the setting") << p1080 << QStringList{} << "150"
                                     << "lucheved: Form3 shown at 150 %, 1484 x 851 pixels\n" << QString() << 0;
        QTest::newRow("--scale wins over the setting") << p1080 << QStringList{"--scale", "125"} << "250"
                                                       << "lucheved: Form3 shown at 125 %, 1236 x 709 pixels\n" << QString() << 0;
        QTest::newRow("no choice: fit") << QString() << QStringList{} << QString()
                                        << "lucheved: Form3 shown at 100 %, 989 x 567 pixels\n" << QString() << 0;
        // The desktop's own factor is part of the total, not multiplied onto it.
        // (At 150 % and 200 % the desktop's title bar is half as tall again or twice: the tallest
        // window with it takes 1086 or 1106 pixels at 175 %, so 150 % is the largest that fits.)
        for (int dpi : {96, 120, 144, 192})
            QTest::newRow(qPrintable(QStringLiteral("fit, 1920 x 1080, %1 dpi").arg(dpi)))
                << QStringLiteral("1920x1080@%1").arg(dpi) << QStringList{} << QString()
                << (dpi <= 120 ? "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n" : "lucheved: Form3 shown at 150 %, 1484 x 851 pixels\n")
                << QString() << 0;
        QTest::newRow("fit, 2560 x 1440, 144 dpi") << "2560x1440@144" << QStringList{} << QString()
                                                   << "lucheved: Form3 shown at 225 %, 2225 x 1276 pixels\n" << QString() << 0;
        QTest::newRow("fit, 3840 x 2160, 192 dpi") << "3840x2160@192" << QStringList{} << QString()
                                                   << "lucheved: Form3 shown at 300 %, 2967 x 1701 pixels\n" << QString() << 0;
        QTest::newRow("--scale 150 at 144 dpi") << "1920x1080@144" << QStringList{"--scale", "150"} << QString()
                                                << "lucheved: Form3 shown at 150 %, 1484 x 851 pixels\n" << QString() << 0;
        // Larger than fits: lowered to the largest step that does, and said.
        const QString lowered250 = QStringLiteral("Масштаб 250 % не помещается на экране: окна в масштабе 175 %.");
        QTest::newRow("--scale 250 at 120 dpi") << "1920x1080@120" << QStringList{"--scale", "250"} << QString()
                                                << "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n" << lowered250 << 0;
        QTest::newRow("--scale 175 at 144 dpi") << "1920x1080@144" << QStringList{"--scale", "175"} << QString()
                                                << "lucheved: Form3 shown at 150 %, 1484 x 851 pixels\n"
                                                << "Масштаб 175 % не помещается на экране: окна в масштабе 150 %." << 0;
        QTest::newRow("the setting 250") << p1080 << QStringList{} << "250"
                                         << "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n" << lowered250 << 0;
        QTest::newRow("--scale 1000") << p1080 << QStringList{"--scale", "1000"} << QString()
                                      << "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n"
                                      << "Масштаб 1000 % не помещается на экране: окна в масштабе 175 %." << 0;
        QTest::newRow("the setting 300 on 800 x 600") << QString() << QStringList{} << "300"
                                                      << "lucheved: Form3 shown at 100 %, 989 x 567 pixels\n"
                                                      << "Масштаб 300 % не помещается на экране: окна в масштабе 100 %." << 0;
        // No scale at all: refused on the command line, fit with a warning from a file.
        QTest::newRow("the setting большой") << p1080 << QStringList{} << "большой"
                                             << "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n" << "view/scale=большой" << 0;
        QTest::newRow("the setting 130") << p1080 << QStringList{} << "130"
                                         << "lucheved: Form3 shown at 175 %, 1731 x 992 pixels\n" << "view/scale=130" << 0;
        for (const char *wrong : {"большой", "130", "0", "-5", "NaN", "1e3"})
            QTest::newRow(qPrintable(QStringLiteral("--scale %1").arg(QString::fromUtf8(wrong))))
                << p1080 << QStringList{"--scale", QString::fromUtf8(wrong)} << QString() << QString() << "--scale" << 1;
    }
    void theProgramStartsAtItsScale()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, arguments);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QFETCH(QString, said);
        QFETCH(int, exitCode);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        if (!setting.isEmpty()) {
            QDir(home.path()).mkpath(QStringLiteral(".config/Lucheved"));
            QFile file(home.filePath(QStringLiteral(".config/Lucheved/Lucheved.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[view]\nscale=" + setting.toUtf8() + "\n");
        }
        QString platform = QStringLiteral("offscreen");
        if (!screen.isEmpty()) {
            const QStringList parts = screen.split(QRegularExpression(QStringLiteral("[x@]")));
            QFile description(home.filePath(QStringLiteral("screen.json")));
            QVERIFY(description.open(QIODevice::WriteOnly));
            description.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96}]})")
                                  .arg(parts.at(0), parts.at(1), parts.at(2)).toUtf8());
            platform += QStringLiteral(":configfile=") + description.fileName();
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        environment.insert(QStringLiteral("LUCHEVED_EXIT_WHEN_SHOWN"), QStringLiteral("size"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUCHEVED_PROGRAM), arguments);
        QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitCode(), exitCode);
        if (exitCode == 0)
            QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), expected);
        if (said.isEmpty())
            QVERIFY2(!err.contains(QStringLiteral("масштаб"), Qt::CaseInsensitive) && !err.contains(QStringLiteral("view/scale")), qPrintable(err));
        else
            QVERIFY2(err.contains(said), qPrintable(err));
    }

    // The teacher sets the code in a console with no display (over ssh, say): asked twice with the
    // echo off, nothing typed is shown, and the chosen settings file gets the hash and nothing of
    // the code.
    void setMasterCodeAtAConsole_data()
    {
        QTest::addColumn<bool>("system");
        QTest::newRow("the account's own file") << false;
        QTest::newRow("--system: the file for every account") << true;
    }

    void setMasterCodeAtAConsole()
    {
        QFETCH(bool, system);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString accountFile = dir.filePath(QStringLiteral("config/Lucheved/Lucheved.conf"));
        const QString systemFile = dir.filePath(QStringLiteral("etc-xdg/Lucheved/Lucheved.conf"));
        QStringList arguments{QStringLiteral("--set-master-code")};
        if (system)
            arguments << QStringLiteral("--system");
        const QByteArray code = QStringLiteral("Оптика-4711").toUtf8();
        TerminalRun run(arguments, consoleEnvironment(dir));
        QVERIFY(run.started());
        QVERIFY2(run.waitFor(QStringLiteral("Новый код учителя: ").toUtf8()), run.shown.constData());
        QVERIFY(!run.echoOn()); // before anything is typed
        QVERIFY(run.type(code + '\n'));
        QVERIFY2(run.waitFor(QStringLiteral("Тот же код ещё раз: ").toUtf8()), run.shown.constData());
        QVERIFY(run.type(code + '\n'));
        const int status = run.finish();

        QVERIFY2(status == 0, run.shown.constData());
        QVERIFY(run.echoOn()); // the terminal is as it was
        QVERIFY2(!run.shown.contains("4711") && !run.shown.contains(QStringLiteral("Оптика").toUtf8()), run.shown.constData());
        const QString written = system ? systemFile : accountFile;
        QVERIFY2(run.shown.contains(written.toUtf8()), run.shown.constData()); // it says where
        QVERIFY(!QFile::exists(system ? accountFile : systemFile));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("4711"));
        const QByteArray hash = QSettings(written, QSettings::IniFormat).value(QLatin1String(kMasterCodeHashKey)).toString().toLatin1();
        QCOMPARE(checkMasterCode(QString::fromUtf8(code), hash), CodeCheck::Matches);
        QCOMPARE(checkMasterCode(QStringLiteral("9"), hash), CodeCheck::Differs);
    }

    // Ctrl+C (or a closed ssh session) while the program waits for the code, with the echo off:
    // the terminal gets its echo back, the program ends as the signal says, and nothing is written.
    void aSignalLeavesTheTerminalAsItWas_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("a hang-up") << int(SIGHUP);
        QTest::newRow("kill") << int(SIGTERM);
    }
    void aSignalLeavesTheTerminalAsItWas()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TerminalRun run({QStringLiteral("--set-master-code")}, consoleEnvironment(dir));
        QVERIFY(run.started());
        QVERIFY(run.echoAtStart());
        QVERIFY2(run.waitFor(QStringLiteral("Новый код учителя: ").toUtf8()), run.shown.constData());
        QVERIFY(run.type(QByteArrayLiteral("4711-abc\n")));
        QVERIFY2(run.waitFor(QStringLiteral("Тот же код ещё раз: ").toUtf8()), run.shown.constData());
        QVERIFY(!run.echoOn());
        QCOMPARE(::kill(run.child(), signal), 0);
        QCOMPARE(run.finish(), 128 + signal);
        QVERIFY(run.echoOn());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("config/Lucheved/Lucheved.conf"))));
    }
};

QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
