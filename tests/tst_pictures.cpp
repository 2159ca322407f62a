// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted pictures: their sizes, the colour of each wavelength, the calibration of every
// picture whose pixels the windows read back, the line data, and the spectra test pictures
// against their answer keys.

#include "model/linedata.h"
#include "assets/pictures.h"
#include "assets/spectrumcolour.h"
#include "assets/testpictures.h"
#include "drawing/drawingsurface.h"
#include "testsupport.h"

#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace lucheved;
using namespace lucheved::assets;

namespace {

// Whether the colour is that of some wavelength within tolerance of nm: the strips paint each
// pixel in the colour of the wavelength at its centre, so a read can be off by half a pixel.
bool isColourOf(ColorRef colour, double nm, double tolerance)
{
    // Steps through candidate wavelengths 0.01 nm apart, from nm − tolerance to nm + tolerance,
    // and stops at the first whose colour matches exactly. The 1e-9 keeps the last step, which
    // summed steps can push a hair past nm + tolerance. For example, nm 500 with tolerance 0.5
    // tries about 101 wavelengths, 499.50 … 500.50.
    for (double mu = nm - tolerance; mu <= nm + tolerance + 1e-9; mu += 0.01)
        if (wavelengthColour(mu) == colour)
            return true;
    // No wavelength in the window gave this exact colour. With a NaN nm every comparison is false,
    // so the loop never runs and the answer is false.
    return false;
}

// Writes the three channels for failure messages, so pure red reads "(255, 0, 0)".
QString describe(ColorRef c)
{
    return QStringLiteral("(%1, %2, %3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
}

// Black only when all three channels are zero, so a channel of 1 already counts as not black.
bool isBlack(QRgb rgb)
{
    return qRed(rgb) + qGreen(rgb) + qBlue(rgb) == 0;
}

// Lit once the three channels sum to 60 or more, so (20, 20, 20) is lit and (59, 0, 0) is not. A
// pixel summing 1 … 59 passes neither this nor the black check.
bool isLit(QRgb rgb)
{
    return qRed(rgb) + qGreen(rgb) + qBlue(rgb) >= 60;
}

// Maps a wavelength linearly onto the strip's columns, nm0 at the left edge and nm1 at the right
// edge; the − 0.5 matches the pixel-centre convention of the continuous-spectrum check below.
// Example: left 10, width 400, nm0 380, nm1 780 and nm 500 give 120 − 0.5 = 119.5, which rounds to
// 120, so column 130.
int columnOf(const TestStripPlace &place, double nm)
{
    return place.rect.left() + int(std::lround((nm - place.nm0) / (place.nm1 - place.nm0) * place.rect.width() - 0.5));
}

// A set drops order and duplicates, so QSet::contains(QSet) reads as "every element of the
// argument is in this set".
QSet<QString> elementSet(const TestSpectrum &s)
{
    return QSet<QString>(s.elements.begin(), s.elements.end());
}

} // namespace

// Checks the painted assets against fixed sizes, colours and line data. Every row reads pictures
// through the same public functions the windows call.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so each one starts from the program's fresh state.
    void init() { test::freshProgram(); }

    void sizes_data();
    void sizes();
    void outOfRangeNumbersGiveNoPicture();

    void wavelengthColourKnownPoints_data();
    void wavelengthColourKnownPoints();
    void wavelengthColourHasNoJumps();

    void stripReadsItsWavelength_data();
    void stripReadsItsWavelength();
    void refractionStripFeedsThePrismFromRedToViolet();

    void hydrogenFollowsTheRydbergFormula();
    void eyeSensitivityPeaksAt555();
    void lineDataCoversEveryDrawnElement();

    void testAnswerKeysHoldForTheContent_data();
    void testAnswerKeysHoldForTheContent();
    void testPicturesShowWhatTheirContentSays_data();
    void testPicturesShowWhatTheirContentSays();

    void iconBackgroundReachesEveryCorner_data();
    void iconBackgroundReachesEveryCorner();
};

// Each row pairs a picture with the size it must have. For slides and test pictures the size
// functions are checked right here against the same table, before any row runs.
void TestPictures::sizes_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    QTest::newRow("menu spectrum") << menuSpectrum() << QSize(601, 378);
    QTest::newRow("upper strip") << researchStripUpper() << QSize(33, 109);
    QTest::newRow("lower strip") << researchStripLower() << QSize(31, 109);
    QTest::newRow("horizontal strip") << researchStripHorizontal() << QSize(100, 30);
    QTest::newRow("spectrum button") << spectrumButtonPicture() << QSize(98, 32);
    QTest::newRow("refraction strip") << refractionStrip() << QSize(599, 80);
    QTest::newRow("mark") << markPicture() << QSize(100, 26);
    QTest::newRow("mark narrow") << markPictureNarrow() << QSize(98, 26);
    QTest::newRow("about 1") << aboutPicture1() << QSize(115, 140);
    QTest::newRow("about 2") << aboutPicture2() << QSize(161, 161);
    QTest::newRow("arrows") << arrowsPicture() << QSize(176, 33);
    // Indexed by slide number − 1, for slides 1 … 13.
    const QSize slides[] = {{656, 492}, {664, 414}, {252, 241}, {631, 474}, {623, 448}, {692, 519}, {611, 488},
                            {589, 466}, {656, 492}, {665, 498}, {648, 486}, {615, 448}, {640, 480}};
    for (int k = 1; k <= 13; ++k) {
        QTest::addRow("slide %d", k) << slide(k) << slides[k - 1];
        QCOMPARE(slideSize(k), slides[k - 1]);
    }
    // Indexed by test number − 1, for test pictures 1 … 5.
    const QSize tests[] = {{545, 409}, {548, 411}, {576, 432}, {560, 420}, {560, 420}};
    for (int k = 1; k <= 5; ++k) {
        QTest::addRow("test %d", k) << testPicture(k) << tests[k - 1];
        QCOMPARE(testPictureSize(k), tests[k - 1]);
    }
}

// Samples every third pixel in both directions; the mark picture, 100 × 26, gives 34 × 9 = 306
// samples. At least 8 distinct colours must appear among them.
void TestPictures::sizes()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QCOMPARE(image.size(), size);
    // Something is drawn: a picture of one flat colour would be a blank stand-in.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= 8, qPrintable(QStringLiteral("only %1 colours").arg(colours.size())));
}

// Valid numbers run 1 … 13 for slides and 1 … 5 for test pictures. A number outside them must give
// a null image or an empty size.
void TestPictures::outOfRangeNumbersGiveNoPicture()
{
    QVERIFY(slide(0).isNull());
    QVERIFY(slide(14).isNull());
    // Accepts either form of "no size": a default QSize is both invalid and empty.
    QVERIFY(!slideSize(-1).isValid() || slideSize(-1).isEmpty());
    QVERIFY(testPicture(0).isNull());
    QVERIFY(testPicture(6).isNull());
    QVERIFY(testPictureSize(6).isEmpty());
    // The first call of a picture and a later one give the same cached image.
    QCOMPARE(slide(5).cacheKey(), slide(5).cacheKey());
}

// Expected colours at chosen wavelengths, each checked channel by channel.
void TestPictures::wavelengthColourKnownPoints_data()
{
    QTest::addColumn<double>("nm");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // Corners of the piecewise-linear spectrum: pure blue, cyan, green, yellow and red.
    QTest::newRow("440 blue") << 440.0 << 0 << 0 << 255;
    QTest::newRow("490 cyan") << 490.0 << 0 << 255 << 255;
    QTest::newRow("510 green") << 510.0 << 0 << 255 << 0;
    QTest::newRow("580 yellow") << 580.0 << 255 << 255 << 0;
    QTest::newRow("645 red") << 645.0 << 255 << 0 << 0;
    // Lies between the green corner at 510 and the yellow corner at 580, so red is (530 − 510) /
    // 70 × 255 ≈ 72.9, rounded to 73.
    QTest::newRow("530 yellowish green") << 530.0 << 73 << 255 << 0;
    // Dimmed towards the limits of vision: violet-magenta at 380, dark red at 780.
    QTest::newRow("380 dim violet") << 380.0 << 77 << 0 << 77;
    QTest::newRow("780 dim red") << 780.0 << 77 << 0 << 0;
    // Just outside 380 … 780 and for NaN the colour is black.
    QTest::newRow("below vision") << 379.9 << 0 << 0 << 0;
    QTest::newRow("above vision") << 780.1 << 0 << 0 << 0;
    QTest::newRow("nan") << std::nan("") << 0 << 0 << 0;
}

void TestPictures::wavelengthColourKnownPoints()
{
    QFETCH(double, nm);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // Compares the packed colour as a whole, so every channel must match exactly.
    QCOMPARE(wavelengthColour(nm), colorRef(red, green, blue));
}

// Walks 380 … 780 nm in 0.5 nm steps. The largest change of any channel between neighbours may be
// at most 7. On the linear 510 … 580 stretch, red rises about 1.8 per step.
void TestPictures::wavelengthColourHasNoJumps()
{
    ColorRef previous = wavelengthColour(380.0);
    for (double nm = 380.5; nm <= 780.0; nm += 0.5) {
        const ColorRef c = wavelengthColour(nm);
        const int step = std::max({std::abs(redOf(c) - redOf(previous)), std::abs(greenOf(c) - greenOf(previous)),
                                   std::abs(blueOf(c) - blueOf(previous))});
        QVERIFY2(step <= 7, qPrintable(QStringLiteral("jump of %1 at %2 nm").arg(step).arg(nm)));
        previous = c;
    }
}

// Each row describes one strip as a window shows it: the box size, border, scale, which axis
// carries the wavelength, the fixed other coordinate, and the wavelength range and tolerance to
// read.
void TestPictures::stripReadsItsWavelength_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QRectF>("scale"); // left, top, right, bottom as x, y, width = right, height = bottom
    QTest::addColumn<bool>("alongY");
    QTest::addColumn<double>("across"); // the other coordinate of the read
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("tolerance");
    // Rows: the scales the research window reads its strips at; the menu picture at both scales'
    // common part (its picture is calibrated to the 380 … 780 scale of loading).
    // The upper strip is calibrated to the diffraction scale (761 … 380); read on the measurement
    // scale (761 … 381) a row can be off by half a row (1.8 nm) plus up to 1 nm of scale drift.
    QTest::newRow("upper strip, measurement scale")
        << researchStripUpper() << QSize(33, 109) << true << QRectF(500, 761, 550, 381) << true << 502.0 << 385.0 << 757.0 << 2.9;
    QTest::newRow("upper strip, diffraction scale")
        << researchStripUpper() << QSize(33, 109) << true << QRectF(500, 761, 550, 380) << true << 510.0 << 385.0 << 757.0 << 2.5;
    QTest::newRow("lower strip, measurement scale")
        << researchStripLower() << QSize(31, 109) << false << QRectF(500, 381, 550, 761) << true << 502.0 << 385.0 << 757.0 << 2.0;
    QTest::newRow("horizontal strip")
        << researchStripHorizontal() << QSize(100, 30) << true << QRectF(381, 0, 759, 50) << false << 25.0 << 383.0 << 757.0 << 2.0;
    // The read row y 2865 is half of 5730, so the menu picture is read across its middle. The box
    // here is 577 × 382, not the picture's own 601 × 378.
    QTest::newRow("menu spectrum")
        << menuSpectrum() << QSize(577, 382) << true << QRectF(380, 0, 780, 5730) << false << 2865.0 << 381.0 << 779.0 << 0.5;
}

// Builds a surface the way the row describes and reads one pixel per nanometre along the
// wavelength axis; alongY decides which pixelAt argument carries nm. Each read must be the colour
// of a wavelength within the row's tolerance.
void TestPictures::stripReadsItsWavelength()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, box);
    QFETCH(bool, border);
    QFETCH(QRectF, scale);
    QFETCH(bool, alongY);
    QFETCH(double, across);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, tolerance);

    DrawingSurface surface;
    surface.setBorder(border);
    surface.resize(box);
    surface.setPicture(picture);
    surface.setScale(scale.x(), scale.y(), scale.width(), scale.height());
    // The ends are inclusive: 385 … 757 gives 373 reads.
    for (double nm = from; nm <= to; nm += 1.0) {
        const ColorRef c = alongY ? surface.pixelAt(across, nm) : surface.pixelAt(nm, across);
        QVERIFY2(isColourOf(c, nm, tolerance),
                 qPrintable(QStringLiteral("%1 nm reads %2, the colour of %1 nm is %3")
                                .arg(nm).arg(describe(c), describe(wavelengthColour(nm)))));
    }
}

// The surface spreads x 0 … 380 over 497 box columns, and the strip's 599 columns span 400 nm from
// 380. So x becomes column x × 497 / 380, and that column becomes a wavelength.
void TestPictures::refractionStripFeedsThePrismFromRedToViolet()
{
    // The lab shows the strip in a 497 × 33 box without border and reads it with x 0 … 380,
    // y 0 … 100 at (350 − c, 5) for c = 2 … 349.
    DrawingSurface surface;
    surface.resize(497, 33);
    surface.setPicture(refractionStrip());
    surface.setScale(0, 0, 380, 100);
    // c rising from 2 to 349 means x falling from 348 to 1, which walks the strip from red towards
    // violet.
    for (int c = 2; c <= 349; ++c) {
        const double x = 350 - c;
        // For x 348 this gives column 455.2 and 380 + 400 × 455.2 / 599 ≈ 684 nm; for x 1 it gives
        // about 380.9 nm.
        const double nm = 380.0 + 400.0 * (x * 497.0 / 380.0) / 599.0;
        const ColorRef colour = surface.pixelAt(x, 5);
        QVERIFY2(isColourOf(colour, nm, 0.7),
                 qPrintable(QStringLiteral("x = %1 reads %2, expected the colour of %3 nm").arg(x).arg(describe(colour)).arg(nm)));
    }
    // At about 684 nm, past the red corner at 645, the colour is pure red.
    const ColorRef first = surface.pixelAt(348, 5);
    QCOMPARE(redOf(first), 255);
    QCOMPARE(blueOf(first), 0);
    QVERIFY(greenOf(first) == 0);
    // At about 381 nm, near the lower limit, red and blue both show and green is zero.
    const ColorRef last = surface.pixelAt(1, 5);
    QCOMPARE(greenOf(last), 0);
    QVERIFY(blueOf(last) > 0 && redOf(last) > 0); // the magenta-violet end
    // Every row shows the same colour.
    for (int x = 0; x < 599; x += 37)
        QCOMPARE(refractionStrip().pixel(x, 0), refractionStrip().pixel(x, 79));
}

// hydrogenWavelength(n, m) is the line for a jump from level n to level m. n → 2 gives the visible
// Balmer lines, 2 → 1 the ultraviolet Lyman line and 4 → 3 an infrared line. Equal levels give 0.
void TestPictures::hydrogenFollowsTheRydbergFormula()
{
    QVERIFY(std::abs(hydrogenWavelength(3, 2) - 656.28) < 0.03);
    QVERIFY(std::abs(hydrogenWavelength(4, 2) - 486.13) < 0.03);
    QVERIFY(std::abs(hydrogenWavelength(5, 2) - 434.05) < 0.03);
    QVERIFY(std::abs(hydrogenWavelength(6, 2) - 410.17) < 0.03);
    QVERIFY(std::abs(hydrogenWavelength(2, 1) - 121.57) < 0.05);
    QVERIFY(std::abs(hydrogenWavelength(4, 3) - 1875.1) < 1.0);
    QCOMPARE(hydrogenWavelength(2, 2), 0.0);
    // Levels follow −13.6 / n² eV, so level 2 is −3.4.
    QCOMPARE(hydrogenLevel(1), -13.6);
    QCOMPARE(hydrogenLevel(2), -3.4);
    // The line table agrees with the formula.
    for (const SpectralLine &l : elementLines("H").lines) {
        bool found = false;
        for (int k = 3; k <= 8; ++k)
            found = found || std::abs(hydrogenWavelength(k, 2) - l.nm) < 0.03;
        QVERIFY2(found, qPrintable(QString::number(l.nm)));
    }
}

// The sensitivity must be exactly 1 at 555 nm and stay within 0 … 1 across 380 … 780 nm in 0.5 nm
// steps. The strict > keeps the first maximum found, so no earlier sample may reach the peak.
void TestPictures::eyeSensitivityPeaksAt555()
{
    QCOMPARE(eyeSensitivity(555.0), 1.0);
    double best = 0, bestNm = 0;
    for (double nm = 380; nm <= 780; nm += 0.5) {
        const double v = eyeSensitivity(nm);
        QVERIFY(v >= 0 && v <= 1);
        if (v > best) {
            best = v;
            bestNm = nm;
        }
    }
    QCOMPARE(bestNm, 555.0);
    QVERIFY(std::abs(eyeSensitivity(500) - 0.323) < 1e-9);
    QVERIFY(std::abs(eyeSensitivity(650) - 0.107) < 1e-9);
    // Outside the visible range the sensitivity is zero.
    QCOMPARE(eyeSensitivity(300), 0.0);
}

// Every element the pictures draw needs a matching symbol, a name, at least four lines strictly
// inside 380 … 800 nm, and strengths in (0, 1].
void TestPictures::lineDataCoversEveryDrawnElement()
{
    for (const char *s : {"H", "He", "Na", "Ne", "Ar", "Kr", "Xe", "Hg", "Cd", "Rb", "Zn", "Sr"}) {
        const ElementLines &e = elementLines(QString::fromLatin1(s));
        QCOMPARE(e.symbol, QString::fromLatin1(s));
        QVERIFY(!e.name.isEmpty());
        QVERIFY(e.lines.size() >= 4);
        for (const SpectralLine &l : e.lines) {
            QVERIFY2(l.nm > 380 && l.nm < 800, qPrintable(QStringLiteral("%1 %2").arg(s).arg(l.nm)));
            QVERIFY(l.strength > 0 && l.strength <= 1);
        }
    }
    // An unknown symbol gives an entry with no lines.
    QVERIFY(elementLines("Xx").lines.empty());
    // Famous lines where they belong.
    const auto has = [](const char *s, double nm) {
        for (const SpectralLine &l : elementLines(QString::fromLatin1(s)).lines)
            if (std::abs(l.nm - nm) < 0.05)
                return true;
        return false;
    };
    // These are the sodium D doublet and well-known bright lines of the other elements.
    QVERIFY(has("Na", 588.99) && has("Na", 589.59));
    QVERIFY(has("He", 587.56));
    QVERIFY(has("Hg", 546.07));
    QVERIFY(has("Cd", 643.85));
    QVERIFY(has("Ne", 585.25));
    QVERIFY(has("Rb", 780.03));
    QVERIFY(has("Sr", 460.73));
}

// ticked is the key's answer and ignored lists boxes the key skips. single entries like "2:He" say
// that spectrum 2 is a line spectrum of helium alone. Tests 2 and 3 share a text but not a key.
void TestPictures::testAnswerKeysHoldForTheContent_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ticked");  // the boxes the key wants ticked
    QTest::addColumn<QList<int>>("ignored"); // the boxes the key does not look at
    QTest::addColumn<QStringList>("single"); // what spectra named in the text hold: "i:element"
    QTest::newRow("test 1") << 1
                            << QStringLiteral("Выберите один правильный ответ из предложенных вариантов: Исследователь с "
                                              "помощью оптического спектроскопа в четырех наблюдениях видел разные спектры. "
                                              "Какой из спектров является спектром теплового излучения?")
                            << QList<int>{2} << QList<int>{} << QStringList{};
    QTest::newRow("test 2") << 2
                            << QStringLiteral("Задание №2 На рисунке изображены спектры излучения водорода (1), гелия (2), "
                                              "натрия (3). Какие из этих элементов содержатся в смеси веществ? (4)")
                            << QList<int>{2, 3} << QList<int>{} << QStringList{"1:H", "2:He", "3:Na"};
    QTest::newRow("test 3") << 3
                            << QStringLiteral("Задание №2 На рисунке изображены спектры излучения водорода (1), гелия (2), "
                                              "натрия (3). Какие из этих элементов содержатся в смеси веществ? (4)")
                            << QList<int>{1, 2, 3} << QList<int>{4} << QStringList{"1:H", "2:He", "3:Na"};
    QTest::newRow("test 4") << 4
                            << QStringLiteral("Задание №1 В какой смеси газов (спектры 2, 3, 4) содержится водород (спектр 1)?")
                            << QList<int>{4} << QList<int>{} << QStringList{"1:H"};
    QTest::newRow("test 5") << 5
                            << QStringLiteral("Задание №2 В какой смеси газов (спектры 1, 3, 4) содержится гелий (2)?")
                            << QList<int>{4} << QList<int>{} << QStringList{"2:He"};
}

// Works out the right boxes from the picture's content alone and checks that they agree with the
// key.
void TestPictures::testAnswerKeysHoldForTheContent()
{
    QFETCH(int, test);
    QFETCH(QString, text);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, ignored);
    QFETCH(QStringList, single);

    const TestPictureContent &content = testPictureContent(test);
    QCOMPARE(content.text, text);
    for (const QString &s : single) {
        // The part before the colon is the spectrum's number from 1; the part after it is the one
        // element that spectrum holds.
        const int i = s.section(':', 0, 0).toInt();
        const TestSpectrum &spectrum = content.spectra[i - 1];
        QCOMPARE(spectrum.kind, TestSpectrumKind::Lines);
        QCOMPARE(spectrum.elements, QStringList{s.section(':', 1)});
    }

    // The right answer as the picture's content gives it.
    QList<int> right;
    // Every test picture has four spectra, numbered 1 … 4.
    for (int i = 1; i <= 4; ++i) {
        const TestSpectrum &s = content.spectra[i - 1];
        bool yes = false;
        switch (content.question) {
        case TestQuestion::ThermalRadiation:
            yes = s.kind == TestSpectrumKind::Continuous;
            break;
        // A spectrum is right when it is a non-empty line spectrum other than the mixture and all
        // its elements appear in the mixture. In test 2, He and Na qualify and H does not.
        case TestQuestion::ElementsInMixture: {
            const TestSpectrum &mixture = content.spectra[content.reference - 1];
            yes = i != content.reference && s.kind == TestSpectrumKind::Lines && !s.elements.isEmpty()
                  && elementSet(mixture).contains(elementSet(s));
            break;
        }
        // A spectrum is right when it is a line spectrum, other than the reference, that holds
        // every element of the reference spectrum. In test 4 only spectrum 4 holds hydrogen.
        case TestQuestion::MixtureContaining: {
            const TestSpectrum &element = content.spectra[content.reference - 1];
            yes = i != content.reference && s.kind == TestSpectrumKind::Lines
                  && elementSet(s).contains(elementSet(element));
            // A "mixture" holds more than one element.
            if (i != content.reference)
                QVERIFY2(s.elements.size() >= 2, qPrintable(QStringLiteral("spectrum %1 is not a mixture").arg(i)));
            break;
        }
        }
        // right is built in order 1 … 4, so it must match ticked in both content and order.
        if (yes && !ignored.contains(i))
            right.append(i);
    }
    QCOMPARE(right, ticked);
    // Only plain Continuous counts as thermal. So here spectrum 2 is the single answer, and the
    // dark-band spectrum 4 is not.
    if (test == 1) {
        // Two line spectra on black, and a continuous one with a dark band.
        QCOMPARE(content.spectra[0].kind, TestSpectrumKind::Lines);
        QCOMPARE(content.spectra[2].kind, TestSpectrumKind::Lines);
        QCOMPARE(content.spectra[3].kind, TestSpectrumKind::ContinuousWithDarkBand);
    }
    // In tests 2 and 3, spectrum 4 is a mixture of at least two elements.
    if (test == 2 || test == 3)
        QVERIFY(content.spectra[3].elements.size() >= 2);
}

void TestPictures::testPicturesShowWhatTheirContentSays_data()
{
    QTest::addColumn<int>("test");
    for (int t = 1; t <= 5; ++t)
        QTest::addRow("test %d", t) << t;
}

// Reads each strip along the middle row of its place.
void TestPictures::testPicturesShowWhatTheirContentSays()
{
    QFETCH(int, test);
    const QImage &image = testPicture(test);
    const TestPictureContent &content = testPictureContent(test);
    // Only these elements are checked for lines that must not show.
    const QStringList pool = {"H", "He", "Na", "Ne", "Hg", "Ar", "Kr"};
    for (int i = 1; i <= 4; ++i) {
        const TestStripPlace place = testStripPlace(test, i);
        QVERIFY(image.rect().contains(place.rect));
        const int y = place.rect.center().y();
        const TestSpectrum &s = content.spectra[i - 1];
        const QString where = QStringLiteral("test %1 spectrum %2").arg(test).arg(i);
        // Each line of the spectrum's own elements inside the strip's range is recorded. Those
        // with strength 0.3 or more must be lit at their column.
        if (s.kind == TestSpectrumKind::Lines) {
            QList<int> present;
            for (const QString &e : s.elements)
                for (const SpectralLine &l : elementLines(e).lines)
                    if (l.nm >= place.nm0 && l.nm <= place.nm1) {
                        present.append(columnOf(place, l.nm));
                        if (l.strength >= 0.3)
                            QVERIFY2(isLit(image.pixel(columnOf(place, l.nm), y)),
                                     qPrintable(QStringLiteral("%1: %2 %3 nm is not shown").arg(where, e).arg(l.nm)));
                    }
            // A strong line of a pool element the spectrum lacks must be black. It is skipped when
            // it falls within 3 columns of a recorded line, since that column may already be lit.
            for (const QString &e : pool) {
                if (s.elements.contains(e))
                    continue;
                for (const SpectralLine &l : elementLines(e).lines) {
                    if (l.nm < place.nm0 || l.nm > place.nm1 || l.strength < 0.3)
                        continue;
                    const int x = columnOf(place, l.nm);
                    const bool nearPresent = std::any_of(present.begin(), present.end(),
                                                         [x](int p) { return std::abs(p - x) <= 3; });
                    if (!nearPresent)
                        QVERIFY2(isBlack(image.pixel(x, y)),
                                 qPrintable(QStringLiteral("%1: a line of %2 at %3 nm").arg(where, e).arg(l.nm)));
                }
            }
        } else {
            // The column's centre wavelength comes from x + 0.5, the same convention columnOf
            // inverts. For a dark band of 500 … 520, the column at 510 must be black, 498 is not
            // checked, and 496 must be lit. A plain continuous spectrum has no band, so every
            // column must be lit.
            for (int x = place.rect.left(); x <= place.rect.right(); ++x) {
                const double nm = place.nm0 + (place.nm1 - place.nm0) * (x - place.rect.left() + 0.5) / place.rect.width();
                const bool inBand = s.kind == TestSpectrumKind::ContinuousWithDarkBand && nm >= s.darkFrom - 1
                                    && nm <= s.darkTo + 1;
                const bool nearBand = s.kind == TestSpectrumKind::ContinuousWithDarkBand && nm >= s.darkFrom - 3
                                      && nm <= s.darkTo + 3;
                if (inBand && nm > s.darkFrom + 1 && nm < s.darkTo - 1)
                    QVERIFY2(isBlack(image.pixel(x, y)), qPrintable(QStringLiteral("%1: %2 nm lit").arg(where).arg(nm)));
                else if (!nearBand)
                    QVERIFY2(isLit(image.pixel(x, y)), qPrintable(QStringLiteral("%1: %2 nm dark").arg(where).arg(nm)));
            }
        }
    }
}

// Generates the main that runs every private slot of TestPictures, including those defined below.
QTEST_MAIN(TestPictures)
// The desktop's icon sizes: the corners are background, the dark-blue gradient from top to bottom
// of the square, at every size (a small icon once kept only part of its background painted and the
// rest held stray pixels, different in each build).
void TestPictures::iconBackgroundReachesEveryCorner_data()
{
    // One row per icon side, from 16 to 256 pixels.
    QTest::addColumn<int>("side");
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", side, side) << side;
}

// Each corner must be within 6 per channel of a linear gradient from the top colour to the bottom
// colour, taken at the pixel's centre. For side 16 the top row sits at t = 0.5 / 16, so red is
// about 29, and the bottom row sits at t = 15.5 / 16, so red is about 9.
void TestPictures::iconBackgroundReachesEveryCorner()
{
    QFETCH(int, side);
    const QImage icon = applicationIconAt(side);
    QCOMPARE(icon.size(), QSize(side, side));
    const QColor top(30, 46, 104), bottom(8, 12, 36);
    for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
        const double t = (corner.y() + 0.5) / side; // where the pixel's centre lies in the gradient
        const QColor expected = QColor::fromRgbF(top.redF() + (bottom.redF() - top.redF()) * t,
                                                 top.greenF() + (bottom.greenF() - top.greenF()) * t,
                                                 top.blueF() + (bottom.blueF() - top.blueF()) * t);
        const QColor actual = icon.pixelColor(corner);
        const int off = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                                  std::abs(actual.blue() - expected.blue())});
        QVERIFY2(off <= 6, qPrintable(QStringLiteral("corner (%1, %2) is %3, expected about %4")
                                          .arg(corner.x()).arg(corner.y()).arg(actual.name(), expected.name())));
    }
}

#include "tst_pictures.moc"
