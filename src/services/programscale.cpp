#include "programscale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

// The toolkit's own scale factor is otherwise read from the environment only while it starts;
// this sets it afterwards, when the screen's size is known and no window exists yet.
#include <QtGui/private/qhighdpiscaling_p.h>

#include <cmath>

namespace lucheved {

namespace {

const QString kKey = QStringLiteral("view/scale");
int s_current = kSmallestScale;
ScaleChoice s_started;

} // namespace

ScaleChoice scaleSetting()
{
    const QVariant value = QSettings().value(kKey);
    if (!value.isValid())
        return ScaleChoice{};
    return parseScaleChoice(value.toString()).value_or(ScaleChoice{});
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

int fitScaleForScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kSmallestScale;
    // The available area in the screen's own pixels: undo any factor already applied.
    const qreal applied = QHighDpiScaling::factor(screen);
    const QSize available = (QSizeF(screen->availableGeometry().size()) * applied).toSize();
    return fitScale(available);
}

void applyProgramScale(const std::optional<ScaleChoice> &commandLine)
{
    const bool settingStored = QSettings().contains(kKey);
    const ScaleChoice choice = commandLine ? *commandLine : scaleSetting();
    s_started = choice;
    const bool environmentFixes = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    if (choice.fit && environmentFixes && !commandLine && !settingStored) {
        // Someone set the toolkit's factor for this run; it stands.
        const QScreen *screen = QGuiApplication::primaryScreen();
        s_current = screen ? int(std::lround(QHighDpiScaling::factor(screen) * 100)) : kSmallestScale;
        return;
    }
    const int percent = choice.fit ? fitScaleForScreen() : choice.percent;
    QHighDpiScaling::setGlobalFactor(percent / 100.0);
    s_current = percent;
}

int currentScalePercent()
{
    return s_current;
}

ScaleChoice startedScaleChoice()
{
    return s_started;
}

} // namespace lucheved
