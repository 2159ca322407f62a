// The program's text options where there is no screen: a teacher checks the installed version over
// ssh or in a console, and CI checks it on a machine without a display. --help and --version must
// print and end normally there, while a real start is never sent to an invisible platform.

#include "shell/application.h"
#include "services/platform.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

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
};

QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
