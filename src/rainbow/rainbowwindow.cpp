// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rainbowwindow.h"

#include "services/platform.h"
#include "shell/windowregistry.h"
#include "drawing/drawingsurface.h"
#include "model/rainbowmnemonics.h"
#include "model/windownames.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

namespace lucheved {

namespace {

using K = ControlKind;

constexpr int kWidth = 455;
constexpr int kHeight = 457;
constexpr int kTickMs = 1000;
constexpr double kTextPoints = 14;

const ControlSpec kControls[] = {
    {"ClientArea", K::Picture, nullptr, 0, 0, kWidth, kHeight},
    {"Command1", K::Button, u"Радуга1", 144, 312, 145, 33, 13.5},
    {"Command3", K::Button, u"Радуга2", 144, 360, 145, 33, 13.5},
    {"Command2", K::Button, u"Очистка", 144, 408, 145, 33, 13.5},
};

// The desktop's colour behind documents, as a workspace of windows shows it (the style's dark
// shade of the window colour: (159, 159, 159) under the program's style).
ColorRef workspaceColour()
{
    return fromQColor(QApplication::palette().color(QPalette::Dark));
}

} // namespace

RainbowWindow::RainbowWindow()
    : FormWindow(windows::rainbow, kWidth, kHeight)
{
    buildControls(this, kControls);
    surface = control<DrawingSurface>("ClientArea");
    // The client area is the drawing: a click on it is a click on the window's background.
    surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    surface->lower();
    surface->setScale(0, 0, kWidth, kHeight);
    surface->setBackColour(workspaceColour());
    setBackgroundColour(this, workspaceColour());

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(kTickMs);
    connect(timer1, &QTimer::timeout, this, &RainbowWindow::timer1Timer);

    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &RainbowWindow::command1Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &RainbowWindow::command3Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &RainbowWindow::command2Click);
    connect(this, &FormWindow::backgroundClicked, this, &RainbowWindow::backgroundClick);

    // Loading.
    rainbowStep = 0;
    timer1->stop();
    secondMnemonic = false;
    surface->setFontSize(kTextPoints);
    surface->setPosition(100, 40);
}

void RainbowWindow::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    if (!surface)
        return;
    // What is drawn stays where it is; new room shows the background.
    surface->setGeometry(rect());
    surface->setScale(0, 0, width(), height());
}

void RainbowWindow::start(bool second)
{
    rainbowStep = 0;
    secondMnemonic = second;
    surface->clear();
    timer1->start();
}

void RainbowWindow::command1Click()
{
    start(false);
}

void RainbowWindow::command3Click()
{
    start(true);
}

void RainbowWindow::command2Click()
{
    surface->clear();
    rainbowStep = 0;
    timer1->stop();
}

void RainbowWindow::backgroundClick()
{
    // Hidden, the window goes on ticking; shown again, it continues the cycle.
    WindowRegistry::get().hide(objectName());
}

void RainbowWindow::timer1Timer()
{
    if (Platform::quitting()) {
        timer1->stop();
        return;
    }
    rainbowStep = rainbowStep + 1;
    const QPoint at = rainbow::wordPosition(rainbowStep);
    surface->setPosition(at.x(), at.y());
    if (rainbowStep <= rainbow::kStepCount) {
        const rainbow::Step &step = rainbow::step(rainbowStep);
        const rainbow::Word &word = rainbow::word(rainbowStep, secondMnemonic);
        surface->setForeColour(step.colour);
        surface->printText({word.first}, false);
        surface->setForeColour(colours::Black);
        surface->printText({word.rest}, true);
        const QRect bar = rainbow::barRect(rainbowStep);
        surface->plot(bar.left(), bar.top(), step.colour);
        surface->line(0, 0, bar.width() - 1, bar.height() - 1, true, step.colour, true);
        return;
    }
    // The eighth tick: the words and the left halves of the bars go; the right halves stay
    // until the next cycle paints over them.
    rainbowStep = 0;
    const QRect wipe = rainbow::wipeRect();
    surface->plot(wipe.left(), wipe.top(), surface->backColour());
    surface->line(0, 0, wipe.width() - 1, wipe.height() - 1, true, surface->backColour(), true);
}

} // namespace lucheved
