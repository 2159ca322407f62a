// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gas line tables and the drawing of lines, scale and pick marks on a spectrum picture.

#include "testsupport.h"

#include "assets/calibratedspectra.h"
#include "drawing/drawingsurface.h"
#include "spectra/gaslines.h"
#include "spectrumtestsupport.h"

#include <QSet>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// The spectra window's picture box: 760 × 237 with a border, its picture and its scale.
std::unique_ptr<DrawingSurface> spectrumBox()
{
    // Each test builds its own box from here, so nothing drawn in one test carries into another
    // through the surface.
    auto box = std::make_unique<DrawingSurface>();
    box->setBorder(true);
    box->resize(760, 237);
    box->setPicture(assets::gasSpectraPicture());
    // With this scale, x runs from 380 to 770 (the wavelengths in nm that the tests pass in) and y
    // from -200 to 200; the tests read the absorption half at negative y and the emission half at
    // positive y.
    box->setScale(380, -200, 770, 200);
    box->setForeColour(colours::White);
    box->setFontSize(13.5);
    return box;
}


// Gases are loaded and drawn in table order, not in the order of `symbols`, and any symbol with no
// table is skipped without notice. The same `state` is carried through every gas, so a later gas
// is drawn over an earlier one; with Na and Ne, sodium (index 0) always goes before neon (index
// 7).
void drawGases(DrawingSurface &box, GasLineState &state, const QStringList &symbols)
{
    for (const GasTable &gas : gasTables()) {
        if (symbols.contains(QLatin1String(gas.symbol))) {
            loadGas(state, gas);
            drawGasLines(box, state);
        }
    }
}

} // namespace

class TestGasLines : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts from freshProgram() rather than from
    // what the previous test left.
    void init() { freshProgram(); }

    // One row per table, in table order: the checkbox the gas belongs to, the number of lines, and
    // the first and last wavelengths as stored. Sodium's table, for example, holds 590 before 588.
    void tables_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("checkBox");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("Na") << 0 << "Na" << "Check3" << 2 << 590 << 588;
        QTest::newRow("H") << 1 << "H" << "Check1" << 5 << 656 << 397;
        QTest::newRow("He") << 2 << "He" << "Check2" << 7 << 740 << 430;
        QTest::newRow("Ar") << 3 << "Ar" << "Check7" << 10 << 705 << 404;
        QTest::newRow("Mg") << 4 << "Mg" << "Check9" << 10 << 625 << 404;
        QTest::newRow("Hg") << 5 << "Hg" << "Check6" << 11 << 672 << 410;
        QTest::newRow("Kr") << 6 << "Kr" << "Check10" << 11 << 762 << 430;
        QTest::newRow("Ne") << 7 << "Ne" << "Check5" << 21 << 723 << 455;
        QTest::newRow("Ca") << 8 << "Ca" << "Check8" << 16 << 720 << 425;
        QTest::newRow("Xe") << 9 << "Xe" << "Check11" << 25 << 760 << 462;
    }
    void tables()
    {
        QFETCH(int, index);
        QFETCH(QString, symbol);
        QFETCH(QString, checkBox);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        const GasTable &gas = gasTables()[index];
        QCOMPARE(QString::fromLatin1(gas.symbol), symbol);
        QCOMPARE(QString::fromLatin1(gas.checkBox), checkBox);
        QCOMPARE(int(gas.lines.size()), count);
        QCOMPARE(gas.lines.front(), first);
        QCOMPARE(gas.lines.back(), last);
        // The lookup by symbol must hand back the address of the very entry in gasTables(), not an
        // equal copy.
        QCOMPARE(gasTable(symbol), &gas);
        QVERIFY(count <= kMaxGasLines);
    }

    void xenonAloneDrawsTwentyFiveLines()
    {
        auto box = spectrumBox();
        GasLineState state;
        state.slitWidth = 1;
        drawGases(*box, state, {QStringLiteral("Xe")});
        // A single gas sets the count to that gas's own table size.
        QCOMPARE(state.lineCount, 25);
        const QList<int> absorption = columns(*box, -150, true);
        QCOMPARE(absorption.size(), 25);
        // The 477 nm and 478 nm lines are only 1 nm apart, yet they must land in separate columns;
        // only then can all 25 lines give 25 distinct absorption columns.
        QVERIFY(absorption.contains(columnOf(*box, 477)));
        QVERIFY(absorption.contains(columnOf(*box, 478)));
        QVERIFY(columnOf(*box, 477) != columnOf(*box, 478));
        // The emission half: 25 coloured columns, each in the continuous spectrum's colour there.
        const QList<int> emission = columns(*box, 180, false);
        // Each emission line sits in exactly the columns of the absorption lines.
        QCOMPARE(emission, absorption);
        const QImage &picture = assets::gasSpectraPicture();
        for (int i = 0; i < 25; ++i) {
            const int c = columnOf(*box, state.lineWavelength[i]);
            // A line's colour is taken from row 58 of the continuous picture, in the line's own
            // column.
            QCOMPARE(state.lineColor[i], fromQRgb(picture.pixel(c, 58)));
            QCOMPARE(box->pixelAt(state.lineWavelength[i], 180), state.lineColor[i]);
        }
    }

    void hydrogenStartsNearTheLeftEdgeAndKryptonEndsNearTheRight()
    {
        auto box = spectrumBox();
        GasLineState state;
        state.slitWidth = 1;
        drawGases(*box, state, {QStringLiteral("H")});
        const QList<int> emission = columns(*box, 180, false);
        QCOMPARE(emission.size(), 5);
        QCOMPARE(emission.first(), columnOf(*box, 397));
        QVERIFY(emission.first() < 40);

        auto other = spectrumBox();
        // `state` still holds hydrogen here, and loading krypton overwrites it.
        drawGases(*other, state, {QStringLiteral("Kr")});
        const QList<int> kr = columns(*other, 180, false);
        QCOMPARE(kr.last(), columnOf(*other, 762));
        QVERIFY(kr.last() > 756 - 20);
    }

    // In mixture mode the rows of the continuous picture, from 0 through kGradientLastRow, must
    // come out identical over the first 756 columns, while the lines still show in the emission
    // half.
    void exerciseLeavesTheContinuousSpectrumUndisturbed()
    {
        auto box = spectrumBox();
        GasLineState state;
        state.mixtureMode = true;
        drawGases(*box, state, {QStringLiteral("Ne"), QStringLiteral("Hg"), QStringLiteral("Ca")});
        const QImage &picture = assets::gasSpectraPicture();
        for (int r = 0; r <= assets::kGradientLastRow; ++r)
            QCOMPARE(box->image().copy(0, r, 756, 1), picture.copy(0, r, 756, 1));
        QVERIFY(!columns(*box, 180, false).isEmpty());
    }

    void slitWidthWidensLinesButNotTheScale()
    {
        auto narrow = spectrumBox();
        auto wide = spectrumBox();
        GasLineState state;
        state.slitWidth = 1;
        drawGases(*narrow, state, {QStringLiteral("H")});
        state.slitWidth = 10;
        drawGases(*wide, state, {QStringLiteral("H")});
        // The red hydrogen line at 656 nm: 1 and 10 pixels across, above and below.
        for (double y : {-150.0, 150.0}) {
            // In the absorption half a line is black. In the emission half it takes the narrow
            // box's own colour at 656, so both boxes are measured against the same reference.
            const ColorRef expected = y < 0 ? colours::Black : narrow->pixelAt(656, 150);
            int n = 0, w = 0;
            // Within ±12 columns of the line, only that line can match, so the count gives its
            // width in pixels: 1 at slit 1 and 10 at slit 10.
            for (int c = columnOf(*narrow, 656) - 12; c <= columnOf(*narrow, 656) + 12; ++c) {
                n += narrow->pixelAtPixel(c, rowOf(*narrow, y)) == expected;
                w += wide->pixelAtPixel(c, rowOf(*wide, y)) == expected;
            }
            QCOMPARE(n, 1);
            QCOMPARE(w, 10);
        }
        // Scale and numbers: every pixel of rows y = 5 … 100 is the same away from the lines.
        QList<int> lineColumns;
        for (int lambda : gasTable(QStringLiteral("H"))->lines)
            lineColumns << columnOf(*wide, lambda);
        int compared = 0;
        for (int r = rowOf(*wide, 5); r <= rowOf(*wide, 100); ++r) {
            for (int c = 0; c < 756; ++c) {
                bool nearLine = false;
                for (int lc : lineColumns)
                    nearLine = nearLine || std::abs(c - lc) <= 7;
                if (nearLine)
                    continue;
                QCOMPARE(wide->pixelAtPixel(c, r), narrow->pixelAtPixel(c, r));
                ++compared;
            }
        }
        // This guards against the skip window hiding nearly everything and letting the test pass
        // on almost no pixels.
        QVERIFY(compared > 10000);
    }

    void sodiumBlackensTheNeonLineAt590()
    {
        GasLineState state;
        auto both = spectrumBox();
        drawGases(*both, state, {QStringLiteral("Na"), QStringLiteral("Ne")});
        // Sodium comes first in table order. Neon's 590 nm line then falls inside sodium's
        // absorption at 590, so it is drawn black and recorded as black.
        QCOMPARE(both->pixelAt(590, 150), colours::Black);
        QCOMPARE(state.lineColor[11], colours::Black);   // Ne's twelfth line is 590 nm
        // Without sodium the neon line has its yellow colour.
        auto alone = spectrumBox();
        // The same `state` is reused, but drawing neon alone recomputes the colour of its 590 nm
        // line.
        drawGases(*alone, state, {QStringLiteral("Ne")});
        QVERIFY(alone->pixelAt(590, 150) != colours::Black);
        QCOMPARE(alone->pixelAt(590, 150), fromQRgb(assets::gasSpectraPicture().pixel(columnOf(*alone, 590), 58)));
    }

    void wideSlitMergesTheSodiumPair()
    {
        // At slit 10 the 588 nm line starts inside the absorption line of 590 nm: one emission line.
        GasLineState state;
        state.slitWidth = 10;
        auto box = spectrumBox();
        drawGases(*box, state, {QStringLiteral("Na")});
        // Index 1 is sodium's 588 nm line.
        QCOMPARE(state.lineColor[1], colours::Black);
        state.slitWidth = 1;
        auto narrow = spectrumBox();
        drawGases(*narrow, state, {QStringLiteral("Na")});
        // Drawing again at slit 1 recomputes the colour, and now the line is no longer black.
        QVERIFY(state.lineColor[1] != colours::Black);
    }

    void staleEntriesAreNeverDrawn()
    {
        auto box = spectrumBox();
        GasLineState state;
        state.slitWidth = 1;
        loadGas(state, *gasTable(QStringLiteral("Xe")));
        loadGas(state, *gasTable(QStringLiteral("H")));
        // Hydrogen has only five lines and overwrites only five entries, so xenon's sixth entry
        // stays behind.
        QCOMPARE(state.lineWavelength[5], 716.0);   // left from xenon
        drawGasLines(*box, state);
        // Drawing follows lineCount and not the filled array, so the stale xenon entry adds no
        // sixth column.
        QCOMPARE(columns(*box, -150, true).size(), 5);
        // A count beyond the table is not followed out of it.
        state.lineCount = 1000;
        // Nothing is compared afterwards; the test passes if this call returns.
        drawGasLines(*box, state);
    }

    void scaleHasTicksAndEightNumbers()
    {
        auto box = spectrumBox();
        drawWavelengthScale(*box);
        // Drawing the scale leaves the pen width at 1.
        QCOMPARE(box->penWidth(), 1);
        // Base line, a short tick every 2 nm, long ticks every 50 nm.
        QCOMPARE(box->pixelAt(381, 5), colours::White);
        for (int i = 380; i < 770; i += 2)   // 770 itself is the right edge, just outside
            QVERIFY2(box->pixelAt(i, 20) == colours::White, qPrintable(QString::number(i)));
        // 451 is odd, so no 2 nm tick falls there.
        QCOMPARE(box->pixelAt(451, 20), colours::Black);
        // Only multiples of 50 reach y = 50: 500 does, and 510 stops short.
        QCOMPARE(box->pixelAt(500, 50), colours::White);
        QCOMPARE(box->pixelAt(510, 50), colours::Black);
        // A number below each long tick (white glyph pixels between y = 60 and 100), none between.
        const auto whiteIn = [&](double x1, double x2) {
            int n = 0;
            for (int c = columnOf(*box, x1); c <= columnOf(*box, x2); ++c)
                for (int r = rowOf(*box, 60); r <= rowOf(*box, 100); ++r)
                    n += box->pixelAtPixel(c, r) == colours::White;
            return n;
        };
        // The long ticks from 400 to 750 give eight numbers, and each must have glyph pixels
        // within ±10 nm of its tick.
        for (int i = 400; i <= 750; i += 50)
            QVERIFY2(whiteIn(i - 10, i + 10) > 10, qPrintable(QString::number(i)));
        // The span from 470 to 480 lies between two long ticks, so it must hold no glyph at all.
        QCOMPARE(whiteIn(470, 480), 0);
        QCOMPARE(whiteIn(380, 385), 0);   // no number for 380
    }

    void pickMarks()
    {
        auto box = spectrumBox();
        const ColorRef green = colorRef(2, 155, 51);
        drawPickMark(*box, 520, green, 3);
        // A mark drawn at 520 is coloured at y = 60 but does not reach y = 40.
        QCOMPARE(box->pixelAt(520, 60), green);
        QCOMPARE(box->pixelAt(520, 40), colours::Black);
        box->clear();
        // The colour travels as a number; 255.0, read back as a ColorRef, must show as
        // colours::Red.
        redrawPickMarks(*box, {PickMark{520.f, double(green)}, PickMark{600.f, 255.0}}, 1);
        QCOMPARE(box->pixelAt(520, 150), green);
        QCOMPARE(box->pixelAt(600, 150), colours::Red);
        // The redrawn marks show at y = 150 but leave y = 90 black.
        QCOMPARE(box->pixelAt(520, 90), colours::Black);
    }

    void mixturesTickWhatTheirAnswerNames_data()
    {
        QTest::addColumn<int>("number");
        // One row per mixture, numbered from 1 through kMixtureCount.
        for (int n = 1; n <= kMixtureCount; ++n)
            QTest::newRow(qPrintable(QStringLiteral("mixture %1").arg(n))) << n;
    }
    void mixturesTickWhatTheirAnswerNames()
    {
        QFETCH(int, number);
        const Mixture &m = mixture(number);
        QSet<QString> ticked;
        for (const char *name : m.boxes) {
            // Check4 stands for three gases at once: H, He and Na.
            if (QLatin1String(name) == QLatin1String("Check4")) {
                ticked << QStringLiteral("H") << QStringLiteral("He") << QStringLiteral("Na");
                continue;
            }
            bool found = false;
            for (const GasTable &gas : gasTables()) {
                if (QLatin1String(gas.checkBox) == QLatin1String(name)) {
                    ticked << QString::fromLatin1(gas.symbol);
                    found = true;
                }
            }
            // Every box name other than Check4 must belong to at least one gas table.
            QVERIFY2(found, name);
        }
        const QStringList named = m.answer.split(QLatin1Char(' '));
        QCOMPARE(ticked, QSet<QString>(named.begin(), named.end()));
        // Comparing sets alone would miss a gas named twice in the answer; the size check catches
        // that.
        QCOMPARE(named.size(), ticked.size());
    }
};

QTEST_MAIN(TestGasLines)
#include "tst_gaslines.moc"
