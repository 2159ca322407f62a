// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each pupil's own numbers, the model side: every template reproduces its bank problem and key
// from the original numbers; 500 draws of every template stay in range, are physically what the
// text names, are printed as the text prints its numbers and change nothing but numbers (and the
// word "градус" with them), say how their key is rounded, keep clear of rounding boundaries, and
// their keys agree with a second route; neighbours' keys differ; names and dates give different
// numbers, the same name and date the same; the judging of a typed answer at the asked precision,
// the lab problem's two formulas and its colour words; and the teacher's switch.

#include "ownnumberroutes.h"

#include "model/ownnumbers.h"
#include "model/problembanks.h"
#include "model/problemtemplates.h"

#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const ProblemBank &bankOf(const QString &set)
{
    if (set == QLatin1String("Form13"))
        return quantumPhysicsBank();
    if (set == QLatin1String("Form14"))
        return refractionBank();
    return waveOpticsBank();
}

const QStringList kSets = {QStringLiteral("Form4"), QStringLiteral("Form13"), QStringLiteral("Form14")};

// How a number is printed: its digits as 9 (a leading zero kept), its separator as it is.
QString shapeOf(const QString &printed)
{
    QString shape = printed;
    for (int i = 0; i < shape.size(); ++i) {
        const bool leadingZero = i == 0 && shape[i] == QLatin1Char('0') && shape.size() > 1;
        if (shape[i].isDigit() && !leadingZero)
            shape[i] = QLatin1Char('9');
    }
    return shape;
}

// The Russian word after a number: 1 градус, 2 градуса, 5 градусов, 2,5 and 2,0 градуса.
QString degreesAfter(const QString &printed)
{
    if (printed.contains(QRegularExpression(QStringLiteral("[.,]"))))
        return QStringLiteral("градуса");
    const int n = printed.toInt();
    if (n % 100 >= 11 && n % 100 <= 14)
        return QStringLiteral("градусов");
    if (n % 10 == 1)
        return QStringLiteral("градус");
    if (n % 10 >= 2 && n % 10 <= 4)
        return QStringLiteral("градуса");
    return QStringLiteral("градусов");
}

// A text's pieces between numbers with "градус" in one form, to compare the rest.
QStringList withOneDegreesWord(QStringList between)
{
    static const QRegularExpression kDegrees(QStringLiteral("^ градус(а|ов)?"));
    for (QString &piece : between)
        piece.replace(kDegrees, QStringLiteral(" градус"));
    return between;
}

// The distance of a value from the nearest rounding boundary, in units of its last asked digit.
double marginOf(double value, int decimals)
{
    const double scaled = std::abs(value) * std::pow(10.0, decimals);
    return std::abs(scaled - std::floor(scaled) - 0.5);
}

// The answer a pupil types from a route's numbers at the precision of each key part.
bool nearHalf(double value, int decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    return std::abs(scaled - std::floor(scaled) - 0.5) < 1e-6;
}

} // namespace

class TstOwnNumbers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every bank problem with a number in its key has a template, the one without (a word
    // answer) has none; each template, with the original numbers, is the bank's text and key.
    void templatesAreTheBanksProblems()
    {
        int templates = 0;
        for (const QString &set : kSets) {
            for (int v = 1; v <= 2; ++v) {
                for (int k = 1; k <= 6; ++k) {
                    const ProblemBank &bank = bankOf(set);
                    const ProblemTemplate *t = problemTemplate(set, v, k);
                    const bool numeric = bank.answerOf(v, k).contains(QRegularExpression(QStringLiteral("\\d")));
                    QVERIFY2(bool(t) == numeric, qPrintable(QStringLiteral("%1 %2 %3").arg(set).arg(v).arg(k)));
                    if (!t)
                        continue;
                    ++templates;
                    QStringList originals;
                    QList<double> values;
                    for (const NumberSlot &slot : t->numbers) {
                        originals << QString::fromUtf16(slot.original);
                        values << valueOf(originals.back());
                    }
                    QCOMPARE(t->bankText(), bank.problem(v, k));
                    // A drawn problem may ask a digit more than the bank: the bank's key is the
                    // same exact answer at the bank's precision.
                    const std::optional<ProblemKey> key = t->key(values);
                    QVERIFY(key);
                    const QStringList bankWords = bank.answerOf(v, k).split(QLatin1Char(' '));
                    QCOMPARE(key->parts.size(), bankWords.size());
                    for (int i = 0; i < bankWords.size(); ++i) {
                        KeyPart atBank = key->parts[i];
                        const qsizetype point = bankWords[i].indexOf(QLatin1Char('.'));
                        if (atBank.kind == KeyPart::Kind::Number)
                            atBank.decimals = point < 0 ? 0 : int(bankWords[i].size() - point - 1);
                        QCOMPARE(atBank.text(), bankWords[i]);
                    }
                    QVERIFY2(secondRoutes().count(routeId(t->set, v, k)), "every template has a second route");
                }
            }
        }
        QCOMPARE(templates, 35);
        QCOMPARE(problemTemplates().size(), 35);
    }

    void fiveHundredDraws_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < problemTemplates().size(); ++i) {
            const ProblemTemplate &t = problemTemplates()[i];
            QTest::newRow(qPrintable(routeId(t.set, t.variant, t.problem))) << i;
        }
    }

    void fiveHundredDraws()
    {
        QFETCH(int, index);
        const ProblemTemplate &t = problemTemplates()[index];
        QStringList originals;
        for (const NumberSlot &slot : t.numbers)
            originals << QString::fromUtf16(slot.original);
        // The drawn problem's wording, with the bank's numbers.
        const TextNumbers originalNumbers = numbersOf(t.filled(originals));
        const RangeCheck ranges = physicalRanges().at(routeId(t.set, t.variant, t.problem));
        const QList<int> places = slotPlaces(QString::fromUtf16(t.text), int(t.numbers.size()));
        const Route route = secondRoutes().at(routeId(t.set, t.variant, t.problem));
        QSet<QString> texts;
        QSet<QString> keys;
        for (int draw = 0; draw < 500; ++draw) {
            const QString pupil = QStringLiteral("Ученик %1").arg(draw);
            const DrawnProblem p = drawProblem(QLatin1String(t.set), t.variant, t.problem, pupil, QDate(2026, 12, 14));
            QVERIFY(p.own);
            texts.insert(p.text);
            keys.insert(p.keyText);

            // Only the numbers change (and "градус" with them): the pieces between numbers are the
            // original's.
            const TextNumbers shown = numbersOf(p.text);
            QCOMPARE(withOneDegreesWord(shown.between), withOneDegreesWord(originalNumbers.between));
            QCOMPARE(shown.numbers.size(), originalNumbers.numbers.size());
            QList<double> read(t.numbers.size(), 0.0);
            for (int j = 0; j < shown.numbers.size(); ++j) {
                const int slot = int(places.indexOf(j));
                if (slot < 0) {
                    QCOMPARE(shown.numbers[j], originalNumbers.numbers[j]);   // a number that never varies
                    continue;
                }
                const NumberSlot &s = t.numbers[slot];
                const QString &printed = shown.numbers[j];
                // Printed as the text prints it: the same digits before and after the same separator;
                // where the slot draws more digits than the original, with the original's separator
                // (or the Russian comma).
                static const QRegularExpression kSeparator(QStringLiteral("[.,]"));
                const QString &original = originalNumbers.numbers[j];
                const qsizetype originalSeparator = original.indexOf(kSeparator);
                const qsizetype separator = printed.indexOf(kSeparator);
                QCOMPARE(separator < 0 ? 0 : int(printed.size() - separator - 1), s.decimals);
                if (s.decimals == (originalSeparator < 0 ? 0 : int(original.size() - originalSeparator - 1)))
                    QVERIFY2(shapeOf(printed) == shapeOf(original), qPrintable(printed + QStringLiteral(" printed unlike ") + original));
                else
                    QCOMPARE(printed[separator], originalSeparator < 0 ? QChar(u',') : original[originalSeparator]);
                const double value = valueOf(printed);
                const double unit = std::pow(10.0, -s.decimals);
                QVERIFY2(value >= s.low * unit - 1e-9 && value <= s.high * unit + 1e-9,
                         qPrintable(printed + QStringLiteral(" out of range")));
                // The word after an angle agrees with it (42 градуса, 48 градусов, 37,5 градуса).
                if (shown.between[j + 1].startsWith(QStringLiteral(" градус"))) {
                    const QString word = QLatin1Char(' ') + degreesAfter(printed);
                    const QString after = shown.between[j + 1];
                    QVERIFY2(after.startsWith(word) && !after.mid(word.size(), 1).contains(QRegularExpression(QStringLiteral("\\w"))),
                             qPrintable(printed + after.left(12)));
                }
                QCOMPARE(p.values[slot], value);   // the key is computed from what the pupil sees
                read[slot] = value;
            }

            // What the text names, physically.
            const QString complaint = ranges(read);
            QVERIFY2(complaint.isEmpty(), qPrintable(complaint + QStringLiteral(": ") + p.text));

            // The key by a second route, from the numbers read off the text.
            const RouteResult second = route(read);
            QVERIFY2(second.fits, qPrintable(p.text));
            const int asked = askedDecimals(p.text);
            int numeric = 0;
            for (const KeyPart &part : p.key.parts) {
                if (part.kind == KeyPart::Kind::Word) {
                    QCOMPARE(part.word, second.word);
                    continue;
                }
                QVERIFY(numeric < second.numbers.size());
                const double expected = second.numbers[numeric++];
                QVERIFY2(std::abs(part.exact - expected) <= 1e-7 * std::max(1.0, std::abs(expected)),
                         qPrintable(QStringLiteral("%1: %2 by the program, %3 by the second route")
                                        .arg(p.text).arg(part.exact, 0, 'g', 12).arg(expected, 0, 'g', 12)));
                if (part.given)
                    continue;   // one of the given numbers, or 0/1: nothing is rounded
                // The text says how the key is rounded, and the exact answer keeps a tenth of a
                // unit away from a rounding boundary.
                QVERIFY2(asked == part.decimals, qPrintable(QStringLiteral("asks %1, key to %2: ").arg(asked).arg(part.decimals) + p.text));
                QVERIFY2(marginOf(expected, part.decimals) >= 0.1 - 1e-9,
                         qPrintable(QStringLiteral("%1 near a rounding boundary: ").arg(expected, 0, 'g', 12) + p.text));
                if (!std::isnan(second.other)) {
                    // The lab problem: the exact angle's value is right too, and the colour is the
                    // same in both tables for both values, 3 nm inside.
                    QVERIFY(part.also);
                    QVERIFY(std::abs(*part.also - second.other) <= 1e-7 * second.other);
                    QVERIFY2(marginOf(second.other, part.decimals) >= 0.1 - 1e-9, qPrintable(p.text));
                    for (double nm : {expected, second.other}) {
                        QCOMPARE(routes::schoolColour(nm), second.word);
                        QCOMPARE(routes::labColour(nm), second.word);
                        QVERIFY2(routes::insideBothTables(nm) >= 3, qPrintable(QString::number(nm)));
                    }
                }
                if (!nearHalf(expected, part.decimals)) {
                    QString written = QString::number(expected, 'f', part.decimals);
                    if (part.kind == KeyPart::Kind::Power)
                        written += QStringLiteral("*Е-36");
                    QCOMPARE(part.text(), written);
                }
            }
            QCOMPARE(numeric, int(second.numbers.size()));
        }
        // Drawn indeed, not stuck on one set of numbers.
        QVERIFY2(texts.size() >= 5, qPrintable(QString::number(texts.size())));
    }

    // Neighbours differ: in every group of 30 pupils (twenty classes of them, and on two days) a
    // template's key takes at least 8 different values at the precision the text asks. The key of
    // the interference problem is 0 or 1 by its nature; there the numbers differ instead.
    void neighboursDiffer_data() { fiveHundredDraws_data(); }
    void neighboursDiffer()
    {
        QFETCH(int, index);
        const ProblemTemplate &t = problemTemplates()[index];
        const bool zeroOrOne = t.key == problemTemplate(QStringLiteral("Form4"), 1, 1)->key;
        int fewest = 1 << 30;
        for (const QDate &day : {QDate(2026, 12, 14), QDate(2027, 3, 1)}) {
            for (int group = 0; group < 20; ++group) {
                QSet<QString> keys;
                for (int pupil = 0; pupil < 30; ++pupil) {
                    const QString name = QStringLiteral("Класс %1, ученик %2").arg(group).arg(pupil);
                    const DrawnProblem p = drawProblem(QLatin1String(t.set), t.variant, t.problem, name, day);
                    keys.insert(zeroOrOne ? p.text : p.keyText);
                }
                fewest = std::min(fewest, int(keys.size()));
            }
        }
        qInfo("%s: at least %d different %s in 30 pupils", t.set, fewest, zeroOrOne ? "texts" : "keys");
        QVERIFY2(fewest >= 8, qPrintable(QString::number(fewest)));
    }

    // Two pupils side by side get different numbers: for every pair of many names, in every variant of
    // every set, at least one problem differs. The same name on the same day gets the same numbers,
    // however its letter case, ё or blanks were typed.
    void namesAndDays()
    {
        const QDate day(2026, 12, 14);
        QStringList names;
        for (int i = 0; i < 150; ++i)
            names << QStringLiteral("Ученик %1 9А").arg(i);
        names << QStringLiteral("Иванов Пётр") << QStringLiteral("Иванова Пётра") << QStringLiteral("Петров Иван");
        for (const QString &set : kSets) {
            for (int v = 1; v <= 2; ++v) {
                // Every pair of names: the six texts of one differ from the other's somewhere.
                QList<QString> variants;
                for (const QString &name : names) {
                    QString all;
                    for (const DrawnProblem &p : drawVariant(set, v, name, day))
                        all += p.text + QLatin1Char('\n');
                    variants << all;
                }
                for (int i = 0; i < names.size(); ++i)
                    for (int j = i + 1; j < names.size(); ++j)
                        QVERIFY2(variants[i] != variants[j], qPrintable(names[i] + QStringLiteral(" and ") + names[j]));
                const auto once = drawVariant(set, v, QStringLiteral("Иванов Пётр"), day);
                const auto again = drawVariant(set, v, QStringLiteral("  ИВАНОВ   петр "), day);
                const auto tomorrow = drawVariant(set, v, QStringLiteral("Иванов Пётр"), day.addDays(1));
                bool otherDay = false;
                for (int k = 0; k < 6; ++k) {
                    QCOMPARE(again[k].text, once[k].text);
                    QCOMPARE(again[k].keyText, once[k].keyText);
                    otherDay = otherDay || tomorrow[k].text != once[k].text;
                }
                QVERIFY(otherDay);
            }
        }
    }

    void foldedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folded");
        QTest::newRow("case and ё") << "Ёжиков Пётр" << "ежиков петр";
        QTest::newRow("blanks") << "  Иванов \t  Пётр  9А " << "иванов петр 9а";
        QTest::newRow("empty") << "" << "";
    }
    void foldedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folded);
        QCOMPARE(foldedPupilName(typed), folded);
    }

    void judging_data()
    {
        QTest::addColumn<QString>("problem");   // set/variant/problem
        QTest::addColumn<QStringList>("numbers"); // as printed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QStringList third{QStringLiteral("1,35")};   // λ = 0.45 µm, to hundredths
        QTest::newRow("the key") << "Form4/1/3" << third << "0.45" << true;
        QTest::newRow("a comma") << "Form4/1/3" << third << "0,45" << true;
        QTest::newRow("more digits that round to the key") << "Form4/1/3" << third << "0.4533" << true;
        QTest::newRow("one hundredth up") << "Form4/1/3" << third << "0.46" << true;
        QTest::newRow("one hundredth down") << "Form4/1/3" << third << "0.44" << true;
        QTest::newRow("two hundredths off") << "Form4/1/3" << third << "0.47" << false;
        QTest::newRow("rounds to two off") << "Form4/1/3" << third << "0.4651" << false;
        QTest::newRow("tenths only") << "Form4/1/3" << third << "0.5" << false;
        QTest::newRow("blanks around") << "Form4/1/3" << third << "  0.45 " << true;
        QTest::newRow("empty") << "Form4/1/3" << third << "" << false;
        QTest::newRow("a word") << "Form4/1/3" << third << "ноль" << false;
        QTest::newRow("two numbers") << "Form4/1/3" << third << "0.45 0.45" << false;
        const QStringList mirror{QStringLiteral("40")};
        QTest::newRow("a given angle") << "Form4/1/5" << mirror << "40" << true;
        QTest::newRow("a given angle is exact") << "Form4/1/5" << mirror << "41" << false;
        const QStringList interference{QStringLiteral("2,25"), QStringLiteral("750")};
        QTest::newRow("maximum") << "Form4/1/1" << interference << "1" << true;
        QTest::newRow("not the minimum") << "Form4/1/1" << interference << "0" << false;
        const QStringList lab{QStringLiteral("0.01"), QStringLiteral("0.5"), QStringLiteral("55"), QStringLiteral("2")};
        QTest::newRow("wavelength and colour") << "Form4/1/6" << lab << "550 зелёный" << true;
        QTest::newRow("one nanometre off, е for ё, capital") << "Form4/1/6" << lab << "551 Зеленый" << true;
        QTest::newRow("two nanometres off") << "Form4/1/6" << lab << "552 зелёный" << false;
        QTest::newRow("another colour") << "Form4/1/6" << lab << "550 голубой" << false;
        QTest::newRow("no colour") << "Form4/1/6" << lab << "550" << false;
        // The lab problem: 0.01 mm, 0.5 m, 55 mm, 2nd order; 550 nm with the lab's small angle,
        // 546.7 nm with the exact one. Either, and one nanometre beyond, is right.
        QTest::newRow("the exact angle's wavelength") << "Form4/1/6" << lab << "547 зелёный" << true;
        QTest::newRow("between the two") << "Form4/1/6" << lab << "548,6 зелёный" << true;
        QTest::newRow("one below the exact angle's") << "Form4/1/6" << lab << "546 зелёный" << true;
        QTest::newRow("two below the exact angle's") << "Form4/1/6" << lab << "545 зелёный" << false;
        // A larger angle: 0.01 mm, 0.3 m, 44 mm, 2nd order: 733.3 nm small-angle, 725.6 nm exact.
        const QStringList wide{QStringLiteral("0.01"), QStringLiteral("0.3"), QStringLiteral("44"), QStringLiteral("2")};
        QTest::newRow("wide: the small angle's") << "Form4/1/6" << wide << "733 красный" << true;
        QTest::newRow("wide: the exact angle's") << "Form4/1/6" << wide << "726 красный" << true;
        QTest::newRow("wide: one below") << "Form4/1/6" << wide << "725 красный" << true;
        QTest::newRow("wide: two below") << "Form4/1/6" << wide << "724 красный" << false;
        QTest::newRow("wide: two above") << "Form4/1/6" << wide << "735 красный" << false;
        const QStringList photon{QStringLiteral("6,4")};   // 965 THz, 7·10⁻³⁶ kg
        QTest::newRow("frequency and mass") << "Form13/2/2" << photon << "965 7*Е-36" << true;
        QTest::newRow("the Latin E") << "Form13/2/2" << photon << "966 7*E-36" << true;
        QTest::newRow("a one-digit mass is exact") << "Form13/2/2" << photon << "965 8*Е-36" << false;
        QTest::newRow("another power") << "Form13/2/2" << photon << "965 7*Е-35" << false;
        const QStringList lamp{QStringLiteral("100"), QStringLiteral("600"), QStringLiteral("3,3")};   // 0.0995
        QTest::newRow("a one-digit key") << "Form13/1/5" << lamp << "0.1" << true;
        QTest::newRow("the unrounded value") << "Form13/1/5" << lamp << "0.0995" << true;
        QTest::newRow("a one-digit key has no tolerance") << "Form13/1/5" << lamp << "0.2" << false;
        const QStringList diamond{QStringLiteral("2.42")};   // 123966.9 km/s
        QTest::newRow("whole km/s") << "Form14/1/4" << diamond << "123967" << true;
        QTest::newRow("whole km/s, one off") << "Form14/1/4" << diamond << "123966" << true;
        QTest::newRow("whole km/s, a decimal comma") << "Form14/1/4" << diamond << "123966,9" << true;
        QTest::newRow("whole km/s, two off") << "Form14/1/4" << diamond << "123969" << false;
    }

    void judging()
    {
        QFETCH(QString, problem);
        QFETCH(QStringList, numbers);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const QStringList id = problem.split(QLatin1Char('/'));
        const ProblemTemplate *t = problemTemplate(id[0], id[1].toInt(), id[2].toInt());
        QVERIFY(t);
        QList<double> values;
        for (const QString &n : numbers)
            values << valueOf(n);
        const std::optional<ProblemKey> key = t->key(values);
        QVERIFY(key);
        QCOMPARE(isRightOwnAnswer(typed, *key), right);
    }

    // The lab problem names a colour only where lab work 6's bands and the school table agree, 3 nm
    // inside both, for the small-angle and the exact-angle wavelength alike: such numbers are not
    // drawn (the bank's own stay as they are).
    void colourWords_data()
    {
        QTest::addColumn<QStringList>("numbers");   // period mm, to the slit m, to the line mm, order
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("drawable");
        const auto lab = [](const char *d, const char *a, const char *b, const char *k) {
            return QStringList{QLatin1String(d), QLatin1String(a), QLatin1String(b), QLatin1String(k)};
        };
        QTest::newRow("green in both, 550 and 546.7") << lab("0.01", "0.5", "55", "2") << "550 зелёный" << true;
        QTest::newRow("the lab's orange is the school's red, 643") << lab("0.01", "0.7", "45", "1") << "643 оранжевый" << false;
        QTest::newRow("the lab's green is the school's yellow, 567") << lab("0.01", "0.3", "17", "1") << "567 зелёный" << false;
        QTest::newRow("light blue, but the exact angle's 487.7 is within 3 nm of the lab's limit")
            << lab("0.01", "0.5", "49", "2") << "490 голубой" << false;
        QTest::newRow("red in both, 733 and 726") << lab("0.01", "0.3", "44", "2") << "733 красный" << true;
        QTest::newRow("violet in both, 400 and 399.7") << lab("0.01", "0.5", "20", "1") << "400 фиолетовый" << true;
    }
    void colourWords()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, key);
        QFETCH(bool, drawable);
        QList<double> values;
        for (const QString &n : numbers)
            values << valueOf(n);
        const std::optional<ProblemKey> k = problemTemplate(QStringLiteral("Form4"), 1, 6)->key(values);
        QVERIFY(k);
        QCOMPARE(k->text(), key);
        QCOMPARE(k->drawable, drawable);
    }

    // The mended texts stay mended, in the fixed variants and in every drawn problem alike: no
    // lost λ, no Cyrillic Р for power nor Latin E for the power of ten, no question ending in a
    // full stop, no blank inside a unit, one spelling of "отражённым", the lab's "линии", two
    // media named plainly, and no doubled blank after a problem's first word.
    void mendedTexts()
    {
        const QStringList wrong = {QStringLiteral("волны  ="), QStringLiteral("Р="),
                                   QStringLiteral("n*E-"), QStringLiteral("алмазе. Абсолютный"), QStringLiteral("стекла. ("),
                                   QStringLiteral("км /с"), QStringLiteral("отраженн"), QStringLiteral("длины волны = "),
                                   QStringLiteral("2-х сред")};
        QStringList texts;
        for (const QString &set : kSets)
            for (int v = 1; v <= 2; ++v)
                for (int k = 1; k <= 6; ++k) {
                    texts << bankOf(set).problem(v, k);
                    for (int pupil = 0; pupil < 3; ++pupil)
                        texts << drawProblem(set, v, k, QStringLiteral("Ученик %1").arg(pupil), QDate(2026, 12, 14)).text;
                }
        for (const QString &text : texts) {
            for (const QString &w : wrong)
                QVERIFY2(!text.contains(w), qPrintable(w + QStringLiteral(" in: ") + text));
            QVERIFY2(!text.trimmed().contains(QStringLiteral("  ")), qPrintable(text));
        }
        QVERIFY(texts.filter(QStringLiteral("волны λ=")).size() == 1 + 3);
    }

    // The teacher's switch: on only when the settings say so plainly.
    void theSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");   // invalid: the key is absent
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("true") << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("a boolean") << QVariant(true) << true;
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("yes") << QVariant(QStringLiteral("Yes")) << true;
        QTest::newRow("on") << QVariant(QStringLiteral("on")) << true;
        QTest::newRow("false") << QVariant(QStringLiteral("false")) << false;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("no") << QVariant(QStringLiteral("no")) << false;
        QTest::newRow("off") << QVariant(QStringLiteral("off")) << false;
        QTest::newRow("anything else") << QVariant(QStringLiteral("maybe")) << false;
    }
    void theSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, on);
        {
            QSettings settings;
            if (stored.isValid())
                settings.setValue(QLatin1String(kOwnNumbersKey), stored);
            else
                settings.remove(QLatin1String(kOwnNumbersKey));
        }
        QCOMPARE(ownNumbersOn(), on);
        QSettings().remove(QLatin1String(kOwnNumbersKey));
    }

    // The problem without numbers is the bank's, as it always was.
    void aWordAnswerStaysAsItIs()
    {
        const DrawnProblem p = drawProblem(QStringLiteral("Form14"), 2, 4, QStringLiteral("Иванов"), QDate(2026, 12, 14));
        QVERIFY(!p.own);
        QCOMPARE(p.text, refractionBank().problem(2, 4));
        QCOMPARE(p.keyText, refractionBank().answerOf(2, 4));
        QVERIFY(p.numbersForJournal().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstOwnNumbers)
#include "tst_ownnumbers.moc"
