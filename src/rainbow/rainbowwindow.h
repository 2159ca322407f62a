// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form12, "Радуга": the order of the seven rainbow colours taught by a sentence whose word
// initials are the initials of the colour names. Once a second the next word is written, its
// initial in the colour and the rest in black, with a bar of that colour beside it; after the
// seventh word the text area is wiped and the sentence starts again.

#include "shell/formwindow.h"
#include "drawing/qtcolor.h"

class QTimer;

namespace lucheved {

class DrawingSurface;

class RainbowWindow : public FormWindow
{
    Q_OBJECT
public:
    RainbowWindow();

    // One tick of Timer1 (once a second while running): the next word and bar, or the wipe.
    void timer1Timer();

protected:
    // The drawing covers the whole client area, also of a window made larger.
    void resizeEvent(QResizeEvent *event) override;

private:
    void command1Click();   // "Радуга1"
    void command3Click();   // "Радуга2"
    void command2Click();   // "Очистка"
    void backgroundClick();

    // Starts the chosen sentence from its first word on a cleared window.
    void start(bool second);

    // Module state.
    int rainbowStep = 0;          // 0: nothing written in this cycle yet; 1 … 7: words written
    bool secondMnemonic = false;  // false: "Радуга1", true: "Радуга2"

    DrawingSurface *surface = nullptr;  // the client area
    QTimer *timer1 = nullptr;
};

} // namespace lucheved
