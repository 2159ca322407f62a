// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours as numbers 0x00BBGGRR: conversions both ways for the colours the drawings use.

#include "drawing/qtcolor.h"

#include <QTest>

using namespace lucheved;

// Checks that a colour number, with red in the low byte, green next and blue above, converts the
// same way on every path between it and Qt's colours.
class TstColorRef : public QObject
{
    Q_OBJECT
private slots:
    void conversions_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
        QTest::newRow("red") << 255 << QColor(255, 0, 0);
        QTest::newRow("green") << 65280 << QColor(0, 255, 0);
        QTest::newRow("blue") << 16711680 << QColor(0, 0, 255);
        QTest::newRow("white") << 16777215 << QColor(255, 255, 255);
        QTest::newRow("light grey") << 14737632 << QColor(224, 224, 224);
        QTest::newRow("yellow") << 65535 << QColor(255, 255, 0);
        // 33023 is 0x0080FF: red FF is 255, green 80 is 128, blue 0.
        QTest::newRow("orange") << 33023 << QColor(255, 128, 0);
        QTest::newRow("cyan") << 16776960 << QColor(0, 255, 255);
        QTest::newRow("magenta") << 16711935 << QColor(255, 0, 255);
        QTest::newRow("grey") << 8421504 << QColor(128, 128, 128);
        // This row and the next give the same colour, so both pass only while colours::LightCyan
        // holds 0xFFFFC0: red C0 is 192, green and blue FF.
        QTest::newRow("light cyan face") << int(colours::LightCyan) << QColor(192, 255, 255);
        QTest::newRow("light cyan label 0xFFFFC0") << 0xFFFFC0 << QColor(192, 255, 255);
    }
    void conversions()
    {
        QFETCH(int, value);
        QFETCH(QColor, colour);
        QCOMPARE(toQColor(value), colour);
        QCOMPARE(fromQColor(colour), ColorRef(value));
        // QRgb keeps red in its high byte (0xAARRGGBB), so a missed byte swap turns the blue row
        // red.
        QCOMPARE(fromQRgb(toQRgb(value)), ColorRef(value));
        QCOMPARE(colorRef(colour.red(), colour.green(), colour.blue()), ColorRef(value));
        QCOMPARE(redOf(value), colour.red());
        QCOMPARE(greenOf(value), colour.green());
        QCOMPARE(blueOf(value), colour.blue());
    }
};

// A core application is enough, as nothing is drawn.
QTEST_GUILESS_MAIN(TstColorRef)
#include "tst_colorref.moc"
