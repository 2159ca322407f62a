#pragma once
// Form5, the spectra window "Спектры": emission and absorption spectra of ten gases redrawn in a
// cycle with an adjustable slit, the read-out of a clicked line, and the exercise of recognising
// the gases of a random mixture. It serves the demonstration (opened from the menu) and lab work 7
// (opened from the research window); the caption of Label5 says which.

#include "app/formwindow.h"
#include "gaslines.h"

#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace lucheved {

class DrawingSurface;

class SpectraWindow : public FormWindow
{
    Q_OBJECT
public:
    SpectraWindow();

    static const QString demoMode;   // "Демонстрация спектров"
    static const QString labMode;    // "Лабораторная работа №7"

    // Module state.
    GasLineState lines;              // lineCount, lineWavelength, lineColor, slitWidth, mixtureMode
    bool running = false;
    double cycleDelay = 1;
    bool started = false;
    bool clearToggle = false;
    int pickedWavelength = 0;
    double pickedColor = 0;
    float mixtureNumber = 0;
    QString colorName;
    QString labHint, pickHint, demoHint, mixtureHint, mixtureAnswer;
    // The clicked points since the last reset; grows as the pupil clicks, with no fixed limit.
    std::vector<PickMark> picks;
    int pickCount() const { return int(picks.size()); }

    // Handlers.
    void checkClick(QCheckBox *box);
    void check4Click(bool ticked);
    void command1Click();
    void command2Click();
    void command3Click();
    void hScroll1Change(int value);
    void picture1MouseDown(double x, double y);

    // The cycle of the demonstration (Cycle) or of the exercise (Exercise): runs while `running`
    // is true, then runs afterwards (not when the program quits).
    enum class LoopKind { Cycle, Exercise };
    void RunSpectra(LoopKind kind, std::function<void()> afterwards = {});
    // How many loops of this window are running now.
    int runningLoops() const;
    // One cycle's drawing before its wait (steps up to the unticking of the exercise) and after it
    // (the clearing of a running demonstration); public for the benchmark.
    void cycleBeforeWait();
    void cycleAfterWait();
    // Ticks the boxes of a mixture and sets mixtureAnswer.
    void tickMixture(int number);

    bool isLabMode() const;
    bool isDemoMode() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showSlitWidth();
    void layoutControls();
    QCheckBox *box(const char *name) const;

    DrawingSurface *picture1 = nullptr;
    QLabel *label1 = nullptr, *label2 = nullptr, *label3 = nullptr, *label4 = nullptr, *label5 = nullptr;
    QPushButton *command2 = nullptr, *command3 = nullptr;
    QScrollBar *hScroll1 = nullptr;
};

} // namespace lucheved
