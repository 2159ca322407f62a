// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form10, lab work 4 "Измерение относительного показателя преломления стекла": the pupil draws
// the circle construction on paper, measures the radius and the two legs and types them in; the
// window redraws the construction to scale, gives n = a / b with its error and keeps the trial
// for the comparison chart. "Призма" runs an endless animation of white light split by a prism;
// a press on the drawing shows the rays for a random index for the pupil to measure.

#include "shell/formwindow.h"
#include "journal/journalsheet.h"
#include "drawing/qtcolor.h"
#include "model/refraction.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace lucheved {

class DrawingSurface;

class RefractionLabWindow : public FormWindow
{
    Q_OBJECT
public:
    RefractionLabWindow();

    // What the window holds, for reading (the tests, the benchmark); it changes only through
    // the controls.
    double storedRadius() const { return radius; }
    double storedUpperLeg() const { return upperLeg; }
    double storedLowerLeg() const { return lowerLeg; }
    double shownIndex() const { return indexN; }
    const refraction::TrialTable &trialTable() const { return trials; }
    bool isPrismRunning() const { return animationRunning; }
    int prismCounter() const { return stepCounter; }
    ColorRef currentRayColour() const { return rayColor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Handlers.
    void command1Click();   // "Пуск"
    void command2Click();   // "Очистка"; "Стоп" while the prism runs, which only stops it
    void command3Click();   // "Справка"
    void command4Click();   // "Призма"
    void command5Click();   // "Сравнение результатов"
    void text1KeyDown(int key);
    void text2KeyDown(int key);
    void text3KeyDown(int key);
    void picture1MouseDown(double x, double y);
    void backgroundClick();

    // Routines.
    void radiusEntry();
    void upperLegEntry();
    void lowerLegEntry();
    void missingDataCheck();
    // Adds the trial stored in entry to this sitting's record in the class journal and writes it.
    void writeJournal(int entry);
    void runPrismAnimation();
    void showMessage(const QString &text);
    void showResult(const QString &text);
    void refuse(const QString &message);   // a message, and no result beside it

    // Module state.
    double radius = 0;
    double upperLeg = 0;
    double lowerLeg = 0;
    double upperY = 0;
    double lowerY = 0;
    double indexN = 0;
    double relError = 0;
    refraction::TrialTable trials;
    bool constructionDone = false;
    bool animationRunning = false;
    int stepCounter = 0;
    ColorRef rayColor = 0;
    double delayFactor = 1;
    // This sitting's record in the class journal: every check or trial so far.
    JournalSheet journalSheet{this};
    QList<JournalItem> journalItems;

    DrawingSurface *picture1 = nullptr;
    DrawingSurface *picture2 = nullptr;
    QLineEdit *text1 = nullptr, *text2 = nullptr, *text3 = nullptr;
    QPlainTextEdit *text4 = nullptr;
    QLabel *label6 = nullptr;
    QPushButton *command2 = nullptr;
    QScrollBar *hScroll1 = nullptr;
};

} // namespace lucheved
