#include "platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace lucheved {

namespace {
std::unique_ptr<Platform> &slot()
{
    static std::unique_ptr<Platform> platform;
    return platform;
}
bool g_quitting = false;
QList<QPointer<QEventLoop>> g_runningWaits;
} // namespace

Platform::~Platform() = default;

Platform &Platform::current()
{
    if (!slot())
        slot() = std::make_unique<SystemPlatform>();
    return *slot();
}

Platform &Platform::install(std::unique_ptr<Platform> platform)
{
    slot() = std::move(platform);
    return *slot();
}

bool Platform::quitting() { return g_quitting; }
void Platform::setQuitting(bool quitting) { g_quitting = quitting; }

bool waitWithEventLoop(int ms)
{
    if (g_quitting)
        return false;
    if (ms < 0)
        ms = 0;
    // The end is measured on a monotonic clock: midnight or a change of the clock cannot stall it.
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        const qint64 left = ms - elapsed.elapsed();
        if (left > 0)
            timer.start(int(left));
        else
            loop.quit();
    });
    g_runningWaits.append(&loop);
    timer.start(ms);
    loop.exec();
    g_runningWaits.removeAll(QPointer<QEventLoop>(&loop));
    return !g_quitting;
}

void endAllWaits()
{
    const auto waits = g_runningWaits;
    for (const QPointer<QEventLoop> &loop : waits) {
        if (loop)
            loop->exit(0);
    }
}

void useOffscreenPlatformForTextOptions(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    // The options QCommandLineParser's help and version options answer and then end the program.
    static const char *const textOptions[] = {"-h", "--help", "--help-all", "-v", "--version"};
    for (int i = 1; i < argc; ++i) {
        for (const char *option : textOptions) {
            if (qstrcmp(argv[i], option) == 0) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                return;
            }
        }
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

SystemPlatform::SystemPlatform()
    : m_engine(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{
}

QString SystemPlatform::prompt(QWidget *parent, const QString &title, const QString &text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, text, QLineEdit::Normal, QString(), &ok);
    return ok ? answer : QString();
}

QString SystemPlatform::chooseFile(QWidget *parent)
{
    // Qt's own dialog rather than the desktop's, so that it speaks Russian with the rest of the
    // program; and read-only, so that a pupil cannot rename, delete or create anything through it.
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOptions(QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void SystemPlatform::openWithDefaultApplication(const QString &path)
{
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QDate SystemPlatform::today()
{
    return QDate::currentDate();
}

double SystemPlatform::random()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

bool SystemPlatform::wait(int ms)
{
    return waitWithEventLoop(ms);
}

} // namespace lucheved
