// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form8, the picture test on spectra: five slides, each a question and four numbered spectra, one
// shown at a time and chosen with the scroll bar. The pupil ticks the numbers believed right and
// enters the answer; the window says at once "Верно!" or "Ошибка!", and once all five tests are
// answered "Результат" gives the mark (the number of right answers) and the number of errors.

#include "shell/formwindow.h"
#include "journal/journalsheet.h"

#include <array>

class QCheckBox;
class QPushButton;
class QScrollBar;

namespace lucheved {

class TextBox;

class PictureTestWindow : public FormWindow
{
    Q_OBJECT
public:
    PictureTestWindow();

protected:
    // The yellow arrows point at the scroll bar: they show and hide with it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Handlers.
    void hScroll1Change(int value);
    void checkClick();       // "1" … "4"
    void command1Click();    // "Ввод ответа"
    void command2Click();    // "Результат"
    void backgroundClick();

    // Routines.
    QWidget *testPicture(int test) const;
    // Shows the picture of the test and hides the four others.
    void showOnlyTest(int test);
    // Records the verdict of testNumber in this round; an earlier verdict of the same test is
    // replaced, not counted twice.
    void recordVerdict(bool right);
    void setText(const QString &text, ColorRef colour);

    // Module state.
    int testNumber = 1;          // the test the scroll bar shows
    int testAnsweredCount = 0;   // tests answered in this round (each test once)
    int testRightCount = 0;      // the mark
    int testErrorCount = 5;      // five minus the right answers: the errors once all five are in
    // The verdict of each test 1 … 5 in this round: 0 not answered, 1 right, -1 wrong.
    std::array<int, 6> testVerdicts{};
    // The numbers ticked for each test 1 … 5 in this round, as the journal shows them ("1, 3").
    std::array<QString, 6> testAnswers{};
    JournalSheet journalSheet{this};

    std::array<QCheckBox *, 4> checks{};
    QPushButton *command1 = nullptr, *command2 = nullptr;
    QScrollBar *hScroll1 = nullptr;
    TextBox *text1 = nullptr;
};

} // namespace lucheved
