// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form4, Form13 and Form14, the graded problem sets on wave optics, quantum physics and the
// refraction of light. One behaviour for all three: the pupil starts an attempt with a name and a
// variant (each pupil each variant twice per run), answers five problems one by one in prompt
// boxes, sees a verdict for each, has the answers checked for a mark, and with a mark below 5 may
// try an extra problem, as often as the mark stays below 5 (the record keeps every try). The
// windows differ only in their design and problem bank.

#include "shell/formwindow.h"
#include "journal/journalsheet.h"
#include "model/ownnumbers.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <utility>

class QLabel;
class QPushButton;
class QRadioButton;

namespace lucheved {

struct ProblemBank;
struct ProblemSetDesign;
class TextBox;

class ProblemSetWindow : public FormWindow
{
    Q_OBJECT
public:
    // name: "Form4", "Form13" or "Form14".
    explicit ProblemSetWindow(const QString &name);

private:
    void command1Click();          // "Начать" / "Начало"
    void optionClick(int k);       // "1" … "5"
    void command4Click();          // "Дополнительная задача"
    void command2Click();          // "Проверить"
    void command5Click();          // "Справка"
    void constantsClick();         // "Константы, кликай мышкой"
    void command3Click();          // "Выход"

    void load();
    // Text1's face at the given size and colour (a bold serif), then its text.
    void setText1Style(ColorRef colour, double points);
    // Judges typedAnswers[k] against answer k of variant v and shows the verdict in Label2.
    void judge(int k, int v);
    // Problem k of variant v as this attempt shows it, and whether typedAnswers[k] is right: the
    // pupil's own numbers and their key when the attempt has them, the bank's text and key
    // otherwise.
    QString problemText(int v, int k) const;
    bool answerIsRight(int k, int v) const;
    // Shown when a problem is asked for while no variant is chosen.
    void askToStartFirst();
    QString promptFor(const QString &text);
    // Writes the attempt into the class journal (rewritten at each answer to the extra problem
    // and at each check).
    void writeJournal(int v, int last, const QString &mark);
    // The name typed at the start: an empty one (or Cancel) is asked once more, then the attempt
    // is "без имени", as in the lab works.
    QString askPupilName();

    const ProblemSetDesign &design;
    const ProblemBank *bank = nullptr;

    // Module state.
    QString pupilName;
    QString variantChoice;         // as typed; compared as a number
    // The choices of each variant in this run, per pupil: the program stays open from pupil to
    // pupil, and the same name (folded as the own numbers fold it) is held to two of each.
    struct Starts {
        int variant1Starts = 0;    // stops at its largest value
        qint16 variant2Starts = 0; // stops at its largest value
    };
    QHash<QString, Starts> startsByPupil;
    int answeredCount = 0;
    int rightCount = 0;
    int errorCount = 0;
    QString typedAnswers[16];      // entries 1 … 15; 1 … 6 are used
    // Every answer to the extra problem in this attempt, in order, with its verdict: the check
    // counts the last, the journal keeps them all.
    QList<std::pair<QString, bool>> extraAnswers;
    bool constantsToggle = true;
    // With the teacher's setting on when the attempt began: the numbers drawn for this pupil, [k - 1].
    bool ownNumbers = false;
    std::array<DrawnProblem, 6> ownProblems;
    JournalSheet journalSheet{this, JournalSheet::Names::Given};

    TextBox *text1 = nullptr;
    QPushButton *command1 = nullptr, *command2 = nullptr, *command4 = nullptr;
    QLabel *label2 = nullptr, *variantLabel = nullptr, *constantsLabel = nullptr;
    QRadioButton *options[6] = {};  // [1] … [5]
};

} // namespace lucheved
