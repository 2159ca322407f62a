// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form3, the menu window "Спектры": every section as a button, the slide show of thirteen pictures
// on radiation and spectra, the colour and wavelength read-out of a continuous spectrum, the
// film-and-slides help with the file-open dialog, and the only "Выход".

#include "shell/formwindow.h"

#include <QDate>

namespace lucheved {

class MenuWindow : public FormWindow
{
    Q_OBJECT
public:
    MenuWindow();

    // Module state.
    QString filmHelp1, filmHelp2, filmHelp3, filmHelp4;
    qint16 slideNumber = 0;
    double pickedColor = 0;

    static QString descriptionText();

    void command1Click();
    void command2Click();
    void command3Click();
    void problemSetClick(const QString &window);
    void command5Click();
    void command6Click();
    void command7Click();
    void command8Click();
    void hScroll1Change(int value);
    void picture1MouseDown(Qt::MouseButton button, double x, double y);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutControls();

    // The lock of the problem sets, overwritten at every try.
    struct LockState
    {
        QDate today;
        int weekday = 0;         // Monday 1 … Sunday 7
        QString dayName;
        QString firstAnswer;
        QString secondAnswer;
    } lock;
};

} // namespace lucheved
