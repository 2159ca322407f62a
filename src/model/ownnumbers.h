// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each pupil's own numbers. With the teacher's setting problemSets/ownNumbers on, every problem of
// the chosen variant that has a template is shown with numbers drawn for this pupil, and judged
// against the key computed from them. The numbers follow from the problem set, the variant, the
// pupil's name as typed at the start (letter case, ё/е and blanks do not count) and the date: the
// same pupil gets the same numbers again all day, a restart changes nothing, and a teacher who
// types the name gets them too.

#include "problemtemplates.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace lucheved {

// The settings key of the teacher's switch (off unless set to true, 1, yes or on).
inline constexpr const char *kOwnNumbersKey = "problemSets/ownNumbers";
// Read from the settings at every start of an attempt, so no restart is needed.
bool ownNumbersOn();

// The name as it counts for the numbers: lower case, ё as е, blanks at the ends dropped and every
// run of blanks inside one blank ("  Иванов   Пётр " is "иванов петр").
QString foldedPupilName(const QString &typed);

// One problem as this pupil sees it.
struct DrawnProblem
{
    bool own = false;       // false: the problem as the bank has it (no template), judged as always
    QString text;           // the text shown
    QStringList printed;    // the numbers as the text prints them, in their order in the text
    QList<double> values;   // the same numbers as values
    QStringList quantities; // what each number is ("разность хода")
    QStringList units;      // its unit as the text writes it
    ProblemKey key;         // the key computed from them (own only)
    QString keyText;        // the key as the journal shows it

    // "разность хода = 2,25 мкм", one for each number, for the journal.
    QStringList numbersForJournal() const;
};

// The numbers of problem k (1 … 6) of variant v of the set ("Form4", "Form13", "Form14") for this
// pupil on this date. A problem without a template comes back with own == false and its bank text.
DrawnProblem drawProblem(const QString &set, int variant, int problem, const QString &pupil, const QDate &date);
std::array<DrawnProblem, 6> drawVariant(const QString &set, int variant, const QString &pupil, const QDate &date);

// One draw of a template from a given seed (tests draw many). Falls back to the original numbers
// in the improbable case that no fitting set turns up.
DrawnProblem drawTemplate(const ProblemTemplate &t, quint64 seed);

// The seed of one problem: a hash of the set, variant, problem, folded name and ISO date.
quint64 problemSeed(const QString &set, int variant, int problem, const QString &pupil, const QDate &date);

// Judging a typed answer against a computed key, word by word as the teacher's rules of the banks
// read answers (blanks around do not count, comma or point, case and ё in words): a number is
// right when, rounded to the precision asked, it is the key or within the key's tolerance — of the
// key, or of any value between it and the one another right method gives (the lab's exact angle).
bool isRightOwnAnswer(const QString &typed, const ProblemKey &key);

} // namespace lucheved
