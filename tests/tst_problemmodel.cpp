// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model side of the problem sets: the banks are complete, the keys that disagreed with their
// problems agree with them now (recomputed here from the problem data), a variant choice is read
// as a number, and the attempt counters stop at their largest value.

#include "model/problemattempt.h"
#include "model/problembanks.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace lucheved;

namespace {

const ProblemBank &bankOf(const QString &form)
{
    if (form == QLatin1String("Form13"))
        return quantumPhysicsBank();
    if (form == QLatin1String("Form14"))
        return refractionBank();
    return waveOpticsBank();
}

// Rounds to the given number of decimals and writes the answer the way the keys are written.
QString keyOf(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

class TstProblemModel : public QObject
{
    Q_OBJECT
private slots:
    void everyBankIsComplete()
    {
        for (const ProblemBank *bank : {&waveOpticsBank(), &quantumPhysicsBank(), &refractionBank()}) {
            for (int v = 1; v <= 2; ++v) {
                for (int k = 1; k <= 6; ++k) {
                    QVERIFY(!bank->problem(v, k).isEmpty());
                    QVERIFY(!bank->answerOf(v, k).isEmpty());
                    QVERIFY2(!bank->answerOf(v, k).contains(QLatin1Char(',')), "keys use the point");
                }
            }
            QCOMPARE(bank->problem(3, 1), QString());
            QCOMPARE(bank->answerOf(1, 7), QString());
            QCOMPARE(bank->answerOf(0, 1), QString());
        }
    }

    // The keys that disagreed with their own problems, recomputed here from the problem data with
    // the constants the windows show.
    void recomputedKeys_data()
    {
        const double h = 6.63e-34, c = 3e8, e = 1.6e-19, m = 9.1e-31;
        const double deg = M_PI / 180;
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("key");
        // Stopping voltage for 330 nm with the red limit at 620 nm, to tenths of a volt.
        QTest::newRow("quantum 1.3") << "Form13" << 1 << 3 << keyOf(h * c * (1 / 330e-9 - 1 / 620e-9) / e, 1);
        // Wavelength giving 2000 km/s photoelectrons from zinc (red limit 0.35 µm), in µm to hundredths.
        QTest::newRow("quantum 1.4") << "Form13" << 1 << 4
                                     << keyOf(h * c / (h * c / 0.35e-6 + m * 2e6 * 2e6 / 2) * 1e6, 2);
        // Photons per second of a 100 W lamp at 600 nm with 3.3 % light output, in 10²⁰ to tenths.
        QTest::newRow("quantum 1.5") << "Form13" << 1 << 5 << keyOf(0.033 * 100 * 600e-9 / (h * c) / 1e20, 1);
        // Frequency with a 6·10¹⁴ Hz threshold and a 3 V stopping potential, in whole THz.
        QTest::newRow("quantum 2.4") << "Form13" << 2 << 4 << keyOf((6e14 + e * 3 / h) / 1e12, 0);
        // Potential of a ball lit at 200 nm with a 4.5 eV work function, to tenths of a volt.
        QTest::newRow("quantum 2.5") << "Form13" << 2 << 5 << keyOf(h * c / 200e-9 / e - 4.5, 1);
        // Frequency of a 6.4·10⁻¹⁹ J photon in THz (the mass part is unchanged).
        QTest::newRow("quantum 2.2") << "Form13" << 2 << 2 << keyOf(6.4e-19 / h / 1e12, 0) + QStringLiteral(" 7*Е-36");
        // Refraction from water (1.33) into glass (1.6) at 35°, to tenths of a degree.
        QTest::newRow("refraction 2.3") << "Form14" << 2 << 3 << keyOf(std::asin(1.33 * std::sin(35 * deg) / 1.6) / deg, 1);
        // Ruby with a limiting angle of 34°, to tenths.
        QTest::newRow("refraction 2.5") << "Form14" << 2 << 5 << keyOf(1 / std::sin(34 * deg), 1);
        // Incidence on water 10° more than refraction: tan α = n sin 10° / (n cos 10° − 1), whole degrees.
        QTest::newRow("refraction 2.6") << "Form14" << 2 << 6
                                        << keyOf(std::atan(1.33 * std::sin(10 * deg) / (1.33 * std::cos(10 * deg) - 1)) / deg, 0);
        // Two that were right all along, as a check of the method.
        QTest::newRow("quantum 2.6") << "Form13" << 2 << 6 << keyOf(h * c / (0.05 * 40 / 56e17) * 1e9, 0);
        QTest::newRow("refraction 2.2") << "Form14" << 2 << 2
                                        << keyOf(std::asin(1.6 * std::sin(std::asin(std::sin(40 * deg) / 1.33))) / deg, 1);
    }
    void recomputedKeys()
    {
        QFETCH(QString, name);
        QFETCH(int, variant);
        QFETCH(int, k);
        QFETCH(QString, key);
        QCOMPARE(bankOf(name).answerOf(variant, k), key);
    }

    // The frequency's unit is now named in its problem.
    void theFrequencyProblemNamesItsUnits()
    {
        const QString text = quantumPhysicsBank().problem(2, 2);
        QVERIFY(text.contains(QStringLiteral("частоту в ТГц")));
        QVERIFY(text.contains(QStringLiteral("массу в кг")));
        QVERIFY(text.contains(QStringLiteral("Е - русская буква")));
    }

    void countersStopAtTheirLargestValue()
    {
        qint16 small = 32766;
        addOneSaturating(small);
        QCOMPARE(small, qint16(32767));
        addOneSaturating(small);
        QCOMPARE(small, qint16(32767));
        int large = std::numeric_limits<int>::max();
        addOneSaturating(large);
        QCOMPARE(large, std::numeric_limits<int>::max());
    }

    void variantChoicesAsNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("variant");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("1.0") << "1.0" << 1;
        QTest::newRow("2 with blanks") << " 2 " << 2;
        QTest::newRow("3") << "3" << 0;
        QTest::newRow("12") << "12" << 0;
        QTest::newRow("1x") << "1x" << 0;
        QTest::newRow("0x1") << "0x1" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void variantChoicesAsNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, variant);
        QCOMPARE(variantOf(typed), variant);
    }
};

QTEST_MAIN(TstProblemModel)
#include "tst_problemmodel.moc"
