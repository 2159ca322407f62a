// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lab work 6 (Form9): the formulas from tables, then the window as a pupil uses it: the white
// scale in its four variants and the b read from a click, the check at the ±0.025 µm limits with
// both lines found in the picture, Enter and "Пуск" alike, the colour read-out at the band edges,
// the tasks, questions and clearing, and every input the formula cannot take.

#include "testsupport.h"
#include "textfit.h"

#include "kit/controls.h"
#include "assets/calibratedspectra.h"
#include "drawing/drawingsurface.h"
#include "drawing/fonts.h"
#include "model/numberformat.h"
#include "model/wavelengthlab.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

using namespace lucheved;
using namespace lucheved::test;
using namespace lucheved::wavelengthlab;

namespace {

// Shows the lab window by its registry name, then fetches the instance under the same name, so
// each test works on the widget that is actually on screen; a null return is caught by creation's
// QVERIFY.
QWidget *openLab()
{
    WindowRegistry::get().show(QStringLiteral("Form9"));
    return WindowRegistry::get().instance(QStringLiteral("Form9"));
}

// The lookup helpers find children by object name and return null for a name that is not there.
// result reads Text5, the box where the window writes the computed wavelength such as " .55 мкм".
// click presses a push button by name.
QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
QLabel *label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QString::fromLatin1(name)); }
DrawingSurface *surface(QWidget *w, const char *name) { return w->findChild<DrawingSurface *>(QString::fromLatin1(name)); }
QString result(QWidget *w) { return w->findChild<QPlainTextEdit *>(QStringLiteral("Text5"))->toPlainText(); }
void click(QWidget *w, const char *name) { w->findChild<QPushButton *>(QString::fromLatin1(name))->click(); }

// Presses a surface on the pixel that contains the user point; returns the point the press
// reports (the centre of that pixel).
QPointF press(DrawingSurface *s, double x, double y)
{
    // Mouse events use widget coordinates, but the scale maps image pixels. When the surface has a
    // border, the image starts 2 px in, so the press is shifted by that much to land on the
    // intended pixel.
    const QPoint pixel = s->scale().toPixel(x, y);
    const QPoint at = pixel + (s->hasBorder() ? QPoint(2, 2) : QPoint(0, 0));
    QTest::mousePress(s, Qt::LeftButton, {}, at);
    QTest::mouseRelease(s, Qt::LeftButton, {}, at);
    // Adding 0.5 to each pixel coordinate gives that pixel's centre. bFromAClick compares this
    // centre with the requested x to show that the pixel lies close to the aimed point.
    return s->scale().fromPixel(pixel.x() + 0.5, pixel.y() + 0.5);
}

// Presses the spectrum on a column whose centre reads exactly the whole wavelength nm; returns
// the x of that centre (-1 when there is none).
double pressWavelength(DrawingSurface *picture, int nm, double y)
{
    // Scans the columns from left to right and stops at the first one whose centre, floored,
    // equals nm. For example, a centre at 550.3 counts as 550 nm. The x returned is that centre,
    // not nm itself, so callers can read the colour exactly where the press landed.
    const ScaleMap &m = picture->scale();
    for (int c = 0; c < m.width(); ++c) {
        const double x = m.fromPixel(c + 0.5, 0).x();
        if (int(std::floor(x)) == nm) {
            press(picture, x, y);
            return x;
        }
    }
    // This is reached when no column centre falls in [nm, nm+1). That happens when nm is off the
    // picture, or lies between two centres if a column spans more than a nanometre.
    return -1;
}

// The continuous spectrum's own colour at a wavelength (the row the window reads it from).
ColorRef spectrumColour(DrawingSurface *picture, double nm)
{
    // The colour is read from the asset picture, not from the surface. Lines the window has drawn
    // over the spectrum therefore never change the expected colour. The scale is used only to turn
    // the wavelength into a pixel, at user y = -100 in the upper half.
    const QPoint p = picture->scale().toPixel(nm, -100);
    return fromQRgb(assets::wavelengthLabPicture().pixel(p));
}

// The measurement of the examples: d = 0.01 mm, b = 27.5 mm, k = 1, a = 500 mm: 550 nm.
void enterMeasurement(QWidget *w, const QString &d = QStringLiteral("0.01"), const QString &b = QStringLiteral("27.5"),
                      const QString &k = QStringLiteral("1"), const QString &a = QStringLiteral("500"))
{
    // The boxes are d = Text3, b = Text1, k = Text6 and a = Text2. With the defaults the
    // wavelength is d·b/(k·a) = 0.01·27.5/(1·500) = 0.00055 mm, which is 550 nm.
    box(w, "Text3")->setText(d);
    box(w, "Text1")->setText(b);
    box(w, "Text6")->setText(k);
    box(w, "Text2")->setText(a);
}

// Every label, line edit and the result box are searched case-insensitively. "inf", "Inf", "NaN"
// and "-nan" all count as a leak of a non-finite value into the window.
bool showsInfOrNan(QWidget *w)
{
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->text().contains(QLatin1String("inf"), Qt::CaseInsensitive) || l->text().contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return true;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (e->text().contains(QLatin1String("inf"), Qt::CaseInsensitive) || e->text().contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return true;
    return result(w).contains(QLatin1String("inf"), Qt::CaseInsensitive) || result(w).contains(QLatin1String("nan"), Qt::CaseInsensitive);
}

} // namespace

class TestWavelengthLab : public QObject
{
    Q_OBJECT
private slots:
    // init runs before each test so every test starts from a fresh program state. cleanupTestCase
    // drops the registry's windows once, after the last test.
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // --- formulas --------------------------------------------------------------------------
    void wavelengthFormula_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("nm");
        // Each row follows nm = d·b/(k·a) with d, b and a in mm. For example, 0.01·54.8/(2·500) =
        // 0.000548 mm = 548 nm, and 0.0067·90/1000 = 0.000603 mm = 603 nm.
        QTest::newRow("green, first order") << 0.01 << 27.5 << 1.0 << 500.0 << 550.0;
        // 0.01·21/500 is exactly 420 nm on paper. This row checks that floating-point error does
        // not make the whole-number step drop it to 419.
        QTest::newRow("420 nm, not 419") << 0.01 << 21.0 << 1.0 << 500.0 << 420.0;
        QTest::newRow("second order") << 0.01 << 54.8 << 2.0 << 500.0 << 548.0;
        QTest::newRow("d 0.0067") << 0.0067 << 90.0 << 1.0 << 1000.0 << 603.0;
        // 0.01·27.49/500 gives 549.8 nm. The expected 549 shows that nm keeps the whole part
        // rather than rounding to 550.
        QTest::newRow("whole part, not rounding") << 0.01 << 27.49 << 1.0 << 500.0 << 549.0;
    }
    void wavelengthFormula()
    {
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(double, k);
        QFETCH(double, a);
        QFETCH(double, nm);
        const Computed c = computeWavelength(d, b, k, a);
        // Problems are compared as ints so that QCOMPARE can print them. nm must match exactly,
        // and um must be nm/1000, so 550 nm gives 0.55 µm.
        QCOMPARE(int(c.problem), int(Problem::None));
        QCOMPARE(c.nm, nm);
        QCOMPARE(c.um, nm / 1000);
    }

    // Every b the 0.01 scales can give (tenths of a millimetre) yields its exact nanometre.
    void noNanometreLostOnTheScale_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("numerator");    // nm = tenths · numerator / denominator
        QTest::addColumn<int>("denominator");
        QTest::newRow("0.01, first order") << 0.01 << 1.0 << 2 << 1;
        QTest::newRow("0.01, second order") << 0.01 << 2.0 << 1 << 1;
        QTest::newRow("0.0067, first order") << 0.0067 << 1.0 << 134 << 100;
    }
    void noNanometreLostOnTheScale()
    {
        QFETCH(double, d);
        QFETCH(double, k);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        // The loop covers b from 10.0 to 120.0 mm in tenths, with a fixed at 500. For 0.01 and k =
        // 1, nm = 0.01·b/500 mm = 20·b nm = 2·tenths. For 0.0067 it is 13.4·b = 1.34·tenths, and
        // the integer division floors it: tenths 412 gives 412·134/100 = 552.
        for (int tenths = 100; tenths <= 1200; ++tenths) {
            const double b = tenths / 10.0;
            // Integer arithmetic gives the exact expected whole nanometre, free of the
            // floating-point error the formula itself must absorb.
            const int expected = tenths * numerator / denominator;
            QCOMPARE(computeWavelength(d, b, k, 500).nm, double(expected));
        }
    }

    void noValue_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("a");
        QTest::addColumn<int>("problem");
        QTest::newRow("k = 0") << 0.01 << 27.5 << 0.0 << 500.0 << int(Problem::NoOrder);
        QTest::newRow("a = 0") << 0.01 << 27.5 << 1.0 << 0.0 << int(Problem::NoDistance);
        QTest::newRow("d = 0") << 0.0 << 27.5 << 1.0 << 500.0 << int(Problem::NoPeriod);
        // 1e300·1e300 overflows a double to infinity. That must be reported as TooLarge rather
        // than passed on as a value.
        QTest::newRow("overflow") << 1e300 << 1e300 << 1.0 << 500.0 << int(Problem::TooLarge);
    }
    void noValue()
    {
        QFETCH(double, d);
        QFETCH(double, b);
        QFETCH(double, k);
        QFETCH(double, a);
        QFETCH(int, problem);
        QCOMPARE(int(computeWavelength(d, b, k, a).problem), problem);
        // Each problem must come with a non-empty message, because the window shows problemText in
        // its panel.
        QVERIFY(!problemText(Problem(problem)).isEmpty());
    }

    void tolerance_data()
    {
        QTest::addColumn<double>("pupil");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("sign");
        // Acceptance is |pupil − 0.55| ≤ 0.025 µm. 0.575 and 0.525 lie exactly on the limits and
        // pass, while 0.576 and 0.524 fail. The sign strings start with a blank, as the Label7
        // read-out shows them.
        QTest::newRow("equal") << 0.55 << true << " =";
        QTest::newRow("0.025 above") << 0.575 << true << " >";
        QTest::newRow("0.025 below") << 0.525 << true << " <";
        QTest::newRow("0.026 above") << 0.576 << false << " >";
        QTest::newRow("0.026 below") << 0.524 << false << " <";
    }
    void tolerance()
    {
        QFETCH(double, pupil);
        QFETCH(bool, ok);
        QFETCH(QString, sign);
        // The pupil's value goes through nanometres as the window takes it.
        const double p = pupil * 1000 / 1000;
        QCOMPARE(accepted(p, 0.55), ok);
        QCOMPARE(comparisonSign(p, 0.55), sign);
    }

    void pupilValueReading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("um");
        // A decimal comma, a leading blank with no zero, and trailing unit text are all accepted.
        // Text with no leading number reads as 0.
        QTest::newRow("point") << "0.55" << 0.55;
        QTest::newRow("comma") << "0,55" << 0.55;
        QTest::newRow("no zero") << " .55" << 0.55;
        QTest::newRow("text after") << "0,55 мкм" << 0.55;
        QTest::newRow("no number") << "мкм" << 0.0;
    }
    void pupilValueReading()
    {
        QFETCH(QString, typed);
        QFETCH(double, um);
        QCOMPARE(pupilMicrometres(typed), um);
    }

    void variants_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("k");
        QTest::addColumn<int>("variant");
        // Variant indices are 0 to 3 for (0.01, 1), (0.01, 2), (0.0067, 1) and (0.0067, 2).
        // Anything else gives -1.
        QTest::newRow("0.01, 1") << 0.01 << "1" << 0;
        QTest::newRow("0.01, 2") << 0.01 << "2" << 1;
        QTest::newRow("0.0067, 1") << 0.0067 << "1" << 2;
        QTest::newRow("0.0067, 2") << 0.0067 << "2" << 3;
        // d arrives as a number, so "0.00670" parsed by leadingNumber must equal 0.0067 and select
        // variant 2.
        QTest::newRow("0.00670 as typed") << leadingNumber(QStringLiteral("0.00670")) << "1" << 2;
        // k is passed as text, so " 1" with a blank does not count as order 1. This matches the
        // strip that stays empty for that input.
        QTest::newRow("k with a blank") << 0.01 << " 1" << -1;
        QTest::newRow("other period") << 0.02 << "1" << -1;
        QTest::newRow("third order") << 0.01 << "3" << -1;
    }
    void variants()
    {
        QFETCH(double, d);
        QFETCH(QString, k);
        QFETCH(int, variant);
        QCOMPARE(variantFor(d, k), variant);
    }

    void scaleMarks_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("second");     // the second tick from the right end
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<int>("labels");
        // The ticks run 0.2 mm apart from 38.6 down to 19, giving (38.6 − 19)/0.2 + 1 = 99. The
        // labels are the 19 whole millimetres 20 to 38.
        QTest::newRow("0.01, 1") << 0 << 99 << 38.4 << " 20 мм" << " 38 мм" << 19;
        // The second-order 0.01 scale keeps the same 99 tick positions. Its 19 labels read double,
        // 40 to 76 in steps of 2.
        QTest::newRow("0.01, 2") << 1 << 99 << 38.4 << " 40 мм" << " 76 мм" << 19;
        // The 0.0067 scales step 0.5 mm. From 58 down to 28 that gives 61 ticks, and from 116 down
        // to 56 it gives 121. Each has 31 labels, and these carry no "мм".
        QTest::newRow("0.0067, 1") << 2 << 61 << 57.5 << " 28 " << " 58 " << 31;
        QTest::newRow("0.0067, 2") << 3 << 121 << 115.5 << " 56 " << " 116 " << 31;
    }
    void scaleMarks()
    {
        QFETCH(int, variant);
        QFETCH(int, ticks);
        QFETCH(double, second);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        QFETCH(int, labels);
        const ScaleVariant &v = scaleVariants()[size_t(variant)];
        const auto t = scaleTicks(v);
        // Ticks are listed from the right end leftwards, so front is v.right and back is v.left.
        // Labels run from the left, starting at v.labelFrom.
        QCOMPARE(int(t.size()), ticks);
        QCOMPARE(t.front().x, v.right);
        QCOMPARE(t[1].x, second);
        QCOMPARE(t.back().x, v.left);
        const auto l = scaleLabels(v);
        QCOMPARE(int(l.size()), labels);
        QCOMPARE(l.front().text, firstLabel);
        QCOMPARE(l.back().text, lastLabel);
        // The first label's text starts 0.3 to the left of its tick.
        QCOMPARE(l.front().x, v.labelFrom - 0.3);
    }

    void readingB_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("b");
        // x is cut down to tenths rather than rounded: 27.46 becomes 27.4.
        QTest::newRow("cut down to tenths") << 0 << 27.46 << 27.4;
        // The doubled scale cuts first and then doubles: 27.4·2 = 54.8, not 27.46·2 = 54.92 →
        // 54.9.
        QTest::newRow("doubled scale") << 1 << 27.46 << 54.8;
        // A value a hair under a tenth still reads as that tenth rather than dropping to 27.3.
        // This absorbs floating-point error from pixel-to-mm conversion.
        QTest::newRow("a hair below a tenth") << 0 << 27.399999999999 << 27.4;
        QTest::newRow("0.0067 scale") << 2 << 41.27 << 41.2;
    }
    void readingB()
    {
        QFETCH(int, variant);
        QFETCH(double, x);
        QFETCH(double, b);
        QCOMPARE(readB(x, scaleVariants()[size_t(variant)]), b);
    }

    // --- the window --------------------------------------------------------------------------
    void creation()
    {
        QWidget *w = openLab();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Лабораторная работа №6 — Лучевед"));
        // The window opens at a fixed 993×570. backgroundReturnsToResearch clicks at x = 990,
        // which relies on this width.
        QCOMPARE(w->size(), QSize(993, 570));
        // What it takes over from the research window: b = Y (empty), a = X, d.
        QCOMPARE(box(w, "Text1")->text(), QString());
        QCOMPARE(box(w, "Text2")->text(), QStringLiteral("500"));
        QCOMPARE(box(w, "Text3")->text(), QStringLiteral("0.01"));
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral("1"));
        // The slit width is shown in the leading-blank number form, so 0.3 appears as " .3",
        // giving two spaces after "коллиматора".
        QCOMPARE(label(w, "Label2")->text(), QStringLiteral("Ширина щели коллиматора  .3 мм"));
        QCOMPARE(label(w, "Label8")->text(), creationText());
        QCOMPARE(label(w, "Label11")->text(),
                 QStringLiteral("Лабораторная работа №6            \"Измерение длины световой волны\""));
        // "<>" marks that no comparison has been made yet. noValueKeepsEverything expects it to
        // stay after a failed check.
        QCOMPARE(label(w, "Label7")->text(), QStringLiteral("<>"));
        // The 0.01 first-order scale is already on the strip.
        DrawingSurface *strip = surface(w, "Picture2");
        QCOMPARE(strip->scale().left(), 19.0);
        QCOMPARE(strip->scale().right(), 38.6);
        // 30 is an even millimetre, so its long tick reaches row 4. A black pixel there shows the
        // scale was drawn on opening.
        QCOMPARE(strip->pixelAt(30, 4), colours::Black);
    }

    void scaleDrawnForEachVariant_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("k");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("evenTick");   // an even whole millimetre: a long tick
        QTest::addColumn<double>("between");    // between two ticks: white
        QTest::addColumn<double>("baseline");
        QTest::newRow("0.01, 1") << "0.01" << "1" << 19.0 << 38.6 << 30.0 << 30.1 << 2.0;
        QTest::newRow("0.01, 2") << "0.01" << "2" << 19.0 << 38.6 << 30.0 << 30.1 << 2.0;
        QTest::newRow("0.0067, 1") << "0.0067" << "1" << 28.0 << 58.0 << 40.0 << 40.25 << 2.0;
        // The 0.0067 second-order strip spans 56 to 116 mm, and its baseline sits at user y = 3
        // instead of 2.
        QTest::newRow("0.0067, 2") << "0.0067" << "2" << 56.0 << 116.0 << 80.0 << 80.25 << 3.0;
        QTest::newRow("0.00670 typed") << "0.00670" << "1" << 28.0 << 58.0 << 40.0 << 40.25 << 2.0;
    }
    void scaleDrawnForEachVariant()
    {
        QFETCH(QString, d);
        QFETCH(QString, k);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, evenTick);
        QFETCH(double, between);
        QFETCH(double, baseline);
        QWidget *w = openLab();
        // k is set before d, so the row's k is already in place when the change of d redraws the
        // strip.
        box(w, "Text6")->setText(k);
        box(w, "Text3")->setText(d);   // the strip switches as soon as the text changes
        DrawingSurface *strip = surface(w, "Picture2");
        QCOMPARE(strip->scale().left(), left);
        QCOMPARE(strip->scale().right(), right);
        // Long ticks reach row 5.5. A point 0.1 mm or 0.25 mm past a tick lies between ticks and
        // must stay white.
        QCOMPARE(strip->pixelAt(evenTick, 5.5), colours::Black);
        QCOMPARE(strip->pixelAt(between, 4), colours::White);
        // The baseline runs from end to end.
        QCOMPARE(strip->pixelAt(left + 0.05 * (right - left), baseline), colours::Black);
        QCOMPARE(strip->pixelAt(left + 0.95 * (right - left), baseline), colours::Black);
    }

    void noVariantLeavesStripEmpty_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("k");
        QTest::newRow("k with a blank") << "0.01" << " 1";
        QTest::newRow("other period") << "0.02" << "1";
        QTest::newRow("no period") << "" << "1";
    }
    void noVariantLeavesStripEmpty()
    {
        QFETCH(QString, d);
        QFETCH(QString, k);
        QWidget *w = openLab();
        // b is typed first so the test can show that a press on an empty strip leaves it at "25".
        box(w, "Text1")->setText(QStringLiteral("25"));
        box(w, "Text6")->setText(k);
        box(w, "Text3")->setText(d);
        DrawingSurface *strip = surface(w, "Picture2");
        const QImage &img = strip->image();
        // With no variant, every pixel of the strip image must be white: no ticks, labels or
        // baseline.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QCOMPARE(fromQRgb(img.pixel(x, y)), colours::White);
        press(strip, 30, 10);
        QCOMPARE(box(w, "Text1")->text(), QStringLiteral("25"));
    }

    void bFromAClick_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("k");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("b");
        QTest::newRow("0.01, 1") << "0.01" << "1" << 27.46 << " 27.4";
        QTest::newRow("0.01, 2 doubled") << "0.01" << "2" << 27.46 << " 54.8";
        QTest::newRow("0.0067, 1") << "0.0067" << "1" << 41.27 << " 41.2";
        // On the 0.0067 second-order strip the axis already runs 56 to 116, so 90.65 is only cut
        // to 90.6 and not doubled. Only the 0.01 second-order scale doubles the reading.
        QTest::newRow("0.0067, 2") << "0.0067" << "2" << 90.65 << " 90.6";
        QTest::newRow("0.00670 typed") << "0.00670" << "1" << 41.27 << " 41.2";
    }
    void bFromAClick()
    {
        QFETCH(QString, d);
        QFETCH(QString, k);
        QFETCH(double, x);
        QFETCH(QString, b);
        QWidget *w = openLab();
        box(w, "Text6")->setText(k);
        box(w, "Text3")->setText(d);
        DrawingSurface *strip = surface(w, "Picture2");
        // copy() takes a deep snapshot, so drawing the window might do on the live image cannot
        // alter `before`.
        const QImage before = strip->image().copy();
        const QPointF at = press(strip, x, 10);
        // The pixel under the press must lie within 0.05 mm of the aimed x, or the b compared
        // below would come from a different column.
        QVERIFY(std::abs(at.x() - x) < 0.05);
        QCOMPARE(box(w, "Text1")->text(), b);
        // The strip is compared whole after the press, so even a single pixel drawn at the click
        // would fail the test.
        QCOMPARE(strip->image(), before);   // nothing is drawn at the click
    }

    // The first click after opening reads b on the scale the pupil sees (left end 19 mm), not on
    // a scale mirrored end for end.
    void firstClickReadsTheDrawnScale()
    {
        QWidget *w = openLab();
        DrawingSurface *strip = surface(w, "Picture2");
        // The column is computed from the strip's own scale, and the press is sent there directly.
        // This works on the strip as opened, with no extra border offset applied and no release
        // event sent.
        const int column = strip->scale().toPixel(20.02, 10).x();
        // On a scale mirrored end for end, 20.02 mm would lie near the right end. This bound rules
        // that out before b is read.
        QVERIFY(column < 60);   // near the left end of the strip
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(column, 10));
        // 20.02 cut to tenths is 20.0, and it is written in leading-blank form as " 20".
        QCOMPARE(box(w, "Text1")->text(), QStringLiteral(" 20"));
        QCOMPARE(strip->pixelAt(20, 5.5), colours::Black);
    }

    // b read from the scale is written with the point in every locale and read back as written;
    // the pupil's wavelength and the boxes a, d and b take a decimal comma as well. On a Russian
    // computer the comma once cut b to 27 and the computer's value to 0.54.
    void scaleReadingAndCommasInEveryLocale_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("typedB");   // empty: b from a click on the scale at 27.46
        QTest::addColumn<QString>("pupil");
        QTest::newRow("b from the scale, pupil with a comma") << "0.01" << "500" << "" << "0,548";
        QTest::newRow("b from the scale, pupil with a point") << "0.01" << "500" << "" << "0.548";
        QTest::newRow("every box with a comma") << "0,01" << "500,0" << "27,4" << "0,548";
        QTest::newRow("b typed with a point") << "0.01" << "500" << "27.4" << ".548";
    }
    void scaleReadingAndCommasInEveryLocale()
    {
        QFETCH(QString, d);
        QFETCH(QString, a);
        QFETCH(QString, typedB);
        QFETCH(QString, pupil);
        QWidget *w = openLab();
        box(w, "Text6")->setText(QStringLiteral("1"));
        box(w, "Text3")->setText(d);
        box(w, "Text2")->setText(a);
        if (typedB.isEmpty()) {
            press(surface(w, "Picture2"), 27.46, 10);
            // A click at 27.46 writes " 27.4" with a point, whatever the locale's decimal
            // separator is.
            QCOMPARE(box(w, "Text1")->text(), QStringLiteral(" 27.4"));
        } else {
            box(w, "Text1")->setText(typedB);
        }
        box(w, "Text4")->setText(pupil);
        click(w, "Command3");
        // 0.01·27.4/500 = 0.000548 mm = 548 nm, shown as " .548 мкм". Any of b, d or a misread at
        // its comma would move this value.
        QCOMPARE(::result(w), QStringLiteral(" .548 мкм"));
        QCOMPARE(label(w, "Label7")->text(), QStringLiteral(" ="));
        // The computer's black line and the pupil's line meet at 548 nm.
        DrawingSurface *picture = surface(w, "Picture1");
        // Negative y is the upper half, where the computer's black line is drawn. Positive y is
        // the lower half, where the pupil's line is drawn in colour.
        QCOMPARE(picture->pixelAt(548, -120), colours::Black);
        QVERIFY(picture->pixelAt(548, 10) != colours::Black);
    }

    void check_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("pupilNm");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("sign");
        for (bool enter : {false, true}) {
            const char *how = enter ? "Enter" : "Пуск";
            // The rows are built once per path, so every tolerance case runs both through Enter in
            // Text4 and through the Пуск button (Command3).
            QTest::addRow("%s: equal", how) << enter << "0.55" << 550.0 << " .55 мкм" << " =";
            QTest::addRow("%s: 0.025 above", how) << enter << "0.575" << 575.0 << " .55 мкм" << " >";
            QTest::addRow("%s: 0.025 below", how) << enter << "0.525" << 525.0 << " .55 мкм" << " <";
            // Outside the limits the result box asks for a more accurate calculation, but Label7
            // still shows which way the pupil's value is off.
            QTest::addRow("%s: 0.026 above", how) << enter << "0.576" << 576.0 << "Вычислите точнее" << " >";
            QTest::addRow("%s: 0.026 below", how) << enter << "0.524" << 524.0 << "Вычислите точнее" << " <";
            QTest::addRow("%s: decimal comma", how) << enter << "0,55" << 550.0 << " .55 мкм" << " =";
        }
    }
    void check()
    {
        QFETCH(bool, byEnter);
        QFETCH(QString, typed);
        QFETCH(double, pupilNm);
        QFETCH(QString, result);
        QFETCH(QString, sign);
        QWidget *w = openLab();
        enterMeasurement(w);
        DrawingSurface *picture = surface(w, "Picture1");
        // Before the check, the upper half at 550 nm still shows the spectrum and the lower half
        // is black background. The lines drawn later must therefore stand out against both.
        const ColorRef above = picture->pixelAt(550, -120);
        QVERIFY(above != colours::Black);
        QCOMPARE(picture->pixelAt(pupilNm, 100), colours::Black);   // the black lower half
        box(w, "Text4")->setText(typed);
        if (byEnter)
            QTest::keyClick(box(w, "Text4"), Qt::Key_Return);
        else
            click(w, "Command3");
        QCOMPARE(::result(w), result);
        QCOMPARE(label(w, "Label7")->text(), sign);
        // The panel text differs by path: enterText after Enter and startText after Пуск.
        QCOMPARE(label(w, "Label8")->text(), byEnter ? enterText() : startText());
        // The check leaves the pupil's typed text as it was, comma included.
        QCOMPARE(box(w, "Text4")->text(), typed);
        // The window's black line stands over 550 nm only when the value is accepted.
        const bool ok = result != QStringLiteral("Вычислите точнее");
        // Two rows of the upper half are tested, -120 and -199, so the black line must run down
        // through the upper half and not be a short mark.
        QCOMPARE(picture->pixelAt(550, -120) == colours::Black, ok);
        QCOMPARE(picture->pixelAt(550, -199) == colours::Black, ok);
        // The pupil's line below, in the spectrum's colour at the pupil's wavelength.
        const ColorRef expected = spectrumColour(picture, pupilNm);
        QVERIFY(expected != colours::Black);
        // The pupil's line is drawn whether or not the value is accepted. It is checked near both
        // ends of the lower half, at y = 10 and y = 190.
        QCOMPARE(picture->pixelAt(pupilNm, 10), expected);
        QCOMPARE(picture->pixelAt(pupilNm, 190), expected);
    }

    void secondPressResets_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Пуск") << false;
        QTest::newRow("Enter") << true;
    }
    void secondPressResets()
    {
        QFETCH(bool, byEnter);
        QWidget *w = openLab();
        enterMeasurement(w);
        box(w, "Text4")->setText(QStringLiteral("0.55"));
        // This lambda shadows the file's press helper inside this test. It uses Key_Enter, while
        // check uses Key_Return, so both keys are exercised.
        auto press = [&] {
            if (byEnter)
                QTest::keyClick(box(w, "Text4"), Qt::Key_Enter);
            else
                click(w, "Command3");
        };
        press();
        QCOMPARE(::result(w), QStringLiteral(" .55 мкм"));
        // A press right after a result has been shown resets instead of checking again. It clears
        // the pupil box and the result and shows the reset text for the path used.
        press();
        QCOMPARE(box(w, "Text4")->text(), QString());
        QCOMPARE(::result(w), QString());
        QCOMPARE(label(w, "Label8")->text(), byEnter ? enterResetText() : startResetText());
        QCOMPARE(label(w, "Label7")->text(), QStringLiteral(" <"));   // 1 µm against the last 0.55
        // An empty box resets too.
        press();
        QCOMPARE(label(w, "Label8")->text(), byEnter ? enterResetText() : startResetText());
    }

    // The pupil's line takes the spectrum's colour, not that of a line drawn there before.
    void pupilColourFromTheSpectrum()
    {
        QWidget *w = openLab();
        enterMeasurement(w);
        DrawingSurface *picture = surface(w, "Picture1");
        // In the second round, the first round's pupil line may still lie at 550 nm in the lower
        // half. Reading the expected colour from the asset shows that the window also takes it
        // from the spectrum and not from the surface.
        for (int round = 0; round < 2; ++round) {
            box(w, "Text4")->setText(QStringLiteral("0.55"));
            click(w, "Command3");
            // The upper half is black at 550 nm because 0.55 is accepted, so each round is a full
            // check.
            QCOMPARE(picture->pixelAt(550, -100), colours::Black);
            QCOMPARE(picture->pixelAt(550, 100), spectrumColour(picture, 550));
            // The second press resets, so the next round's press checks again rather than
            // resetting.
            click(w, "Command3");   // reset for the next value
        }
    }

    void slitWidthIsThePen()
    {
        QWidget *w = openLab();
        enterMeasurement(w);
        // The scroll value is the slit width in tenths of a millimetre. It also sets the pupil
        // line's width in pixels: 7 gives ".7 мм" and a 7-pixel pen.
        w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(7);
        QCOMPARE(label(w, "Label2")->text(), QStringLiteral("Ширина щели коллиматора  .7 мм"));
        // 0.6 µm is 0.05 away from 0.55, so it is rejected. The pupil's line is still drawn, at
        // 600 nm.
        box(w, "Text4")->setText(QStringLiteral("0.6"));
        click(w, "Command3");
        DrawingSurface *picture = surface(w, "Picture1");
        const ColorRef colour = spectrumColour(picture, 600);
        const int row = picture->scale().toPixel(600, 100).y();
        // Across one row of the black lower half, only the pen's pixels carry the spectrum colour
        // at 600 nm. The count of matching pixels is therefore the line's width.
        int lit = 0;
        for (int c = 0; c < picture->image().width(); ++c)
            lit += picture->pixelAtPixel(c, row) == colour;
        QCOMPARE(lit, 7);
    }

    void noValueKeepsEverything_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("problem");
        QTest::newRow("k = 0") << "0.01" << "27.5" << "0" << "500" << "0.55" << int(Problem::NoOrder);
        // An empty k box reads as order 0 and is reported the same way as a typed 0. A comma alone
        // in a reads as distance 0.
        QTest::newRow("k empty") << "0.01" << "27.5" << "" << "500" << "0.55" << int(Problem::NoOrder);
        QTest::newRow("a empty") << "0.01" << "27.5" << "1" << "" << "0.55" << int(Problem::NoDistance);
        QTest::newRow("a comma alone") << "0.01" << "27.5" << "1" << "," << "0.55" << int(Problem::NoDistance);
        QTest::newRow("d = 0") << "0" << "27.5" << "1" << "500" << "0.55" << int(Problem::NoPeriod);
        // 0.01·1e308/(1·0.001) = 1e309 overflows to infinity.
        QTest::newRow("huge b") << "0.01" << "1e308" << "1" << "0.001" << "0.55" << int(Problem::TooLarge);
        // 1e308 µm taken through nanometres is 1e311, which overflows, so the pupil's value alone
        // can also trigger TooLarge.
        QTest::newRow("huge pupil value") << "0.01" << "27.5" << "1" << "500" << "1e308" << int(Problem::TooLarge);
    }
    void noValueKeepsEverything()
    {
        QFETCH(QString, d);
        QFETCH(QString, b);
        QFETCH(QString, k);
        QFETCH(QString, a);
        QFETCH(QString, typed);
        QFETCH(int, problem);
        QWidget *w = openLab();
        enterMeasurement(w, d, b, k, a);
        box(w, "Text4")->setText(typed);
        DrawingSurface *picture = surface(w, "Picture1");
        const QImage before = picture->image().copy();
        click(w, "Command3");
        QCOMPARE(label(w, "Label8")->text(), problemText(Problem(problem)));
        // Label7 keeps "<>" because no comparison was made. The picture and every box must be
        // exactly as before the press.
        QCOMPARE(label(w, "Label7")->text(), QStringLiteral("<>"));
        QCOMPARE(::result(w), QString());
        QCOMPARE(picture->image(), before);
        QCOMPARE(box(w, "Text3")->text(), d);
        QCOMPARE(box(w, "Text1")->text(), b);
        QCOMPARE(box(w, "Text6")->text(), k);
        QCOMPARE(box(w, "Text2")->text(), a);
        QCOMPARE(box(w, "Text4")->text(), typed);
        QVERIFY(!showsInfOrNan(w));
        // Mended, the same press checks at once.
        enterMeasurement(w);
        box(w, "Text4")->setText(QStringLiteral("0.55"));
        click(w, "Command3");
        QCOMPARE(::result(w), QStringLiteral(" .55 мкм"));
    }

    void readout_data()
    {
        QTest::addColumn<int>("nm");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("white");
        // The colour bands are: violet to 440, blue 441–485, light blue 486–505, green 506–570,
        // yellow 571–622, orange 623–650 and red from 651. Each band is tested at its edge
        // nanometres.
        QTest::newRow("378 violet") << 378 << " фиолетовый" << true;
        QTest::newRow("440 violet") << 440 << " фиолетовый" << true;
        QTest::newRow("441 blue") << 441 << " синий" << true;
        QTest::newRow("485 blue") << 485 << " синий" << true;
        QTest::newRow("486 light blue") << 486 << " голубой" << true;
        // White text is used up to 490 and from 635; black text is used from 491 to 634. These
        // switches fall inside the light blue and orange bands.
        QTest::newRow("490 white text") << 490 << " голубой" << true;
        QTest::newRow("491 black text") << 491 << " голубой" << false;
        QTest::newRow("505 light blue") << 505 << " голубой" << false;
        QTest::newRow("506 green") << 506 << " зелёный" << false;
        QTest::newRow("570 green") << 570 << " зелёный" << false;
        QTest::newRow("571 yellow") << 571 << " жёлтый" << false;
        QTest::newRow("622 yellow") << 622 << " жёлтый" << false;
        QTest::newRow("623 orange") << 623 << " оранжевый" << false;
        QTest::newRow("634 black text") << 634 << " оранжевый" << false;
        QTest::newRow("635 white text") << 635 << " оранжевый" << true;
        QTest::newRow("650 orange") << 650 << " оранжевый" << true;
        QTest::newRow("651 red") << 651 << " красный" << true;
        QTest::newRow("656 red") << 656 << " красный" << true;
        QTest::newRow("771 red") << 771 << " красный" << true;
    }
    void readout()
    {
        QFETCH(int, nm);
        QFETCH(QString, name);
        QFETCH(bool, white);
        QWidget *w = openLab();
        DrawingSurface *picture = surface(w, "Picture1");
        QLabel *panel = label(w, "Label8");
        // Off: only the panel's background takes the colour.
        const double x = pressWavelength(picture, nm, -150);
        QVERIFY(x > 0);
        QCOMPARE(panel->text(), creationText());
        // The colour is compared at the pressed column's centre x, not at nm, because that centre
        // is the point the window reads.
        QCOMPARE(backgroundColourOf(panel), spectrumColour(picture, x));
        // On, after a click on the title.
        QTest::mouseClick(label(w, "Label11"), Qt::LeftButton);
        pressWavelength(picture, nm, -150);
        // For 656 this builds " 656 нм    .656 мкм.  Цвет  красный". The band name's own leading
        // blank gives two spaces after "Цвет".
        QCOMPARE(panel->text(), leadingBlankForm(nm) + QStringLiteral(" нм   ") + leadingBlankForm(nm / 1000.0) +
                                    QStringLiteral(" мкм.  Цвет ") + name);
        QCOMPARE(textColourOf(panel), white ? colours::White : colours::Black);
    }

    void readoutSwitches()
    {
        QWidget *w = openLab();
        DrawingSurface *picture = surface(w, "Picture1");
        QLabel *panel = label(w, "Label8");
        const QString at656 = QStringLiteral(" 656 нм    .656 мкм.  Цвет  красный");
        // The slit scroll bar switches it on, a key in the wavelength box off again.
        w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(4);
        pressWavelength(picture, 656, -150);
        QCOMPARE(panel->text(), at656);
        // A key typed in the wavelength box turns the read-out off. The next press at 500 nm then
        // leaves the 656 text in place instead of rewriting it.
        QTest::keyClick(box(w, "Text4"), Qt::Key_5);
        QCOMPARE(box(w, "Text4")->text(), QStringLiteral(" 5"));
        pressWavelength(picture, 500, -150);
        QCOMPARE(panel->text(), at656);
        // The b label switches it on; the scale routine off.
        QTest::mouseClick(label(w, "Label3"), Qt::LeftButton);
        // Clicking the b label turns the read-out on and Command4 turns it off again. The final
        // press therefore still leaves the 656 text.
        click(w, "Command4");
        pressWavelength(picture, 500, -150);
        QCOMPARE(panel->text(), at656);
    }

    void tasksAndInstructionAlternate()
    {
        QWidget *w = openLab();
        auto *command1 = w->findChild<QPushButton *>(QStringLiteral("Command1"));
        QLabel *panel = label(w, "Label8");
        QCOMPARE(command1->text(), QStringLiteral("Справка"));
        // Command1's caption names what the next click will show, so it alternates between
        // "Справка" and "Задание" as the panel swaps between tasks and instructions.
        command1->click();
        QCOMPARE(command1->text(), QStringLiteral("Задание"));
        QCOMPARE(panel->text(), tasksText());
        QVERIFY(panel->text().startsWith(QStringLiteral("1) Вычислите длину волны зелёного света")));
        QCOMPARE(panel->font().pixelSize(), uiFontPixels(12));
        command1->click();
        QCOMPARE(command1->text(), QStringLiteral("Справка"));
        QCOMPARE(panel->text(), instructionText());
        QVERIFY(panel->text().endsWith(QStringLiteral(" Результаты выпишите в таблицу в мкм. Нажмите кнопку Справка.")));
        // Asked at 11 pt, it is set a little smaller where that is what the whole text needs,
        // never below 9 pt: its last line ("кнопку Справка.") is not lost.
        QVERIFY(panel->font().pixelSize() <= uiFontPixels(11));
        QVERIFY(panel->font().pixelSize() >= uiFontPixels(9));
        // misfits comes from textfit and lists any text that does not fit its widget. It is
        // printed in the failure message so the offending texts can be seen.
        QVERIFY2(misfits(w).isEmpty(), qPrintable(misfits(w).join(QLatin1Char('\n'))));
        QCOMPARE(textColourOf(panel), colours::Black);
        QCOMPARE(backgroundColourOf(panel), colours::White);
        // Command5 puts the questions in the same panel.
        click(w, "Command5");
        QCOMPARE(panel->text(), questionsText());
        QVERIFY(panel->text().startsWith(QStringLiteral("1) Почему лучи красного света отклоняются на больший угол?")));
    }

    void clearing()
    {
        QWidget *w = openLab();
        enterMeasurement(w);
        DrawingSurface *picture = surface(w, "Picture1");
        DrawingSurface *strip = surface(w, "Picture2");
        // The snapshots are taken after the measurement is typed but before any check, so they
        // hold the picture with nothing drawn on it.
        const QImage clean = picture->image().copy();
        const QImage scale = strip->image().copy();
        box(w, "Text4")->setText(QStringLiteral("0.55"));
        click(w, "Command3");
        QVERIFY(picture->image() != clean);
        // A press at 700 nm colours the panel background dark red. Clearing must return it to
        // black on white.
        pressWavelength(picture, 700, -150);   // a dark red panel
        click(w, "Command2");
        // Clearing restores the picture exactly to its unchecked state. The scale strip is left
        // untouched.
        QCOMPARE(picture->image(), clean);
        QCOMPARE(strip->image(), scale);
        QCOMPARE(box(w, "Text4")->text(), QString());
        QCOMPARE(::result(w), QString());
        QLabel *panel = label(w, "Label8");
        QCOMPARE(panel->text(), clearText());
        QCOMPARE(backgroundColourOf(panel), colours::White);
        QCOMPARE(textColourOf(panel), colours::Black);
    }

    // The outlines stand apart: no two share a line or cross one another, a pixel at least between
    // them (at a scale two frames on one line show as a doubled line); "Компьютер вычислил" and
    // "Ваше значение длины волны" stand whole inside their own.
    void outlinesStandApart()
    {
        QWidget *lab = openLab();
        QList<QWidget *> shapes;
        // Only shapes that are direct children of the window are counted, so frames nested in
        // other widgets stay out of the count of 13.
        for (QWidget *w : lab->findChildren<QWidget *>())
            if (w->objectName().startsWith(QLatin1String("Shape")) && w->parentWidget() == lab)
                shapes << w;
        QCOMPARE(shapes.size(), 13);
        for (int i = 0; i < shapes.size(); ++i)
            for (int j = i + 1; j < shapes.size(); ++j) {
                const QRect a = shapes[i]->geometry(), b = shapes[j]->geometry();
                // Growing a by one pixel on each side and finding no overlap means at least one
                // free pixel lies between the frames. For example, a spanning x 0–99 needs b to
                // start at 101 or later.
                const bool apart = !a.adjusted(-1, -1, 1, 1).intersects(b);
                // Shrinking the outer frame by 2 pixels requires the inner one to leave a pixel
                // free inside the outer's edge line. For example, outer x 0–99 allows an inner
                // frame from x 2 to 97.
                const bool inside = a.adjusted(2, 2, -2, -2).contains(b) || b.adjusted(2, 2, -2, -2).contains(a);
                QVERIFY2(apart || inside, qPrintable(shapes[i]->objectName() + QStringLiteral(" and ") + shapes[j]->objectName()));
            }
        const struct { const char *label, *frame; } framed[] = {{"Label10", "Shape11"}, {"Label9", "Shape13"}};
        for (const auto &f : framed) {
            QLabel *inside = label(lab, f.label);
            // The text's bounding box honours the label's alignment and word wrap. It is then
            // moved into window coordinates so it can be compared with the frame's geometry.
            const QRect text = QFontMetrics(inside->font())
                                   .boundingRect(inside->contentsRect(), int(inside->alignment()) | (inside->wordWrap() ? int(Qt::TextWordWrap) : 0), inside->text())
                                   .translated(inside->pos());
            const QRect frame = lab->findChild<QWidget *>(QString::fromLatin1(f.frame))->geometry();
            // The frame is shrunk by 1 so the text may not touch the frame's own edge line.
            QVERIFY2(frame.adjusted(1, 1, -1, -1).contains(text), qPrintable(inside->text()));
        }
        QCOMPARE(label(lab, "Label10")->text(), QStringLiteral("Компьютер вычислил"));
    }

    void backgroundReturnsToResearch()
    {
        auto &registry = WindowRegistry::get();
        registry.show(QStringLiteral("Form3"));
        QWidget *w = openLab();
        // (990, 5) lies near the top-right corner of the 993-pixel-wide window. A click there
        // hides this window and the research window Form3 and shows Form1.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(990, 5));
        QVERIFY(!w->isVisible());
        QVERIFY(!registry.instance(QStringLiteral("Form3"))->isVisible());
        QVERIFY(registry.instance(QStringLiteral("Form1"))->isVisible());
        // Form1 is hidden again so it does not stay visible into later tests.
        registry.hide(QStringLiteral("Form1"));
    }

private:
    // Converts points to pixels with the same uiFont the window uses, so comparisons with
    // panel->font().pixelSize() measure like with like.
    static int uiFontPixels(double points) { return uiFont(points).pixelSize(); }
};

// The test class is declared in this .cpp with Q_OBJECT, so the generated moc file has to be
// included here for its slots to be found.
QTEST_MAIN(TestWavelengthLab)
#include "tst_wavelengthlab.moc"
