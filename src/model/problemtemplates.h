// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each pupil's own numbers: every problem of the three problem sets whose answer follows from the
// numbers in its text is also a template — the same text with its numbers left open, the range
// and printed form of each number, and the physics that gives the key from them. Drawn numbers
// keep the wording, units and decimal separator of the original text; the key is computed from
// the numbers the pupil sees, with the constants the set shows (h = 6.63·10⁻³⁴ J·s,
// c = 3·10⁸ m/s, e = 1.6·10⁻¹⁹ C, mₑ = 9.1·10⁻³¹ kg, n(water) = 1.33, n(glass) = 1.6).

#include <QList>
#include <QString>

#include <optional>

namespace lucheved {

// The Russian word after a whole number changes with it: 1 градус, 2 градуса, 5 градусов. A slot
// whose text goes on with such a word draws only numbers that take the same form, so the wording
// stays right as it stands; where the text writes "градус{g1}" the word follows the number instead.
enum class NounForm { Any, One, Few, Many };
NounForm nounFormOf(long long whole);
// The form a printed number asks of the word after it: "42" Few, "45" Many, "42,5" and "33,0"
// Few (a decimal fraction always takes "градуса").
NounForm nounFormOf(const QString &printed);
// "градус", "градуса" or "градусов", as the printed number before it asks.
QString degreesWord(const QString &printed);

// One number of a problem text. Values are whole counts of the last printed digit ("2,25" is 225
// hundredths), so a drawn number is printed exactly, with as many digits as the original.
// A drawn number may carry more digits than the original where the original's digits leave too
// few different answers (the index of diamond, 2.42 in the bank, drawn as 2.4183).
struct NumberSlot
{
    const char16_t *quantity;   // what it is, as the teacher's view names it: "разность хода"
    const char16_t *unit;       // its unit as the text writes it ("" when the text writes none)
    const char16_t *original;   // as the original text prints it: "2,25"
    int low, high, step;        // the range in counts of the last digit, and the step between draws
    int decimals;               // digits after the separator of a drawn number
    NounForm form = NounForm::Any;

    char16_t separator() const; // ',' or '.', as the original prints it (',' when it has none)
    double value(int count) const;
    QString printed(int count) const;
    int originalCount() const;  // the original number in counts of this slot's last digit
};

// One part of an answer key. A number is judged at the precision the text asks; a word (a colour)
// as a teacher reads it; a mass written "7*Е-36" by its whole number before the power.
struct KeyPart
{
    enum class Kind { Number, Word, Power };
    Kind kind = Kind::Number;
    double exact = 0;       // the unrounded value the physics gives (Power: the number before 10^exponent)
    int decimals = 0;       // the precision asked: 2 is "с точностью до сотых"
    bool given = false;     // the answer is one of the given numbers, or 0/1: it has to be met exactly
    int exponent = 0;       // Power: the power of ten, −36 in "7*Е-36"
    QString word;           // Word: " зелёный" without its blank, "зелёный"
    // Another exact value a right method gives (the lab's grating read with the exact angle beside
    // its small-angle form): every answer from the one to the other, rounded, is right as well.
    std::optional<double> also;

    // The key at the asked precision, rounded half away from zero as a pupil rounds.
    double rounded() const;
    // Units of the last digit a right answer may differ by: one for rounding on the way, when the
    // key has at least two significant digits at that precision (one more unit of a one-digit key
    // would be 10 % off or more), none for a given number.
    int tolerance() const;
    QString text() const;   // "0.45", "зелёный", "7*Е-36": the point as separator, as the banks write keys
    // The exact value (and the other one, if any) lies at least margin of the last asked unit away
    // from a rounding boundary, so a pupil who rounds on the way still lands on the key's side.
    bool clearOfRounding(double margin) const;
};

struct ProblemKey
{
    QList<KeyPart> parts;
    // False where the numbers give a right key but make no problem to draw for a pupil (a colour
    // word on which the lab's bands and the school table disagree): the bank's own numbers may.
    bool drawable = true;
    QString text() const;   // parts joined by one blank: "550 зелёный", "965 7*Е-36"
    bool clearOfRounding(double margin) const;   // every numeric part, given numbers aside
};

struct ProblemTemplate
{
    const char *set;        // the set's window: windows::waveOpticsProblems, …
    int variant;            // 1, 2
    int problem;            // 1 … 6
    // The original text with {1} … {4} where the numbers stand, "градус{g1}" where the word agrees
    // with number 1, and {r} where the text says how to round.
    const char16_t *text;
    QList<NumberSlot> numbers;
    // The key from the numbers as shown (values[i] belongs to {i + 1}); nothing when these numbers
    // do not make a problem worth setting (no total internal reflection, a wavelength out of the
    // visible range, a key too small to read at the asked precision …): they are drawn again.
    std::optional<ProblemKey> (*key)(const QList<double> &values);
    const char *formula;    // the physics of the key, for the teacher's table
    // What {r} reads in the bank's fixed variant and in a drawn problem: a drawn problem always says
    // how its key is rounded ("с точностью до сотых"), also where the bank's text leaves it out,
    // and may ask a digit more where the bank's precision would give neighbours the same answer.
    const char16_t *bankAsks = u"";
    const char16_t *drawnAsks = u"";

    QString filled(const QStringList &printed) const;   // the drawn text with these numbers in it
    QString bankText() const;                            // the bank's text: its numbers and wording
};

// Every template, in the order of the banks: wave optics, quantum physics, refraction, each by
// variant and problem. The one problem whose answer is a word with no numbers behind it
// (refraction, variant 2, problem 4) has none.
const QList<ProblemTemplate> &problemTemplates();
// The table itself, with the physics of every key.
QList<ProblemTemplate> buildProblemTemplates();
const ProblemTemplate *problemTemplate(const QString &set, int variant, int problem);

} // namespace lucheved
