// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form1, the research window: the diffraction and interference demonstrations for a wavelength
// chosen on a scroll bar, the measurement mode with its spectrum strips and the spectrum fan of
// white light, and the doors to the lab works, the instruction and the calculator.
//
// The demonstrations and the measurement construction are loops inside their handlers: draw a
// step, wait 4 ms while the user interface stays live (any handler of any window may run there,
// also one that starts another loop, which then runs nested inside this one), erase, test
// demoRunning. "Очистка рисунка" clears demoRunning and so ends every loop at its next test.

#include "shell/formwindow.h"
#include "drawing/qtcolor.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class BenchResearch;

namespace lucheved {

class DrawingSurface;

// The module state of the research window. The window keeps it private; tests read it through
// ResearchWindow::state() and change it only through the window's controls.
struct ResearchState
{
    double wavelength = 0;          // nm, last taken from HScroll1
    double gratingPeriod = 0;       // mm, last read from Text1
    bool demoRunning = false;
    bool paused = false;
    bool pickedUpper = false, pickedLower = false, pickedPattern = false;
    ColorRef waveColour = 0;
    double labelColour = 0;         // a ColorRef held as a number
    bool spectrumShown = false;
    double rayDivisor = 0;
    double wavefrontStep = 0;
    // Measurement.
    double clickY = 0;
    double rayTarget = 0;
    double yDivisor = 0;
    ColorRef upperColour = 0, lowerColour = 0, patternColour = 0;
    int measuredWavelength = 0;
    QString colourName;             // the band of the measured wavelength (" жёлтый")
    QString textBuffer;
    double sweepFrom = 0, sweepTo = 0, sweepStep = 0;
    double sweepWavelength = 0;
};

class ResearchWindow : public FormWindow, private ResearchState
{
    Q_OBJECT
public:
    ResearchWindow();

    const ResearchState &state() const { return *this; }
    // How many loops of this window are running now (nested ones count each).
    int runningLoops() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The benchmark times single steps of the loops on a state it sets.
    friend class ::BenchResearch;

    // Handlers.
    void hScroll1Change(int value);                 // the wavelength scroll bar HScroll1
    void picture2MouseDown(double x);               // the small spectrum strip Picture2 under it
    void picture2Click();                           // Picture2
    void check1Click();                             // "Спектр" (the box)
    void command1Click();                           // "Очистка рисунка"
    void command2Click();                           // "Дифракция"
    void command3Click();                           // "Интерференция"
    void command4Click();                           // "Исследование"
    void command5Click();                           // "Стоп" / "Пуск"
    void command6Click();                           // "Спектр" (the button): the fan of white light
    void stripClick(bool upper, double x, double y); // the strips Picture3 (upper) and Picture4 (lower)
    void picture1MouseDown(double x, double y);     // the picture Picture1: a colour of the pattern
    void picture1MouseUp();                         // Picture1
    void backgroundClick();                         // the window's background
    // Launchers: the lab works, the calculator, the instruction and the help
    void command9Click();   // "Лаб. работа6"
    void command10Click();  // "Лаб. работа7"
    void command11Click();  // "Лаб. работа4" (lab4launcher.cpp)
    void command12Click();  // "Инструкция" (and a click on Label10 beside it)
    void command7Click();   // "Справка"
    void command8Click();   // "Помощь" / "Калькулятор"

    // One step of each loop without its wait, as the loops draw them.
    void drawDiffractionStep();
    void eraseDiffractionStep(double lambda);
    void drawInterferenceStep();
    void eraseInterferenceStep(double lambda);
    void drawMeasurementStep();
    void eraseMeasurementRays();

    void runMeasurement(std::function<void()> afterwards = {});
    void computeWavelength();

    enum class LoopKind { Diffraction, Interference, Measurement };

    void layoutControls();
    void startMeasurementAfterResize();
    void measurementSetUp();
    void runDemonstration(LoopKind kind, const QString &title);
    void showStrips(bool visible);
    void setCommand8Help();
    int frameDelayMs() const;
    void setSweep(double from);
    ColorRef sampleStrip(DrawingSurface *strip, double x, double y) const;

    DrawingSurface *picture1 = nullptr;
    DrawingSurface *picture2 = nullptr;
    DrawingSurface *picture3 = nullptr;
    DrawingSurface *picture4 = nullptr;
    QScrollBar *hScroll1 = nullptr;
    QCheckBox *check1 = nullptr;
    QLabel *label1 = nullptr, *label2 = nullptr, *label4 = nullptr, *label5 = nullptr;
    QLineEdit *text1 = nullptr, *text2 = nullptr, *text3 = nullptr, *text4 = nullptr;
    QPushButton *command5 = nullptr, *command6 = nullptr, *command8 = nullptr;

    // Resizes are many while the user drags a corner; the construction starts once they settle.
    QTimer m_measurementStart;
};

} // namespace lucheved
