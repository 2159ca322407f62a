// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two rainbow sentences whose word initials are the initials of the seven colour names
// (красный, оранжевый, жёлтый, зелёный, голубой, синий, фиолетовый), the colours themselves, and
// where the rainbow window writes each word and draws each bar.

#include "colorref.h"

#include <QRect>
#include <QString>

#include <array>

namespace lucheved::rainbow {

constexpr int kStepCount = 7;        // seven colours; the eighth tick of a cycle wipes
constexpr int kCycleLength = 8;

struct Word
{
    QString first;   // the initial, written in the colour
    QString rest;    // the rest of the word, written in black
};

struct Step
{
    ColorRef colour;
    Word first;      // the word of the first sentence ("Радуга1")
    Word second;     // the word of the second sentence ("Радуга2")
};

// Steps 1 … 7 of the cycle; a number outside gives step 1.
const Step &step(int s);
// The word of step s in the chosen sentence.
const Word &word(int s, bool secondSentence);
// The whole sentence, words separated by blanks.
QString sentence(bool secondSentence);

// Where step s writes its word: the upper-left corner of the text, x 100, y 20 s.
QPoint wordPosition(int s);
// The bar of step s, both corners included: from (200, 20 s + 5) to (400, 20 s + 25).
QRect barRect(int s);
// What the eighth tick paints over in the background colour: the words and the left halves of
// the bars, from (100, 5) to (300, 165), both corners included.
QRect wipeRect();

} // namespace lucheved::rainbow
