// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programscale.h"

#include "model/managedsettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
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
// The choice the screens are scaled for, and whether each screen gets a fit of its own.
ScaleChoice s_applied;
bool s_perScreen = false;
// The desktop's own factor of each screen this program gave a factor of its own, by screen name:
// the toolkit takes that factor in place of the desktop's.
QHash<QString, qreal> s_screenDesktop;

const QScreen *orPrimary(const QScreen *screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

QString percentText(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

// A screen other than the one the menu opened on may scale differently (a projector beside a
// laptop, a desktop at 200 % beside one at 100 %): the toolkit's factor on it is set so that a
// window moved there shows at the step that fits that screen (fit), or at the chosen step lowered
// to what fits there. Set before a window reaches the screen, so the move repaints at the new ratio.
void scaleOtherScreen(QScreen *screen)
{
    if (!s_perScreen || !screen || screen == QGuiApplication::primaryScreen())
        return;
    s_screenDesktop.insert(screen->name(), desktopFactor(screen));
    const qreal total = scaleWithin(s_applied, fitScaleForScreen(screen)) / 100.0;
    qreal given = total / s_given;
    for (int tries = 0; tries < 2; ++tries) {
        // A factor of exactly 1 the toolkit would take for none and use the desktop's again.
        if (qFuzzyCompare(given, 1.0))
            given = 1.0 + 1e-9;
        QHighDpiScaling::setScreenFactor(screen, given);
        // A platform with a ratio of its own (a desktop whose windows scale themselves) adds it.
        if (qFuzzyCompare(screen->devicePixelRatio(), total))
            break;
        given *= total / screen->devicePixelRatio();
    }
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
    if (!screen)
        return 1.0;
    const auto own = s_screenDesktop.constFind(screen->name());
    return own != s_screenDesktop.cend() ? *own : screen->devicePixelRatio() / s_given;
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
    s_applied = boundByScreen ? choice : ScaleChoice{false, percent};
    s_perScreen = boundByScreen;
    for (QScreen *other : QGuiApplication::screens())
        scaleOtherScreen(other);
    static bool watching = false;
    if (!watching) {
        watching = true;
        QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, &scaleOtherScreen);
    }
}

int currentScalePercent()
{
    if (s_current)
        return *s_current;
    // Not decided by this program (a test, a tool): what the screen shows.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->devicePixelRatio() * 100)) : kSmallestScale;
}

int scalePercentOn(const QScreen *screen)
{
    if (!screen || !s_screenDesktop.contains(screen->name()))
        return currentScalePercent();
    return int(std::lround(screen->devicePixelRatio() * 100));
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
