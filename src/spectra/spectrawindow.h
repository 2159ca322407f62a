// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form5, the spectra window "Спектры": emission and absorption spectra of ten gases redrawn in a
// cycle with an adjustable slit, the read-out of a clicked line, and the exercise of recognising
// the gases of a random mixture. It serves the demonstration (opened from the menu) and lab work 7
// (opened from the research window); the caption of Label5 says which.

#include "shell/formwindow.h"
#include "gaslines.h"

#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

class BenchSpectra;

namespace lucheved {

class DrawingSurface;

// The module state of the spectra window. The window keeps it private; tests read it through
// SpectraWindow::state() and change it through the window's controls.
struct SpectraState
{
    GasLineState lines;              // lineCount, lineWavelength, lineColor, slitWidth, mixtureMode
    bool running = false;
    bool started = false;
    bool clearToggle = false;
    int pickedWavelength = 0;
    double pickedColor = 0;
    float mixtureNumber = 0;
    QString colorName;
    QString labHint, pickHint, demoHint, mixtureHint, mixtureAnswer;
    // The clicked points since the last reset; grows as the pupil clicks, with no fixed limit.
    std::vector<PickMark> picks;
};

class SpectraWindow : public FormWindow, private SpectraState
{
    Q_OBJECT
public:
    SpectraWindow();

    static const QString demoMode;   // "Демонстрация спектров"
    static const QString labMode;    // "Лабораторная работа №7"

    const SpectraState &state() const { return *this; }
    int pickCount() const { return int(picks.size()); }
    // How many loops of this window are running now.
    int runningLoops() const;
    bool isLabMode() const;
    bool isDemoMode() const;

    // One cycle's drawing before its wait (steps up to the unticking of the exercise) and after it
    // (the clearing of a running demonstration), as the loop runs them; public for the tests that
    // compare one cycle's picture, with the drawing mode of the exercise set by setMixtureMode.
    void cycleBeforeWait();
    void cycleAfterWait();
    void setMixtureMode(bool exercise) { lines.mixtureMode = exercise; }
    // Ticks the boxes of a mixture and sets mixtureAnswer.
    void tickMixture(int number);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The benchmark times whole cycles of a running demonstration.
    friend class ::BenchSpectra;

    // Handlers.
    void checkClick(QCheckBox *box);                // the gas boxes "H", "He", "Na", "Ne", "Hg", "Ar", "Ca", "Mg", "Kr"
    // The gas-mixture exercise is on: the pupil is still to recognise its gases.
    bool exerciseRunning() const;
    void check4Click(bool ticked);                  // "Смесь газов" (the box Check4)
    void command1Click();                           // "Смесь газов" (the button): the exercise
    void command2Click();                           // "Очистить" / "Ещё раз"
    void command3Click();                           // "Пуск" / "Стоп"
    void hScroll1Change(int value);                 // the slit width scroll bar HScroll1
    void picture1MouseDown(double x, double y);     // the spectrum picture Picture1: read a line

    // The cycle of the demonstration (Cycle) or of the exercise (Exercise): runs while `running`
    // is true, then runs afterwards (not when the program quits).
    enum class LoopKind { Cycle, Exercise };
    void runSpectra(LoopKind kind, std::function<void()> afterwards = {});

    void showSlitWidth();
    void layoutControls();
    QCheckBox *box(const char *name) const;

    DrawingSurface *picture1 = nullptr;
    QLabel *label1 = nullptr, *label2 = nullptr, *label3 = nullptr, *label4 = nullptr, *label5 = nullptr;
    QPushButton *command2 = nullptr, *command3 = nullptr;
    QScrollBar *hScroll1 = nullptr;
};

} // namespace lucheved
