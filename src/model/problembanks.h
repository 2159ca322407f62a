// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The problem banks of the three problem sets: for each of two variants six problems (five regular
// ones and the extra problem), each a text shown to the pupil and the answer text the typed answer
// is judged against, and the two texts of the constants label. The banks are
// fixed data, the same for every attempt of a run.

#include <QString>

#include <optional>

namespace lucheved {

struct ProblemBank
{
    // [v - 1][k - 1] for variant v = 1, 2 and problem k = 1 … 6.
    const char16_t *problemText[2][6];
    const char16_t *answer[2][6];
    const char16_t *firstConstantsText;   // the first, third, fifth … click on the constants label
    const char16_t *secondConstantsText;  // the second, fourth … click
    const char16_t *designCaptionText;    // the constants label's caption in the window design
    const char16_t *loadCaptionText;      // set at load; empty: the design caption stays

    // Problem text and answer k of variant v; empty outside 1 … 2 and 1 … 6.
    QString problem(int v, int k) const;
    QString answerOf(int v, int k) const;
    QString firstConstants() const;
    QString secondConstants() const;
    QString designCaption() const;
    QString loadCaption() const;
};

// Wave optics (Form4), quantum physics (Form13), refraction of light (Form14).
const ProblemBank &waveOpticsBank();
const ProblemBank &quantumPhysicsBank();
const ProblemBank &refractionBank();

// A typed answer is judged as a teacher reads it: blanks around it do not count and a run of blanks
// inside it is one blank; word by word, two plain decimals are right when their values are equal,
// with a point or a comma ("0,450" is "0.45", "1.5" is not "1.49"); other words ignore case and
// read ё as е, and in a word with a digit the Latin E of a power of ten is the Cyrillic Е.
// Nothing else is loosened: no tolerance, no missing or extra word.
bool isRightAnswer(const QString &typed, const QString &expected);

// A plain decimal number as a pupil types it: digits with at most one decimal point or comma and a
// minus in front ("0.45", "0,450", "-3", ".5"); its value, or nothing for any other text.
std::optional<double> plainDecimal(const QString &word);

// One word of an answer as a teacher reads it: case and ё do not count; in a word with a digit (a
// power of ten such as "7*Е-36") the Latin e is the Cyrillic е it looks like.
QString teacherWord(const QString &word);

} // namespace lucheved
