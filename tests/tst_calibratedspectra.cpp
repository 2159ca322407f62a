// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two continuous-spectrum pictures whose colours are read back: every calibration wavelength,
// read through the scale of the box that shows the picture, gives exactly its colour; the parts
// below the gradient are where they belong.

#include "testsupport.h"

#include "assets/calibratedspectra.h"
#include "drawing/drawingsurface.h"
#include "spectra/spectrawindow.h"

using namespace lucheved;
using namespace lucheved::test;

namespace {

// A bordered 760 × 237 box as the wavelength lab shows its picture, with its scale.
std::unique_ptr<DrawingSurface> labBox()
{
    // labBox builds the bordered 760 × 237 surface that the wavelength lab uses, with an interior
    // matching the 756 × 233 picture, x running over 378…772 nm, and y running from −200 at the
    // top row to 200 at the bottom. The tests read colours back with pixelAt through such a scale,
    // either on the spectra window's own Picture1 or on a surface built here. They compare the
    // results with the calibration table and with exact colour values, and they also apply
    // row-by-row pixel rules to the raw images. init restarts the program before each test.
    auto box = std::make_unique<DrawingSurface>();
    box->setBorder(true);
    box->resize(760, 237);
    box->setPicture(assets::wavelengthLabPicture());
    box->setScale(378, -200, 772, 200);
    return box;
}

QString rgbText(ColorRef c)
{
    // Formats a colour as (r, g, b) for the failure messages below.
    return QStringLiteral("(%1, %2, %3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
}

bool rowIsBlack(const QImage &image, int row)
{
    // Alpha is ignored: a row counts as black when every pixel has zero red, green and blue.
    for (int c = 0; c < image.width(); ++c) {
        if (qRed(image.pixel(c, row)) || qGreen(image.pixel(c, row)) || qBlue(image.pixel(c, row)))
            return false;
    }
    return true;
}

} // namespace

class TestCalibratedSpectra : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshProgram(); }

    void sizes()
    {
        QCOMPARE(assets::gasSpectraPicture().size(), QSize(756, 233));
        QCOMPARE(assets::wavelengthLabPicture().size(), QSize(756, 233));
    }

    void gasPictureThroughTheSpectraWindowsScale()
    {
        auto *window = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        QVERIFY(window);
        FIND_CONTROL(picture, DrawingSurface, window, "Picture1");
        // The border must not shrink or stretch the picture: the interior must be exactly 756 ×
        // 233.
        QCOMPARE(picture->interiorSize(), QSize(756, 233));
        int count = 0;
        const assets::CalibrationPoint *table = assets::spectrumCalibration(&count);
        // The table holds 20 points. Each is read at y = −100, which is row 58 of 233 (233·100/400
        // = 58.25), inside the colour band.
        QCOMPARE(count, 20);
        for (int i = 0; i < count; ++i) {
            const ColorRef got = picture->pixelAt(table[i].nm, -100);
            QVERIFY2(got == table[i].colour, qPrintable(QStringLiteral("%1 nm: %2, expected %3")
                                                            .arg(table[i].nm).arg(rgbText(got), rgbText(table[i].colour))));
        }
    }

    void labPictureThroughTheLabsScale()
    {
        auto box = labBox();
        int count = 0;
        const assets::CalibrationPoint *table = assets::spectrumCalibration(&count);
        for (int i = 0; i < count; ++i) {
            // The same table is read here through labBox's 378…772 nm scale instead of the spectra
            // window's.
            const ColorRef got = box->pixelAt(table[i].nm, -100);
            QVERIFY2(got == table[i].colour, qPrintable(QStringLiteral("%1 nm: %2, expected %3")
                                                            .arg(table[i].nm).arg(rgbText(got), rgbText(table[i].colour))));
        }
    }

    void calibrationValues_data()
    {
        QTest::addColumn<int>("nm");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("violet end") << 380 << 23 << 0 << 26;
        QTest::newRow("cyan") << 480 << 15 << 167 << 181;
        QTest::newRow("yellow") << 580 << 251 << 244 << 8;
        QTest::newRow("red end") << 760 << 105 << 2 << 3;
    }
    void calibrationValues()
    {
        QFETCH(int, nm);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        DrawingSurface box;
        box.setBorder(true);
        box.resize(760, 237);
        box.setPicture(assets::gasSpectraPicture());
        // This box uses 380…770 nm, a different scale from labBox's 378…772.
        box.setScale(380, -200, 770, 200);
        QCOMPARE(box.pixelAt(nm, -100), colorRef(red, green, blue));
        // The gradient is the same on every row of the colour band.
        QCOMPARE(box.pixelAt(nm, -199), colorRef(red, green, blue));
        QCOMPARE(box.pixelAt(nm, -40), colorRef(red, green, blue));
    }

    void gradientBlendsBetweenCalibrationPoints()
    {
        // Half way from 560 nm (193, 227, 16) to 580 nm (251, 244, 8) lies between the two.
        DrawingSurface box;
        box.setBorder(true);
        box.resize(760, 237);
        box.setPicture(assets::gasSpectraPicture());
        box.setScale(380, -200, 770, 200);
        // Blue is not checked; only red and green must lie strictly between the neighbours'
        // values.
        const ColorRef mid = box.pixelAt(570.3, -100);
        QVERIFY(redOf(mid) > 193 && redOf(mid) < 251);
        QVERIFY(greenOf(mid) > 227 && greenOf(mid) < 244);
        // No column of the colour band is black: an absorption line always shows on it.
        const QImage &image = assets::gasSpectraPicture();
        for (int c = 0; c < image.width(); ++c)
            QVERIFY2(image.pixel(c, 50) != qRgb(0, 0, 0), qPrintable(QString::number(c)));
    }

    void blackBelowWithTheRuler_data()
    {
        QTest::addColumn<bool>("lab");
        QTest::newRow("gas spectra") << false;
        QTest::newRow("wavelength lab") << true;
    }
    void blackBelowWithTheRuler()
    {
        QFETCH(bool, lab);
        const QImage &image = lab ? assets::wavelengthLabPicture() : assets::gasSpectraPicture();
        int whiteInRuler = 0, greyInRuler = 0, greyInLabels = 0;
        // Rows 95…232 must be black, except rows 110…128 and, in the lab picture only, rows
        // 138…165. The first group must hold both pure white and 128 grey, and any non-black pixel
        // in the second group must be grey, with equal red, green and blue.
        for (int r = 95; r < 233; ++r) {
            const bool ruler = r >= 110 && r <= 128;
            const bool labels = lab && r >= 138 && r <= 165;
            if (!ruler && !labels) {
                QVERIFY2(rowIsBlack(image, r), qPrintable(QStringLiteral("row %1").arg(r)));
                continue;
            }
            for (int c = 0; c < image.width(); ++c) {
                const QRgb p = image.pixel(c, r);
                if (ruler && p == qRgb(255, 255, 255))
                    ++whiteInRuler;
                if (ruler && p == qRgb(128, 128, 128))
                    ++greyInRuler;
                if (labels && p != qRgb(0, 0, 0)) {
                    QCOMPARE(qRed(p), qGreen(p));
                    QCOMPARE(qGreen(p), qBlue(p));
                    ++greyInLabels;
                }
            }
        }
        QVERIFY(whiteInRuler > 0);
        QVERIFY(greyInRuler > 0);
        // The gas picture has no label rows, so greyInLabels must stay 0 for it; its rows 138…165
        // were checked black instead.
        QCOMPARE(greyInLabels > 0, lab);
    }

    void rulerTicksEveryTenNanometresAreWhite()
    {
        // The long white ticks stand at the wavelengths of the picture's own scale.
        auto box = labBox();
        for (int nm = 380; nm <= 770; nm += 10) {
            // Taking 127.5/233 of the 400-unit height puts y at the centre of row 127, about 18.9.
            const double y = -200 + 400.0 * 127.5 / 233.0;   // row 127, near the ruler's foot
            QVERIFY2(box->pixelAt(nm, y) == colours::White, qPrintable(QString::number(nm)));
        }
    }
};

QTEST_MAIN(TestCalibratedSpectra)
#include "tst_calibratedspectra.moc"
