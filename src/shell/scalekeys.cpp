// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scalekeys.h"

#include "services/platform.h"
#include "services/programscale.h"
#include "shell/formwindow.h"
#include "shell/windowregistry.h"
#include "model/windownames.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QShortcut>
#include <QVariant>

namespace lucheved {

namespace {

// On the menu: the step the keys chose last in this run, and whether a window that is not one of
// the registry's (the teacher's view) was opened beside it.
const char *const kKeyedStep = "scaleKeyedStep";
const char *const kOpenedBeside = "openedBesideMenu";

// The arguments of this run without --scale: the new setting decides the scale of the next.
QStringList argumentsWithoutScale()
{
    QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size();) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--scale") || a == QLatin1String("-scale"))
            arguments.remove(i, qMin(qsizetype(2), arguments.size() - i));
        else if (a.startsWith(QLatin1String("--scale=")))
            arguments.remove(i);
        else
            ++i;
    }
    return arguments;
}

QString percentText(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

} // namespace

void changeScale(FormWindow *menu, int direction)
{
    // The school's choice for every account stands; a key here would only seem to change it.
    if (scaleSetForEveryAccount()) {
        menu->showNotice(QStringLiteral("Масштаб задан для всех учётных записей"));
        return;
    }
    // Only steps whose windows fit the screen the menu is on.
    const int largest = fitScaleForScreen(menu->screen());
    const QVariant keyed = menu->property(kKeyedStep);
    ScaleChoice next;
    if (direction != 0) {
        // From the scale on screen; pressed again, from the step the last press chose: twice, two steps.
        const int from = nearestScaleStep(keyed.isValid() ? keyed.toInt() : scalePercentOn(menu->screen()));
        if (direction > 0 && from >= largest) {
            menu->showNotice(largest < kLargestScale ? QStringLiteral("Больше нельзя: окна не поместятся на экране.")
                                                     : QStringLiteral("Больше нельзя: 300 % — самый крупный масштаб."));
            return;
        }
        next = ScaleChoice{false, stepScale(from, direction, largest)};
    }
    const bool stored = setScaleSetting(next);
    const int percent = scaleWithin(next, largest);
    menu->setProperty(kKeyedStep, percent);
    const QString what = next.fit ? QStringLiteral("Масштаб по размеру экрана: ") + percentText(percent)
                                  : QStringLiteral("Масштаб ") + percentText(percent);
    // Not kept, the next start would not show it: no restart is offered for it.
    if (!stored) {
        menu->showNotice(what + QStringLiteral(" — не сохранён: нет права записи в ")
                         + QDir::toNativeSeparators(scaleSettingFile()) + QLatin1Char('.'));
        return;
    }
    if (percent == scalePercentOn(menu->screen())) {
        menu->showNotice(what + QStringLiteral(" — как сейчас."));
        return;
    }
    menu->showNotice(what + QStringLiteral(" — со следующего запуска программы."));
    // A restart closes every window: offered only while no pupil's work or teacher's view can be lost.
    if (WindowRegistry::get().createdWindows() != QStringList{windows::menu} || menu->property(kOpenedBeside).toBool())
        return;
    if (Platform::current().confirm(menu, QStringLiteral("Масштаб"),
                                    QStringLiteral("Запустить программу заново сейчас, в масштабе ") + percentText(percent)
                                        + QStringLiteral("?"))) {
        Platform::current().startAnew(argumentsWithoutScale());
        WindowRegistry::get().quit();
    }
}

void noteOpenedBesideMenu(QWidget *menu)
{
    menu->setProperty(kOpenedBeside, true);
}

void installScaleKeys(FormWindow *menu)
{
    const struct {
        QKeyCombination key;
        int direction;
    } keys[] = {
        {Qt::CTRL | Qt::Key_Plus, 1},
        {Qt::CTRL | Qt::Key_Equal, 1},   // the key of "+" without Shift
        {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus), 1},
        {Qt::CTRL | Qt::Key_Minus, -1},
        {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus), -1},
        {Qt::CTRL | Qt::Key_0, 0},
        {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0), 0},
    };
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), menu);
        shortcut->setContext(Qt::WindowShortcut);
        const int direction = k.direction;
        QObject::connect(shortcut, &QShortcut::activated, menu, [menu, direction] { changeScale(menu, direction); });
    }
}

} // namespace lucheved
