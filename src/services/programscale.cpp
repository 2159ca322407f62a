#include "programscale.h"

#include "model/managedsettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

// The toolkit's own scale factor is otherwise read from the environment only while it starts;
// this sets it afterwards, when the screen's size is known and no window exists yet.
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lucheved {

namespace {

const QString kKey = QStringLiteral("view/scale");
std::optional<int> s_current;   // decided at start
ScaleChoice s_started;
QString s_note;
// The factor this program gave the toolkit (1 until it gives one; QT_SCALE_FACTOR's when that stands).
qreal s_given = 1.0;

const QScreen *orPrimary(const QScreen *screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

QString percentText(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

} // namespace

ScaleChoice scaleSetting()
{
    const QVariant value = settingValue(kKey);
    if (!value.isValid())
        return ScaleChoice{};
    const QString text = value.toString();
    const std::optional<ScaleChoice> choice = parseScaleChoice(text);
    if (!choice)
        qWarning("%s", qPrintable(QStringLiteral("view/scale=") + text
                                  + QStringLiteral(" — не масштаб (fit или от 100 до 300 с шагом 25): окна по размеру экрана.")));
    return choice.value_or(ScaleChoice{});
}

bool scaleSetForEveryAccount()
{
    return setForEveryAccount(kKey);
}

bool setScaleSetting(const ScaleChoice &choice)
{
    QSettings settings;
    // The account's own file, or a place for it, this account may write (a file made read-only, a
    // folder in its way). The settings' status is no help here: it can report AccessError also
    // after a write that went well.
    if (!settings.isWritable())
        return false;
    settings.setValue(kKey, scaleChoiceText(choice));
    settings.sync();
    return QFileInfo(settings.fileName()).isFile();
}

QString scaleSettingFile()
{
    return QSettings().fileName();
}

qreal desktopFactor(const QScreen *screen)
{
    screen = orPrimary(screen);
    return screen ? screen->devicePixelRatio() / s_given : 1.0;
}

int fitScaleForScreen(const QScreen *screen)
{
    screen = orPrimary(screen);
    if (!screen)
        return kSmallestScale;
    // The available area in the screen's device pixels: undo every factor, the desktop's too.
    const QSize available = (QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio()).toSize();
    // The desktop draws title bars and borders at its own scale.
    const QSize frame = (QSizeF(windowFrameAllowance()) * desktopFactor(screen)).toSize();
    return fitScale(available, largestWindowDesignSize(), frame);
}

void applyProgramScale(const std::optional<ScaleChoice> &commandLine, bool boundByScreen)
{
    const bool settingStored = settingPresent(kKey);
    const ScaleChoice choice = commandLine ? *commandLine : scaleSetting();
    s_started = choice;
    s_note.clear();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (choice.fit && qEnvironmentVariableIsSet("QT_SCALE_FACTOR") && !commandLine && !settingStored) {
        // Someone set the toolkit's factor for this run; it stands, times the desktop's.
        bool ok = false;
        const qreal given = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        s_given = ok && given > 0 ? given : 1.0;
        s_current = screen ? int(std::lround(screen->devicePixelRatio() * 100)) : kSmallestScale;
        return;
    }
    // The desktop's factor alone, then the program's on top of it.
    QHighDpiScaling::setGlobalFactor(1.0);
    s_given = 1.0;
    const int fit = fitScaleForScreen(screen);
    const int percent = boundByScreen ? scaleWithin(choice, fit) : (choice.fit ? fit : std::min(choice.percent, kLargestScale));
    if (!choice.fit && percent != choice.percent) {
        s_note = QStringLiteral("Масштаб ") + percentText(choice.percent) + QStringLiteral(" не помещается на экране: окна в масштабе ")
                 + percentText(percent) + QLatin1Char('.');
        std::fputs(qPrintable(QStringLiteral("lucheved: ") + s_note + QLatin1Char('\n')), stderr);
    }
    s_given = percent / 100.0 / desktopFactor(screen);
    QHighDpiScaling::setGlobalFactor(s_given);
    s_current = percent;
}

int currentScalePercent()
{
    if (s_current)
        return *s_current;
    // Not decided by this program (a test, a tool): what the screen shows.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->devicePixelRatio() * 100)) : kSmallestScale;
}

ScaleChoice startedScaleChoice()
{
    return s_started;
}

QString startScaleNote()
{
    return s_note;
}

} // namespace lucheved
