// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lab work 4 (Form10) as a pupil uses it: the research window's door with the sample values, the
// checks of every input with their messages, the sample construction read back from its pixels,
// trials stored to the table's end and compared in the chart, the rays of a pressed point with a
// scripted random index, and a decimal comma in a Russian locale. The prism: tst_refractionprism.

#include "refractiontestsupport.h"

#include "services/animationdriver.h"
#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"
#include "labs/refractionlabwindow.h"
#include "model/numberformat.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

using namespace lucheved;
using namespace lucheved::test;
using namespace lucheved::test::refractionlab;


class TestRefractionLab : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;
    QLocale savedLocale;

private slots:
    void initTestCase() { savedLocale = QLocale(); }
    void init()
    {
        QLocale::setDefault(QLocale::c());
        platform = &freshProgram();
        AnimationDriver::get().resetStatistics();
    }
    void cleanup() { QLocale::setDefault(savedLocale); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // --- the door and the window as it opens -----------------------------------------------
    void launcherResetsTheSampleValues()
    {
        auto &registry = WindowRegistry::get();
        QWidget *research = registry.instance(QStringLiteral("Form1"));
        QVERIFY(research);
        click(research, "Command11");
        auto *lab = registry.instanceAs<RefractionLabWindow>(QStringLiteral("Form10"));
        QVERIFY(lab && lab->isVisible());
        QVERIFY(!research->isVisible());
        QCOMPARE(lab->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Лабораторная работа №4 'Измерение относительного показателя преломления стекла'"));
        QCOMPARE(message(lab), QStringLiteral("Введите данные в миллиметрах. Эти данные в качестве примера"));
        QCOMPARE(result(lab), QString());   // the result box starts empty
        QVERIFY(picture(lab, "Picture2")->isVisible());
        // The pupil changes the values, goes back and comes in again: the samples are back.
        fill(lab, QStringLiteral("7"), QStringLiteral("8"), QStringLiteral(""));
        registry.hide(QStringLiteral("Form10"));
        registry.show(QStringLiteral("Form1"));
        click(research, "Command11");
        QCOMPARE(box(lab, "Text1")->text(), QStringLiteral("60"));
        QCOMPARE(box(lab, "Text2")->text(), QStringLiteral("50"));
        QCOMPARE(box(lab, "Text3")->text(), QStringLiteral("34"));
        // The values held are still none: any key shows that data is missing, "Пуск" draws.
        QTest::keyClick(box(lab, "Text2"), Qt::Key_A);
        QCOMPARE(result(lab), kMissing);
        click(lab, "Command1");
        QCOMPARE(result(lab), QStringLiteral("n=  1.48"));
    }

    void helpText()
    {
        auto *lab = openLab();
        click(lab, "Command3");
        QCOMPARE(message(lab), QStringLiteral(
            "Выполните работу по описанию в учебнике. После выполнения построений, измерьте катеты и введите их в "
            "соответствующие окна программы. Результаты выпишите в тетрадь. После 2-3-х измерений сравните результат "
            "и сделайте вывод. Нажмите 'Пуск', смотрите образец, а также ход лучей в призме."));
    }

    // --- "Пуск" and its checks ------------------------------------------------------------
    void startChecks_data()
    {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("text4");
        QTest::addColumn<QString>("text2");   // after the press
        QTest::addColumn<QString>("text3");
        QTest::addColumn<bool>("stored");
        const QString blank = QStringLiteral(" ");
        QTest::newRow("sample") << "60" << "50" << "34" << blank << "n=  1.48" << "50" << "34" << true;
        QTest::newRow("opposite signs") << "60" << "50" << "-34" << blank << "n=  1.48" << "50" << "-34" << true;
        QTest::newRow("both negative") << "60" << "-50" << "-34" << blank << "n=  1.48" << "-50" << "-34" << true;
        QTest::newRow("legs swapped: n below 1") << "60" << "34" << "50" << blank << "n=  .68" << "34" << "50" << true;
        QTest::newRow("no radius") << "" << "50" << "34" << blank << kMissing << "50" << "34" << false;
        QTest::newRow("radius not a number") << "abc" << "50" << "34" << blank << kMissing << "50" << "34" << false;
        QTest::newRow("upper leg 0") << "60" << "0" << "34" << blank << kMissing << "0" << "34" << false;
        QTest::newRow("lower leg empty") << "60" << "50" << "" << blank << kMissing << "50" << "" << false;
        QTest::newRow("lower leg too long") << "60" << "50" << "61" << kTooLongOnStart << "" << "50" << "" << false;
        QTest::newRow("lower leg equal to radius") << "60" << "50" << "60" << kTooLongOnStart << "" << "50" << "" << false;
        QTest::newRow("upper leg equal to radius") << "60" << "60" << "34" << kTooLongOnStart << "" << "" << "34" << false;
        QTest::newRow("both too long: the lower one first") << "60" << "70" << "65" << kTooLongOnStart << "" << "70" << "" << false;
        QTest::newRow("negative radius") << "-60" << "50" << "34" << kTooLongOnStart << "" << "50" << "" << false;
        QTest::newRow("huge radius") << "1e300" << "50" << "34" << kTooLarge << kMissing << "50" << "34" << false;
        QTest::newRow("huge leg") << "60" << "1e300" << "34" << kTooLarge << kMissing << "1e300" << "34" << false;
        QTest::newRow("leg too small to measure") << "60" << "50" << "1e-310" << kTooSmall << kMissing << "50" << "1e-310" << false;
        // A comma is a decimal separator: 50.5 / 34 is 1.49 (read up to the comma it would be 1.48).
        QTest::newRow("decimal comma") << "60" << "50,5" << "34" << blank << "n=  1.49" << "50,5" << "34" << true;
        QTest::newRow("decimal in binary: 1.1 / 0.5 is 2.2") << "2" << "1.1" << "0.5" << blank << "n=  2.2" << "1.1" << "0.5" << true;
    }
    void startChecks()
    {
        QFETCH(QString, r);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, label6);
        QFETCH(QString, text4);
        QFETCH(QString, text2);
        QFETCH(QString, text3);
        QFETCH(bool, stored);
        auto *lab = openLab();
        construct(lab, r, a, b);
        QCOMPARE(message(lab), label6);
        QCOMPARE(result(lab), text4);
        QCOMPARE(box(lab, "Text2")->text(), text2);
        QCOMPARE(box(lab, "Text3")->text(), text3);
        QCOMPARE(lab->trialTable().storedCount(), stored ? 1 : 0);
        QVERIFY(!showsInfOrNan(lab));
        QVERIFY(!picture(lab, "Picture2")->isVisible());
        // A refused input loses nothing stored before it, and leaves no earlier n beside it.
        construct(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        construct(lab, r, a, b);
        if (stored)
            QCOMPARE(result(lab), text4);
        else
            QVERIFY2(!result(lab).startsWith(QLatin1String("n=")), qPrintable(result(lab)));
        QCOMPARE(lab->trialTable().storedCount(), stored ? 3 : 1);
        QCOMPARE(lab->trialTable().entry(stored ? 2 : 1).n, 1.48);
    }

    // --- Enter in the boxes, one value at a time ------------------------------------------
    void enterChecks_data()
    {
        QTest::addColumn<QStringList>("entries");   // "box=text", entered in order
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("text4");
        QTest::addColumn<QString>("text1");
        const QString design = QStringLiteral("Введите данные в миллиметрах. Эти данные в качестве примера");
        QTest::newRow("a leg before any radius") << QStringList{"Text2=50"} << kTooLongOnEnter << kMissing << "60";
        QTest::newRow("radius shown with a leading blank") << QStringList{"Text1=60"} << design << kMissing << " 60";
        QTest::newRow("radius entered twice reads the same") << QStringList{"Text1=60", "Text1= 60"} << design << kMissing << " 60";
        QTest::newRow("radius with a comma") << QStringList{"Text1=72,5"} << design << kMissing << " 72.5";
        QTest::newRow("upper leg accepted") << QStringList{"Text1=60", "Text2=50"} << kEnterAndStart << kMissing << " 60";
        QTest::newRow("a leg equal to the radius is accepted") << QStringList{"Text1=60", "Text2=60"} << kEnterAndStart << kMissing << " 60";
        QTest::newRow("a longer leg is not") << QStringList{"Text1=60", "Text2=61"} << kTooLongOnEnter << kMissing << " 60";
        QTest::newRow("both legs give n") << QStringList{"Text1=60", "Text2=50", "Text3=34"} << kEnterAndStart << "n=  1.48" << " 60";
        QTest::newRow("lower leg longer") << QStringList{"Text1=60", "Text2=50", "Text3=61"} << kTooLongOnEnter << "" << " 60";
        QTest::newRow("a refused leg clears the n before it") << QStringList{"Text1=60", "Text2=50", "Text3=34", "Text3=61"} << kTooLongOnEnter << "" << " 60";
        QTest::newRow("a refused radius clears the n before it") << QStringList{"Text1=60", "Text2=50", "Text3=34", "Text1=1e300"} << kTooLarge << "" << "1e300";
        QTest::newRow("lower leg 0 gives no n") << QStringList{"Text1=60", "Text2=50", "Text3=0"} << kEnterAndStart << kMissing << " 60";
        QTest::newRow("lower leg too small") << QStringList{"Text1=60", "Text2=50", "Text3=1e-310"} << kTooSmall << "" << " 60";
        QTest::newRow("huge radius refused, the last one kept") << QStringList{"Text1=60", "Text1=1e300"} << kTooLarge << kMissing << "1e300";
        QTest::newRow("negative radius: every leg is too long") << QStringList{"Text1=-60", "Text2=0"} << kTooLongOnEnter << kMissing << "-60";
    }
    void enterChecks()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, label6);
        QFETCH(QString, text4);
        QFETCH(QString, text1);
        auto *lab = openLab();
        fill(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        for (const QString &e : entries) {
            const QStringList parts = e.split(QLatin1Char('='));
            enter(lab, qPrintable(parts[0]), parts[1]);
        }
        QCOMPARE(message(lab), label6);
        QCOMPARE(result(lab), text4);
        QCOMPARE(box(lab, "Text1")->text(), text1);
        QVERIFY(!showsInfOrNan(lab));
    }

    void radiusEntryDrawsTheSetUp()
    {
        auto *lab = openLab();
        enter(lab, "Text1", QStringLiteral("60"));
        DrawingSurface *p = picture(lab);
        QCOMPARE(p->pixelAt(70, 30), kGrey);     // the glass below
        QCOMPARE(p->pixelAt(-70, -30), kWhite);  // the air above
        QVERIFY(colourNear(p, -60 / std::sqrt(2.0), -60 / std::sqrt(2.0), kBlack));   // the circle
        enter(lab, "Text2", QStringLiteral("50"));
        QVERIFY(colourNear(p, 62.5, -62.5 * 33.166 / 50, kCyan));   // the incident ray beyond A
        QVERIFY(colourNear(p, 25, -33.166, kRed));                  // the leg AE
        enter(lab, "Text3", QStringLiteral("34"));
        QVERIFY(colourNear(p, -17, 49.437, kRed));                  // the leg CD
        QCOMPARE(lab->storedLowerLeg(), -34.0);
    }

    // --- the sample construction, read back from the drawing --------------------------------
    void sampleConstruction_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("side");        // +1: incident ray to the right of the normal
        QTest::addColumn<bool>("glassBelow");
        QTest::addColumn<double>("n");
        QTest::newRow("60, 50, 34") << "50" << "34" << 1 << true << 1.48;
        QTest::newRow("signs opposite: the same drawing") << "50" << "-34" << 1 << true << 1.48;
        QTest::newRow("both negative: mirrored") << "-50" << "-34" << -1 << true << 1.48;
        QTest::newRow("n below 1: the glass above") << "34" << "50" << 1 << false << 0.68;
    }
    void sampleConstruction()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, side);
        QFETCH(bool, glassBelow);
        QFETCH(double, n);
        auto *lab = openLab();
        construct(lab, QStringLiteral("60"), a, b);
        QCOMPARE(lab->shownIndex(), n);
        const double upper = std::abs(leadingNumber(a)), lower = std::abs(leadingNumber(b));
        const double upperY = -std::sqrt(3600 - upper * upper), lowerY = std::sqrt(3600 - lower * lower);
        DrawingSurface *p = picture(lab);
        // The media: grey glass, white air, away from every line and label.
        QCOMPARE(p->pixelAt(-70 * side, glassBelow ? 30 : -30), kGrey);
        QCOMPARE(p->pixelAt(-70 * side, glassBelow ? -30 : 30), kWhite);
        // The circle, in the quarter that no ray crosses.
        QVERIFY(colourNear(p, -side * 42.426, -42.426, kBlack));
        // The incident ray between O and A and beyond A; the refracted ray beyond C, on the other side.
        QVERIFY(colourNear(p, side * upper * 0.5, upperY * 0.5, kCyan));
        QVERIFY(colourNear(p, side * upper * 1.3, upperY * 1.3, kCyan));
        QVERIFY(colourNear(p, -side * lower * 1.3, lowerY * 1.3, kCyan));
        QVERIFY(!colourNear(p, side * lower * 1.3, lowerY * 1.3, kCyan));
        // The legs, in red, halfway to the normal.
        QVERIFY(colourNear(p, side * upper / 2, upperY, kRed));
        QVERIFY(colourNear(p, -side * lower / 2, lowerY, kRed));
        // The axes over the media.
        QVERIFY(colourNear(p, 0, glassBelow ? 80 : -80, kBlack));
        // The trial: n, its error and the errors of the legs.
        const auto &t = lab->trialTable().entry(1);
        QVERIFY(t.stored);
        QCOMPARE(t.n, n);
        QCOMPARE(t.upperLegError, 2.0);
        QCOMPARE(t.lowerLegError, 2.0);
        QCOMPARE(t.deltaN, n == 1.48 ? 0.13 : 0.06);
    }

    // --- trials and the comparison ----------------------------------------------------------
    void trialsToTheTableEnd()
    {
        auto *lab = openLab();
        const char *legs[][2] = {{"50", "34"}, {"45", "30"}, {"52", "36"}, {"40", "26"}, {"48", "33"}, {"44", "30"}, {"30", "20"}};
        for (const auto &l : legs)
            construct(lab, QStringLiteral("60"), QString::fromLatin1(l[0]), QString::fromLatin1(l[1]));
        const auto &table = lab->trialTable();
        QCOMPARE(table.count(), 6);
        // The seventh (30 / 20 = 1.5) replaced the sixth (44 / 30 = 1.47).
        QCOMPARE(table.entry(6).n, 1.5);
        QCOMPARE(table.entry(5).n, 1.46);
        // 1.48 1.5 1.45 1.54 1.46 1.5: the average 1.48 (1.48833… cut to hundredths).
        QCOMPARE(*table.average(), 1.48);
        click(lab, "Command5");
        DrawingSurface *p = picture(lab);
        // Row k at y = 4k: green below n, red above it. The average row at 3 · 6 + 20 = 38 with
        // the last trial's error 0.16 (2/30 + 2/20 = 0.16, times 1.5 = 0.24).
        QCOMPARE(table.entry(6).deltaN, 0.24);
        for (int k = 1; k <= 6; ++k) {
            const double n = table.entry(k).n;
            QCOMPARE(p->pixelAt(n - 0.03, 4 * k + 0.5), kGreen);
            QCOMPARE(p->pixelAt(n + 0.03, 4 * k + 0.5), kRed);
        }
        QCOMPARE(p->pixelAt(1.48 - 0.2, 38.5), kGreen);
        QCOMPARE(p->pixelAt(1.48 + 0.2, 38.5), kRed);
        QCOMPARE(p->pixelAt(1.48 + 0.3, 38.5), kWhite);
    }

    // The chart is read at a glance: its numbers stand beside the bars, never over them or over
    // a tick, so every bar is one unbroken colour from its end to n.
    void chartNumbersLeaveTheBarsWhole()
    {
        auto *lab = openLab();
        const char *legs[][2] = {{"50", "34"}, {"45", "30"}, {"52", "36"}, {"40", "26"}};
        for (const auto &l : legs)
            construct(lab, QStringLiteral("60"), QString::fromLatin1(l[0]), QString::fromLatin1(l[1]));
        click(lab, "Command5");
        DrawingSurface *p = picture(lab);
        const auto &table = lab->trialTable();
        const ScaleMap &m = p->scale();
        for (int k = 1; k <= table.count(); ++k) {
            const double n = table.entry(k).n, d = table.entry(k).deltaN;
            const int row = m.toPixel(n, 4 * k + 0.5).y();
            const int tick = m.toPixel(n, 0).x();
            // At least a third of the drawing's width per bar pair: a difference is a length.
            QVERIFY(m.toPixel(n + d, 0).x() - m.toPixel(n - d, 0).x() > m.width() / 10);
            for (int c = m.toPixel(n - d, 0).x() + 1; c < m.toPixel(n + d, 0).x() - 1; ++c) {
                if (std::abs(c - tick) <= 1)
                    continue;
                QCOMPARE(p->pixelAtPixel(c, row), c < tick ? kGreen : kRed);
            }
            // Its numbers are there, left and right of the bars.
            const auto inkBetween = [&](int from, int to) {
                int ink = 0;
                for (int y = row - 7; y <= row + 7; ++y)
                    for (int c = from; c < to; ++c)
                        ink += p->pixelAtPixel(c, y) == kBlack;
                return ink;
            };
            QVERIFY(inkBetween(m.toPixel(n - d, 0).x() - 40, m.toPixel(n - d, 0).x() - 1) > 5);
            QVERIFY(inkBetween(m.toPixel(n + d, 0).x() + 2, m.toPixel(n + d, 0).x() + 40) > 5);
        }
    }

    // The feet of the legs, E and D, are named right of the normal, clear of its numbers on the left.
    void legFeetAreNamedRightOfTheNormal()
    {
        auto *lab = openLab();
        construct(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        DrawingSurface *p = picture(lab);
        const ScaleMap &m = p->scale();
        const double upperY = -std::sqrt(60.0 * 60.0 - 50.0 * 50.0);
        int right = 0;
        for (int y = m.toPixel(0, upperY + 3).y(); y < m.toPixel(0, upperY + 3).y() + 14; ++y)
            for (int c = m.toPixel(3, 0).x(); c < m.toPixel(12, 0).x(); ++c)
                right += p->pixelAtPixel(c, y) == kBlack;
        QVERIFY2(right > 5, "the letter E right of the normal");
    }

    // The numbers of the horizontal axis stand whole and apart: none squeezed in at an end over
    // its neighbour ("-100" over "-90"); and the words and numbers leave no dot of the air's colour
    // on the glass (nor of the glass's on the air).
    void axisNumbersApartAndNoDots_data()
    {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<bool>("glassBelow");
        QTest::newRow("the set-up, glass below") << QString() << QString() << true;
        QTest::newRow("n above 1, glass below") << "50" << "34" << true;
        QTest::newRow("n below 1, glass above") << "30" << "50" << false;
    }
    void axisNumbersApartAndNoDots()
    {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(bool, glassBelow);
        auto *lab = openLab();
        if (lower.isEmpty())
            enter(lab, "Text1", QStringLiteral("60"));
        else
            construct(lab, QStringLiteral("60"), upper, lower);
        DrawingSurface *p = picture(lab);
        const ScaleMap &m = p->scale();
        const int axisRow = m.toPixel(0, 0).y();
        const int textRows = p->textHeight();
        // The ink of the numbers under the axis, by column (the vertical axis and its ticks aside).
        const int normalLeft = m.toPixel(0, 0).x() - 2, normalRight = m.toPixel(4, 0).x() + 2;
        const auto inked = [&](int column) {
            if (column >= normalLeft && column <= normalRight)
                return false;
            for (int y = axisRow + 2; y < axisRow + 2 + textRows; ++y)
                if (p->pixelAtPixel(column, y) == kBlack)
                    return true;
            return false;
        };
        // Each number from its print position to the next one's: its box ends before the next begins.
        for (int j = -90; j <= 80; j += 10) {
            const int from = int(m.toPixelX(j - 4));
            const int next = int(m.toPixelX(j + 6));
            const int width = p->textWidth(PrintItem(j).text);
            QVERIFY2(from + width <= next, qPrintable(QStringLiteral("%1: %2 + %3 > %4").arg(j).arg(from).arg(width).arg(next)));
        }
        // Before "-90" and after "90" no number: the ends of the axis are left free.
        for (int c = 0; c < int(m.toPixelX(-94)); ++c)
            QVERIFY2(!inked(c), qPrintable(QStringLiteral("ink left of -90 at column %1").arg(c)));
        for (int c = int(m.toPixelX(86)) + p->textWidth(PrintItem(90).text) + 1; c < m.width(); ++c)
            QVERIFY2(!inked(c), qPrintable(QStringLiteral("ink right of 90 at column %1").arg(c)));
        QVERIFY(inked(int(m.toPixelX(-94)) + 3));   // "-90" itself is there
        // Every pixel of the glass is grey or a line or letter drawn on it, none white; and the air
        // shows no grey.
        const QImage design = p->image();
        const QImage screen = p->screenImage();
        for (const QImage *image : {&design, &screen}) {
            const qreal r = image == &design ? 1.0 : p->screenRatio();
            int white = 0, grey = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < image->height(); ++y) {
                const bool glass = (y / r > axisRow + 1) == glassBelow && std::abs(y / r - axisRow) > 1;
                for (int x = 0; x < image->width(); ++x) {
                    const ColorRef c = fromQRgb(image->pixel(x, y));
                    const bool stray = (glass && c == kWhite) || (!glass && std::abs(y / r - axisRow) > 1 && c == kGrey);
                    (c == kWhite ? white : grey) += stray;
                    if (stray && first.x() < 0)
                        first = QPoint(x, y);
                }
            }
            QVERIFY2(white == 0 && grey == 0, qPrintable(QStringLiteral("%1 white on the glass, %2 grey in the air, first at %3, %4 (ratio %5)")
                                                             .arg(white).arg(grey).arg(first.x()).arg(first.y()).arg(r)));
        }
    }

    void singleTrialChart()
    {
        auto *lab = openLab();
        click(lab, "Command1");
        click(lab, "Command5");
        DrawingSurface *p = picture(lab);
        // n = 1.48, Δn = 0.13: green from 1.35 to 1.48, red to 1.61, row 1 and the average at 23.
        for (double y : {4.5, 23.5}) {
            QCOMPARE(p->pixelAt(1.38, y), kGreen);
            QCOMPARE(p->pixelAt(1.58, y), kRed);
            QCOMPARE(p->pixelAt(1.32, y), kWhite);
            QCOMPARE(p->pixelAt(1.64, y), kWhite);
        }
        QVERIFY(colourNear(p, 1.48, 3.5, kBlack));   // the tick at n
        // Pressed again without a new "Пуск": nothing is drawn, what is on the drawing stays.
        emit p->mouseDown(Qt::LeftButton, {}, 4, 10);
        const QImage before = p->image().copy();
        click(lab, "Command5");
        QCOMPARE(p->image(), before);
        click(lab, "Command1");
        click(lab, "Command5");
        QVERIFY(p->image() != before);
    }

    void comparisonDrawsNothingUntilAFreshStart_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("label6");
        QTest::newRow("after the prism") << QStringList{"Пуск", "Призма"} << " ";
        QTest::newRow("after clearing, an empty Пуск") << QStringList{"Пуск", "Очистка", "Пуск"} << kNothingToCompare;
        QTest::newRow("first thing, boxes empty") << QStringList{"empty", "Пуск"} << kNothingToCompare;
        QTest::newRow("after the prism, an empty Пуск") << QStringList{"Призма", "empty", "Пуск"} << kNothingToCompare;
        QTest::newRow("the chart, pressed again") << QStringList{"Пуск", "Сравнение"} << " ";
    }
    void comparisonDrawsNothingUntilAFreshStart()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, label6);
        auto *lab = openLab();
        // The prism stops at its second step.
        platform->onWait = [lab](int) { if (lab->isPrismRunning()) lab->findChild<QPushButton *>(QStringLiteral("Command2"))->click(); };
        for (const QString &s : steps) {
            if (s == QStringLiteral("Пуск"))
                click(lab, "Command1");
            else if (s == QStringLiteral("Призма"))
                click(lab, "Command4");
            else if (s == QStringLiteral("Очистка"))
                click(lab, "Command2");
            else if (s == QStringLiteral("Сравнение"))
                click(lab, "Command5");
            else
                fill(lab, QString(), QString(), QString());
        }
        const QImage before = picture(lab)->image().copy();
        click(lab, "Command5");
        QCOMPARE(picture(lab)->image(), before);
        QCOMPARE(message(lab), label6);
        QVERIFY(!showsInfOrNan(lab));
    }

    // After the prism the next trial goes to entry 2; the empty entry 1 is neither drawn nor
    // averaged in (the average stays 1.48, not 0.74).
    void emptyEntryAfterThePrismIsNotAveraged()
    {
        auto *lab = openLab();
        // Stopped by a "Пуск" that stores nothing.
        fill(lab, QString(), QString(), QString());
        platform->onWait = [lab](int) { lab->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); };
        click(lab, "Command4");
        platform->onWait = nullptr;
        fill(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        click(lab, "Command1");
        QCOMPARE(lab->trialTable().count(), 2);
        click(lab, "Command5");
        DrawingSurface *p = picture(lab);
        const double n = lab->trialTable().entry(2).n;
        const double d = lab->trialTable().entry(2).deltaN;
        QCOMPARE(p->pixelAt(n - d / 2, 8.5), kGreen);      // row 2
        QCOMPARE(p->pixelAt(n + d / 2, 8.5), kRed);
        const double left = p->scale().left(), right = p->scale().right();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(p->pixelAt(left + (right - left) * i / 20, 4.5), kWhite);   // row 1 is empty: no bars
        QCOMPARE(p->pixelAt(n - d / 2, 26.5), kGreen);     // the average row at 3 · 2 + 20 (average 1.48)
        QCOMPARE(p->pixelAt(n + d / 2, 26.5), kRed);
        QCOMPARE(p->pixelAt(n - 1.05 * d, 26.5), kWhite);  // the average 0.74 would lie far left
    }

    void clearingKeepsTheValuesHeld()
    {
        auto *lab = openLab();
        click(lab, "Command1");
        click(lab, "Command2");
        for (const char *name : {"Text1", "Text2", "Text3"})
            QCOMPARE(box(lab, name)->text(), QString());
        QCOMPARE(result(lab), QString());
        QCOMPARE(lab->trialTable().count(), 0);
        QCOMPARE(lab->storedRadius(), 60.0);
        DrawingSurface *p = picture(lab);
        QCOMPARE(p->pixelAt(70, 30), kWhite);         // no media, no circle
        QVERIFY(colourNear(p, 0, 50, kBlack));        // the axes
        QCOMPARE(button(lab, "Command2")->text(), QStringLiteral("Очистка"));
    }

    // --- a press on the drawing --------------------------------------------------------------
    void pressedPointRay_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("random");
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("air, right of the normal") << 40.0 << -30.0 << 0.4 << kRed << -40 / 1.5 << std::sqrt(2500 - 1600 / 2.25)
                                                  << "Ход лучей для данного значения n= 1.5 Нажмите Пуск" << QStringList{"50", "40", "26.7"};
        QTest::newRow("air, left of the normal") << -40.0 << -30.0 << 0.4 << kCyan << 40 / 1.5 << std::sqrt(2500 - 1600 / 2.25)
                                                 << "Ход лучей для данного значения n= 1.5 Нажмите Пуск" << QStringList{"50", "-40", "-26.6"};
        QTest::newRow("glass, refracted into the air") << 10.0 << 40.0 << 0.4 << kRed << -15.0 << -std::sqrt(1700 - 225.0)
                                                       << "Ход лучей для данного значения n= 1.5 Нажмите Пуск" << QStringList{"41.2", "10", "15"};
        QTest::newRow("glass, totally reflected") << 50.0 << 40.0 << 0.9 << kRed << -50.0 << 40.0
                                                  << "Ход лучей для данного значения n= 2 Нажмите Пуск" << QStringList{"64", "50", "50"};
        QTest::newRow("glass, left, reflected") << -50.0 << 40.0 << 0.29 << kCyan << 50.0 << 40.0
                                                << "Ход лучей для данного значения n= 1.39 Нажмите Пуск" << QStringList{"64", "-50", "-50"};
        // On the normal the colour of the last ray stays (red here, from a press on the right).
        QTest::newRow("on the normal") << 0.0 << -50.0 << 0.0 << kRed << 0.0 << 50.0
                                       << "Ход лучей для данного значения n= 1.1 Нажмите Пуск" << QStringList{"50", "0", "0"};
    }
    void pressedPointRay()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, random);
        QFETCH(ColorRef, colour);
        QFETCH(double, endX);
        QFETCH(double, endY);
        QFETCH(QString, label6);
        QFETCH(QStringList, boxes);
        auto *lab = openLab();
        click(lab, "Command2");   // the axes only
        DrawingSurface *p = picture(lab);
        platform->randomValues = {0.5, random};
        emit p->mouseDown(Qt::LeftButton, {}, 70, -70);   // a red ray first
        emit p->mouseDown(Qt::RightButton, {}, x, y);
        QCOMPARE(lab->currentRayColour(), colour);
        QVERIFY(colourNear(p, 0.7 * x, 0.7 * y, colour));          // the incident ray
        QVERIFY(colourNear(p, 0.7 * endX, 0.7 * endY, colour));    // the second ray
        QCOMPARE(message(lab), label6);
        QCOMPARE(box(lab, "Text1")->text(), boxes[0]);
        QCOMPARE(box(lab, "Text2")->text(), boxes[1]);
        QCOMPARE(box(lab, "Text3")->text(), boxes[2]);
        QVERIFY(near(lab->storedRadius(), std::hypot(x, y), 1e-12));
        // "Пуск" checks the pupil's measurement of these rays.
        click(lab, "Command1");
        QVERIFY(!showsInfOrNan(lab));
    }

    // In a locale with a decimal comma the window fills the boxes with it, and reads it back.
    void commaInARussianLocale()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        auto *lab = openLab();
        platform->randomValues = {0.4};   // n = 1.5
        emit picture(lab)->mouseDown(Qt::LeftButton, {}, 50.55, -50);
        QCOMPARE(box(lab, "Text1")->text(), QStringLiteral("71,1"));
        QCOMPARE(box(lab, "Text2")->text(), QStringLiteral("50,5"));
        QCOMPARE(box(lab, "Text3")->text(), QStringLiteral("33,7"));
        click(lab, "Command1");
        QCOMPARE(lab->storedRadius(), 71.1);
        QCOMPARE(lab->storedUpperLeg(), 50.5);
        QCOMPARE(lab->storedLowerLeg(), -33.7);
        // 50.5 / 33.7 = 1.4985: n = 1.5 (read up to the commas it would be 50 / 33, 1.52).
        QCOMPARE(result(lab), QStringLiteral("n=  1.5"));
        QCOMPARE(message(lab), QStringLiteral(" "));
        // Entered, the radius is written back with a point, and reads the same again.
        enter(lab, "Text1", QStringLiteral("72,3"));
        QCOMPARE(box(lab, "Text1")->text(), QStringLiteral(" 72.3"));
        QCOMPARE(lab->storedRadius(), 72.3);
    }
};

QTEST_MAIN(TestRefractionLab)
#include "tst_refractionlab.moc"
