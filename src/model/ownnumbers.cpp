// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownnumbers.h"

#include "model/managedsettings.h"
#include "problembanks.h"
#include "windownames.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace lucheved {

namespace {

const ProblemBank *bankOfSet(const QString &set)
{
    if (set == windows::waveOpticsProblems)
        return &waveOpticsBank();
    if (set == windows::quantumPhysicsProblems)
        return &quantumPhysicsBank();
    if (set == windows::refractionProblems)
        return &refractionBank();
    return nullptr;
}

// A small generator with a fixed, documented sequence (splitmix64), so the same seed gives the
// same numbers on every computer and with every compiler — the standard library's distributions
// do not promise that.
class NumberSource
{
public:
    explicit NumberSource(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // One of the counts low, low + step … high.
    int draw(const NumberSlot &slot)
    {
        const int steps = (slot.high - slot.low) / slot.step + 1;
        return slot.low + slot.step * int(next() % quint64(steps));
    }

private:
    quint64 m_state;
};

DrawnProblem filledProblem(const ProblemTemplate &t, const QList<int> &counts, const ProblemKey &key)
{
    DrawnProblem p;
    p.own = true;
    for (int i = 0; i < t.numbers.size(); ++i) {
        p.printed << t.numbers[i].printed(counts[i]);
        p.values << t.numbers[i].value(counts[i]);
        p.quantities << QString::fromUtf16(t.numbers[i].quantity);
        p.units << QString::fromUtf16(t.numbers[i].unit);
    }
    p.text = t.filled(p.printed);
    p.key = key;
    p.keyText = key.text();
    return p;
}

// A typed number against one numeric part of a key: rounded to the asked precision, within the
// part's tolerance of the rounded key — or of the span between the key and the value another right
// method gives.
bool numberMatches(double typed, const KeyPart &part)
{
    KeyPart asTyped = part;
    asTyped.exact = typed;
    double low = part.rounded(), high = low;
    if (part.also) {
        KeyPart other = part;
        other.exact = *part.also;
        low = std::min(low, other.rounded());
        high = std::max(high, other.rounded());
    }
    const double allowed = (part.tolerance() + 1e-6) * std::pow(10.0, -part.decimals);
    return asTyped.rounded() >= low - allowed && asTyped.rounded() <= high + allowed;
}

bool partMatches(const QString &typed, const KeyPart &part)
{
    switch (part.kind) {
    case KeyPart::Kind::Number: {
        const std::optional<double> value = plainDecimal(typed);
        return value && numberMatches(*value, part);
    }
    case KeyPart::Kind::Word:
        return teacherWord(typed) == teacherWord(part.word);
    case KeyPart::Kind::Power: {
        // "7*Е-36": the whole number, the Cyrillic (or the Latin) Е, the power of ten.
        static const QRegularExpression kPower(QStringLiteral("^([^*]+)\\*\u0435([-+]?\\d+)$"));
        const QRegularExpressionMatch m = kPower.match(teacherWord(typed));
        if (!m.hasMatch())
            return false;
        const std::optional<double> value = plainDecimal(m.captured(1));
        bool ok = false;
        const int exponent = m.captured(2).toInt(&ok);
        return value && ok && exponent == part.exponent && numberMatches(*value, part);
    }
    }
    return false;
}

} // namespace

bool ownNumbersOn()
{
    const QString value = settingValue(QLatin1String(kOwnNumbersKey)).toString().trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1") || value == QLatin1String("yes")
        || value == QLatin1String("on");
}

QString foldedPupilName(const QString &typed)
{
    QString out = typed.simplified().toLower();
    out.replace(QChar(u'ё'), QChar(u'е'));
    return out;
}

QStringList DrawnProblem::numbersForJournal() const
{
    QStringList out;
    if (!own)
        return out;
    for (int i = 0; i < printed.size() && i < quantities.size(); ++i) {
        const QString unit = units.value(i);
        const bool attached = unit.startsWith(QChar(u'°')) || unit.startsWith(QLatin1Char('%'));
        out << quantities[i] + QStringLiteral(" = ") + printed[i]
                   + (unit.isEmpty() ? QString() : attached ? unit : QLatin1Char(' ') + unit);
    }
    return out;
}

quint64 problemSeed(const QString &set, int variant, int problem, const QString &pupil, const QDate &date)
{
    const QString material = QStringList{set, QString::number(variant), QString::number(problem),
                                         foldedPupilName(pupil), date.toString(Qt::ISODate)}
                                 .join(QChar(0x1f));
    const QByteArray digest = QCryptographicHash::hash(material.toUtf8(), QCryptographicHash::Sha256);
    quint64 seed = 0;
    for (int i = 0; i < 8; ++i)
        seed = (seed << 8) | quint8(digest[i]);
    return seed;
}

DrawnProblem drawTemplate(const ProblemTemplate &t, quint64 seed)
{
    NumberSource source(seed);
    for (int attempt = 0; attempt < 100000; ++attempt) {
        QList<int> counts;
        QList<double> values;
        bool fits = true;
        for (const NumberSlot &slot : t.numbers) {
            const int count = source.draw(slot);
            if (slot.form != NounForm::Any && nounFormOf(slot.printed(count)) != slot.form)
                fits = false;
            counts << count;
            values << slot.value(count);
        }
        if (!fits)
            continue;
        // A drawn problem keeps its exact answer a tenth of the last asked unit away from every
        // rounding boundary: a pupil who rounds on the way still lands on the key.
        const std::optional<ProblemKey> key = t.key(values);
        if (key && key->drawable && key->clearOfRounding(0.1))
            return filledProblem(t, counts, *key);
    }
    // Not met with any draw above: the numbers of the original text, which always fit.
    QList<int> counts;
    QList<double> values;
    for (const NumberSlot &slot : t.numbers) {
        counts << slot.originalCount();
        values << slot.value(counts.back());
    }
    return filledProblem(t, counts, t.key(values).value_or(ProblemKey{}));
}

DrawnProblem drawProblem(const QString &set, int variant, int problem, const QString &pupil, const QDate &date)
{
    if (const ProblemTemplate *t = problemTemplate(set, variant, problem)) {
        return drawTemplate(*t, problemSeed(set, variant, problem, pupil, date));
    }
    DrawnProblem p;
    if (const ProblemBank *bank = bankOfSet(set)) {
        p.text = bank->problem(variant, problem);
        p.keyText = bank->answerOf(variant, problem);
    }
    return p;
}

std::array<DrawnProblem, 6> drawVariant(const QString &set, int variant, const QString &pupil, const QDate &date)
{
    std::array<DrawnProblem, 6> out;
    for (int k = 1; k <= 6; ++k)
        out[k - 1] = drawProblem(set, variant, k, pupil, date);
    return out;
}

bool isRightOwnAnswer(const QString &typed, const ProblemKey &key)
{
    const QStringList words = typed.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() != key.parts.size())
        return false;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (!partMatches(words[i], key.parts[i]))
            return false;
    return true;
}

} // namespace lucheved
