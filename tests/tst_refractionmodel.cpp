// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas of lab work 4 from tables: reading a typed length, n from the two legs and its
// error, the side the lower leg is drawn on, the table of trials and its average, and the ray of
// a pressed point with its random index.

#include "testsupport.h"

#include "model/refraction.h"

#include <cmath>
#include <optional>

using namespace lucheved;
using namespace lucheved::refraction;
using namespace lucheved::test;

// Registers Length with Qt's meta-type system, which addColumn<Length> and QFETCH in checkLength
// need to carry the enum through the data table.
Q_DECLARE_METATYPE(lucheved::refraction::Length)

class TestRefractionModel : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs typed text with the millimetres expected: a comma counts as the decimal
    // point, reading stops at the first character that is not part of the number, and text with no
    // number or a value beyond a double's range gives 0, which checkLength then reports as
    // Missing.
    void readLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mm");
        QTest::newRow("whole") << "60" << 60.0;
        QTest::newRow("leading blank, as the window writes it") << " 60" << 60.0;
        QTest::newRow("decimal point") << "72.3" << 72.3;
        QTest::newRow("decimal comma") << "72,3" << 72.3;
        QTest::newRow("comma then letters") << "5,5 мм" << 5.5;
        QTest::newRow("negative") << "-34" << -34.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("beyond a double") << "1e999" << 0.0;
    }
    void readLength()
    {
        QFETCH(QString, text);
        QFETCH(double, mm);
        QCOMPARE(refraction::readLength(text), mm);
    }

    // Accepted sizes run from a hundredth of a millimetre to a metre inclusive, whatever the sign;
    // only an exact zero is Missing, so -1e-310, nonzero but far below a hundredth, is TooSmall.
    void checkLength_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<Length>("result");
        QTest::newRow("missing") << 0.0 << Length::Missing;
        QTest::newRow("sample radius") << 60.0 << Length::Ok;
        QTest::newRow("negative leg") << -34.0 << Length::Ok;
        QTest::newRow("a metre") << 1000.0 << Length::Ok;
        QTest::newRow("over a metre") << 1000.5 << Length::TooLarge;
        QTest::newRow("huge") << 1e300 << Length::TooLarge;
        QTest::newRow("a hundredth") << 0.01 << Length::Ok;
        QTest::newRow("a thousandth") << 0.001 << Length::TooSmall;
        QTest::newRow("tiny negative") << -1e-310 << Length::TooSmall;
    }
    void checkLength()
    {
        QFETCH(double, mm);
        QFETCH(Length, result);
        QCOMPARE(refraction::checkLength(mm), result);
        // Only the two error results carry a message; Ok and Missing both leave it empty.
        QCOMPARE(lengthMessage(result).isEmpty(), result == Length::Ok || result == Length::Missing);
    }

    // When both legs share a sign the lower one is negated (50, 34 gives -34; -50, -34 gives 34);
    // when the signs already differ, or the upper leg is zero, it comes back unchanged.
    void oppositeLowerLeg_data()
    {
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("drawn");
        QTest::newRow("both positive: to the other side") << 50.0 << 34.0 << -34.0;
        QTest::newRow("opposite signs stay") << 50.0 << -34.0 << -34.0;
        QTest::newRow("both negative: mirrored") << -50.0 << -34.0 << 34.0;
        QTest::newRow("negative upper, positive lower") << -50.0 << 34.0 << 34.0;
        QTest::newRow("upper zero") << 0.0 << 34.0 << 34.0;
    }
    void oppositeLowerLeg()
    {
        QFETCH(double, upper);
        QFETCH(double, lower);
        QFETCH(double, drawn);
        QCOMPARE(refraction::oppositeLowerLeg(upper, lower), drawn);
    }

    void indexAndErrors_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");   // as typed
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("relError");
        QTest::addColumn<double>("deltaN");
        // n is the ratio of the legs' sizes rounded up to hundredths: 50 / 34 = 1.4706 becomes
        // 1.48. The relative errors agree with 2/|a| + 2/|b| cut to hundredths (2/50 + 2/34 =
        // 0.0988 gives 0.09), and deltaN with relError · n cut the same way (0.09 · 1.48 = 0.1332
        // gives 0.13).
        QTest::newRow("sample 50 / 34 rounds away from zero") << 50.0 << 34.0 << 1.48 << 0.09 << 0.13;
        QTest::newRow("opposite signs") << 50.0 << -34.0 << 1.48 << 0.09 << 0.13;
        QTest::newRow("mirrored") << -50.0 << -34.0 << 1.48 << 0.09 << 0.13;
        // 34 / 50 is exactly 0.68, so an index below 1 is still returned; 0.09 · 0.68 = 0.0612
        // gives 0.06.
        QTest::newRow("legs swapped: n below 1") << 34.0 << 50.0 << 0.68 << 0.09 << 0.06;
        QTest::newRow("exact 1.5") << 30.0 << 20.0 << 1.5 << 0.16 << 0.24;
        // 100 · 1.1 / 0.5 is 220.00000000000003 in binary: n must stay 2.2, not 2.21.
        QTest::newRow("exact in decimals, not in binary") << 1.1 << 0.5 << 2.2 << 5.81 << 12.78;
        // 4.4 / 2 lands on 2.2; 2/4.4 + 2/2 = 1.4545 gives 1.45, and 1.45 · 2.2 = 3.19.
        QTest::newRow("exact 2.2 from 4.4 / 2") << 4.4 << 2.0 << 2.2 << 1.45 << 3.19;
    }
    void indexAndErrors()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, n);
        QFETCH(double, relError);
        QFETCH(double, deltaN);
        // The index and error are taken from the drawn lower leg, so rows typed with either sign
        // must give the same n.
        const double drawn = refraction::oppositeLowerLeg(a, b);
        const std::optional<double> index = indexFromLegs(a, drawn);
        QVERIFY(index.has_value());
        QCOMPARE(*index, n);
        // absoluteError is fed the expected relError, not the computed one, so each formula is
        // checked on its own.
        QCOMPARE(relativeError(a, drawn), relError);
        QCOMPARE(absoluteError(relError, n), deltaN);
    }

    void noIndexWithoutALowerLeg()
    {
        // A zero lower leg gives no index rather than a division by zero; below, 1000 divided by
        // the subnormal -1e-310 overflows to infinity, which is rejected too.
        QVERIFY(!indexFromLegs(50, 0).has_value());
        // A ratio beyond a double is no index either.
        QVERIFY(!indexFromLegs(1000, -1e-310).has_value());
        // A zero upper leg gives a relative error of 0 rather than an infinite one.
        QCOMPARE(relativeError(0, 34), 0.0);
    }

    void crossings()
    {
        // With the sample radius 60 the upper crossing comes out negative, -sqrt(3600 − 2500) =
        // -33.1662…, and the lower one positive, sqrt(3600 − 1156) = 49.4368….
        QVERIFY(near(upperCrossing(60, 50), -33.166247903554, 1e-12));
        QVERIFY(near(lowerCrossing(60, -34), 49.436828377, 1e-9));
        // A leg as long as the radius meets the circle on the boundary; a longer one never gets here,
        // but gives no square root of a negative number either.
        QCOMPARE(upperCrossing(60, 60), -0.0);
        // 61 exceeds the radius 60, yet the result is 0, not the square root of a negative number.
        QCOMPARE(lowerCrossing(60, 61), 0.0);
    }

    // Entries are numbered from 1; stores fill entries in turn, and once the table is full a
    // further store overwrites entry 6.
    void tableKeepsSixTrials()
    {
        TrialTable t;
        QVERIFY(!t.average().has_value());
        const double ns[] = {1.48, 1.5, 1.45, 1.52, 1.47, 1.49, 1.6};
        for (double n : ns)
            t.store(n, 50, -34);
        QCOMPARE(t.count(), kMaxTrials);
        // Seven stores leave six trials.
        QCOMPARE(t.storedCount(), 6);
        // The seventh replaced the sixth.
        QCOMPARE(t.entry(6).n, 1.6);
        QCOMPARE(t.entry(5).n, 1.47);
        // 50 and -34 give relError 0.09, and 0.09 · 1.6 = 0.144 is cut to 0.14.
        QCOMPARE(t.entry(6).deltaN, 0.14);
        // Each stored trial records a 2 mm error for each leg.
        QCOMPARE(t.entry(6).upperLegError, 2.0);
        QCOMPARE(t.entry(6).lowerLegError, 2.0);
        // (1.48 + 1.5 + 1.45 + 1.52 + 1.47 + 1.6) / 6 = 1.50333…
        QCOMPARE(*t.average(), 1.5);
        // lastStored names the entry written last: 6, though seven stores were made.
        QCOMPARE(t.lastStored(), 6);
        // Outside the table: an empty entry, never an overrun.
        QCOMPARE(t.entry(0).stored, false);
        QCOMPARE(t.entry(7).stored, false);
        QCOMPARE(t.entry(17).n, 0.0);
        // clear empties the table, so count drops to 0 and there is no average again.
        t.clear();
        QCOMPARE(t.count(), 0);
        QVERIFY(!t.average().has_value());
    }

    void singleTrialAverage()
    {
        TrialTable t;
        t.store(1.48, 50, -34);
        QCOMPARE(*t.average(), 1.48);
        // 0.09 · 1.48 = 0.1332 gives deltaN 0.13 in entry 1.
        QCOMPARE(t.entry(1).deltaN, 0.13);
    }

    // After the prism the next trial goes to entry 2; the empty entry 1 is not averaged in.
    void averageCountsStoredTrialsOnly()
    {
        TrialTable t;
        // restartAtSecond leaves count at 1 with entry 1 empty; a table with no stored trial still
        // has no average.
        t.restartAtSecond();
        QCOMPARE(t.count(), 1);
        QVERIFY(!t.average().has_value());
        // store returns the number of the entry it wrote, here 2.
        QCOMPARE(t.store(1.48, 50, -34), 2);
        QCOMPARE(t.storedCount(), 1);
        QCOMPARE(*t.average(), 1.48);
        QCOMPARE(t.lastStored(), 2);

        // An entry 1 that holds a trial from before the prism is kept and counted.
        TrialTable u;
        // Entries 1 and 2 are filled; after restartAtSecond the next trial overwrites entry 2,
        // leaving 1.5 and 1.48, whose average is 1.49.
        u.store(1.5, 30, -20);
        u.store(1.4, 28, -20);
        u.restartAtSecond();
        u.store(1.48, 50, -34);
        QCOMPARE(u.count(), 2);
        QCOMPARE(u.entry(2).n, 1.48);
        QCOMPARE(*u.average(), 1.49);
    }

    // Rows with negative y lie in air, positive y in glass; the second ray ends on the circle
    // through the pressed point, across the normal, at x = -x/n from air or -x·n from glass. When
    // |x|·n exceeds the radius the point is mirrored across the normal instead: (50, 40) with n =
    // 2 gives 100 > 64.03.
    void pressedRay_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        QTest::addColumn<bool>("reflected");
        QTest::newRow("air, right of the normal: into the glass, closer to it")
            << 40.0 << -30.0 << 1.5 << -40.0 / 1.5 << std::sqrt(2500 - std::pow(40.0 / 1.5, 2)) << false;
        QTest::newRow("air, left") << -40.0 << -30.0 << 1.5 << 40.0 / 1.5 << std::sqrt(2500 - std::pow(40.0 / 1.5, 2)) << false;
        // y = 0 counts as air: the ray ends at -50 / 2 = -25, inside the glass.
        QTest::newRow("air, on the boundary") << 50.0 << 0.0 << 2.0 << -25.0 << std::sqrt(2500 - 625.0) << false;
        QTest::newRow("air, on the normal") << 0.0 << -50.0 << 1.3 << -0.0 << 50.0 << false;
        QTest::newRow("glass, near the normal: into the air, away from it")
            << 10.0 << 40.0 << 1.5 << -15.0 << -std::sqrt(1700 - 225.0) << false;
        QTest::newRow("glass, on the normal") << 0.0 << 40.0 << 2.0 << -0.0 << -40.0 << false;
        QTest::newRow("glass, far from the normal: total reflection") << 50.0 << 40.0 << 2.0 << -50.0 << 40.0 << true;
        // Radius 50, and 30 · 1.7 = 51 just exceeds it, so the ray reflects to (-30, 40).
        QTest::newRow("glass, just past the critical angle") << 30.0 << 40.0 << 1.7 << -30.0 << 40.0 << true;
        // The centre gives a zero-length ray whose coordinates must still be finite.
        QTest::newRow("the centre itself") << 0.0 << 0.0 << 1.5 << -0.0 << 0.0 << false;
    }
    void pressedRay()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, n);
        QFETCH(double, endX);
        QFETCH(double, endY);
        QFETCH(bool, reflected);
        const PressedRay ray = refraction::pressedRay(x, y, n);
        QVERIFY(std::isfinite(ray.x) && std::isfinite(ray.y));
        QVERIFY2(near(ray.x, endX, 1e-12), qPrintable(QString::number(ray.x)));
        QVERIFY2(near(ray.y, endY, 1e-12), qPrintable(QString::number(ray.y)));
        QCOMPARE(ray.reflected, reflected);
        // ray.distance is the radius of the pressed point, the circle both rays lie on.
        QVERIFY(near(ray.distance, std::hypot(x, y), 1e-12));
        // The second ray ends on the same circle.
        QVERIFY(near(std::hypot(ray.x, ray.y), ray.distance, 1e-9));
    }

    // The rows agree with 1.1 + floor(100 · u) / 100, so 0.99999 gives 2.09.
    void randomIndex_data()
    {
        QTest::addColumn<double>("uniform");
        QTest::addColumn<double>("n");
        QTest::newRow("lowest") << 0.0 << 1.1;
        // 100 · 0.29 is 28.999999999999996 in binary; 1.39 requires it to count as 29.
        QTest::newRow("0.29 gives 1.39 (29, not 28.999…)") << 0.29 << 1.39;
        QTest::newRow("0.4") << 0.4 << 1.5;
        QTest::newRow("highest") << 0.99999 << 2.09;
    }
    void randomIndex()
    {
        QFETCH(double, uniform);
        QFETCH(double, n);
        QVERIFY(near(refraction::randomIndex(uniform), n, 1e-12));
    }

    void pressedValues()
    {
        // The lower leg is minus the second ray's x, each cut down to tenths.
        const PressedRay ray = refraction::pressedRay(40, -30, 1.5);
        const PressedValues v = refraction::pressedValues(ray, 40);
        // The radius of (40, -30) is 50, and the upper leg is the pressed x unchanged.
        QCOMPARE(v.radius, 50.0);
        QCOMPARE(v.upperLeg, 40.0);
        QCOMPARE(v.lowerLeg, 26.7);   // -Int(-266.67) / 10
        const PressedValues w = refraction::pressedValues(refraction::pressedRay(-40, -30, 1.5), -40);
        QCOMPARE(w.upperLeg, -40.0);
        // Int rounds down, so the same 26.67 becomes 26.7 on one side and 26.6 on the other.
        QCOMPARE(w.lowerLeg, -26.6);  // -Int(266.67) / 10
    }

    void texts()
    {
        // Two blanks follow "n=", and a value below 1 loses its leading zero.
        QCOMPARE(indexText(1.48), QStringLiteral("n=  1.48"));
        QCOMPARE(indexText(0.68), QStringLiteral("n=  .68"));
        QCOMPARE(pressedRayText(1.5), QStringLiteral("Ход лучей для данного значения n= 1.5 Нажмите Пуск"));
        // 1.1 + 0.37 is 1.4700000000000002 in binary; the text must still read 1.47.
        QCOMPARE(pressedRayText(1.1 + 0.37), QStringLiteral("Ход лучей для данного значения n= 1.47 Нажмите Пуск"));
    }
};

// Runs the tests without a window system, as none of them touches a widget.
QTEST_GUILESS_MAIN(TestRefractionModel)
#include "tst_refractionmodel.moc"
