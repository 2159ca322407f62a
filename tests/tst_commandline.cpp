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
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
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

// What came out of `fd` until `wanted` (or, when empty, the end) appeared; 60 s at most, a deadline
// against a hang.
QByteArray readUntil(int fd, const QByteArray &wanted)
{
    QByteArray seen;
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + 60'000;
    while (wanted.isEmpty() || !seen.contains(wanted)) {
        const qint64 left = deadline - QDateTime::currentMSecsSinceEpoch();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            break;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break; // the program has ended: its terminal is gone
        seen.append(buffer, n);
    }
    return seen;
}

// Runs the program at a terminal of its own (a pseudo-terminal, as a console or ssh gives), types
// each line after the prompt before it has appeared, and returns what the terminal showed and the
// exit status (-1 when it did not end normally).
std::pair<QByteArray, int> runAtTerminal(const QStringList &arguments, const QProcessEnvironment &environment,
                                         const QList<std::pair<QByteArray, QByteArray>> &promptsAndLines)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return {QByteArray("no pseudo-terminal"), -1};
    const QByteArray slaveName = ::ptsname(master);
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

    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid(); // a session of its own, whose controlling terminal the pseudo-terminal becomes
        const int slave = ::open(slaveName.constData(), O_RDWR);
        if (slave < 0)
            ::_exit(126);
        ::dup2(slave, 0);
        ::dup2(slave, 1);
        ::dup2(slave, 2);
        ::close(master);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    QByteArray shown;
    for (const auto &[prompt, line] : promptsAndLines) {
        shown += readUntil(master, prompt);
        if (!shown.contains(prompt))
            break;
        if (::write(master, line.constData(), size_t(line.size())) != line.size())
            break;
    }
    shown += readUntil(master, QByteArray());
    // Its terminal has closed; the program ends within moments (60 s at most, else it hangs).
    int status = 0;
    pid_t ended = 0;
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + 60'000;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && QDateTime::currentMSecsSinceEpoch() < deadline)
        ::usleep(10'000);
    if (ended != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        status = -1;
    } else {
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(master);
    return {shown, status};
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

    // The teacher sets the code in a console with no display (over ssh, say): asked twice, nothing
    // typed is shown, and the chosen settings file gets the hash and nothing of the code. The
    // computer's file is redirected into the test's folder (LUCHEVED_SYSTEM_SETTINGS): no test
    // writes into /etc.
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
        QProcessEnvironment environment = environmentWithoutScreen();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("LUCHEVED_SYSTEM_SETTINGS"), systemFile);
        QStringList arguments{QStringLiteral("--set-master-code")};
        if (system)
            arguments << QStringLiteral("--system");
        const QByteArray code = QStringLiteral("Оптика-4711").toUtf8();
        const auto [shown, status] = runAtTerminal(arguments, environment,
            {{QStringLiteral("Новый код учителя: ").toUtf8(), code + '\n'},
             {QStringLiteral("Тот же код ещё раз: ").toUtf8(), code + '\n'}});

        QVERIFY2(status == 0, shown.constData());
        QVERIFY2(shown.contains(QStringLiteral("Тот же код ещё раз: ").toUtf8()), shown.constData());
        QVERIFY2(!shown.contains("4711") && !shown.contains(QStringLiteral("Оптика").toUtf8()), shown.constData());
        const QString written = system ? systemFile : accountFile;
        QVERIFY2(shown.contains(written.toUtf8()), shown.constData()); // it says where
        QVERIFY(!QFile::exists(system ? accountFile : systemFile));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains("4711"));
        const QByteArray hash = QSettings(written, QSettings::IniFormat).value(QLatin1String(kMasterCodeHashKey)).toString().toLatin1();
        QCOMPARE(checkMasterCode(QString::fromUtf8(code), hash), CodeCheck::Matches);
        QCOMPARE(checkMasterCode(QStringLiteral("9"), hash), CodeCheck::Differs);
    }
};

QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
