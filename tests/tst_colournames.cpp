// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A colour's name or value written in that colour must read on white and on the bright colour
// it stands on: a light text keeps its colour and gets a dark outline of one pixel; a dark text
// (red, blue, violet, black) is left as it is. Read from the pixels of the label as shown.

#include "testsupport.h"

#include "kit/controls.h"
#include "shell/menuwindow.h"

#include <QLabel>

using namespace lucheved;
using namespace lucheved::test;

namespace {

struct Ink
{
    int text = 0;      // pixels of the text's own colour
    int outline = 0;   // pixels of the outline's dark
};

Ink inkOf(QWidget *label, QRgb text)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000;
            ink.text += p == (text | 0xff000000);
            ink.outline += p == kOutlineColour;
        }
    return ink;
}

} // namespace

class TstColourNames : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // The research window's read-out: the wavelength and its colour's name in that colour, on white.
    void researchReadOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("голубой") << QStringLiteral(" 490нм голубой") << int(colours::Cyan) << true;
        QTest::newRow("жёлтый") << QStringLiteral(" 580нм жёлтый") << int(colours::Yellow) << true;
        QTest::newRow("зелёный") << QStringLiteral(" 530нм зелёный") << int(colours::Green) << true;
        QTest::newRow("красный stays plain") << QStringLiteral(" 700нм красный") << int(colours::Red) << false;
        QTest::newRow("синий stays plain") << QStringLiteral(" 450нм синий") << int(colours::Blue) << false;
    }
    void researchReadOut()
    {
        QFETCH(QString, text);
        QFETCH(int, colour);
        QFETCH(bool, outlined);
        QWidget *w = window(QStringLiteral("Form1"));
        auto *label = w->findChild<QLabel *>(QStringLiteral("Label4"));
        QVERIFY(label);
        setTextColour(label, ColorRef(colour));
        label->setText(text);
        QCOMPARE(textColourOf(label), ColorRef(colour));   // the text keeps its colour
        const Ink ink = inkOf(label, toQColor(ColorRef(colour)).rgb());
        QVERIFY2(ink.text > 30, qPrintable(QString::number(ink.text)));
        if (outlined)
            QVERIFY2(ink.outline > ink.text / 2, qPrintable(QStringLiteral("%1 outline, %2 text").arg(ink.outline).arg(ink.text)));
        else
            QCOMPARE(ink.outline, 0);
    }

    // The menu's read-out on the picked colour: white on yellow-green gets the outline; black on
    // yellow (the presses from 560.5 to 629.9) is left plain.
    void menuReadOut_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("white on yellow-green") << 555.0 << true;
        QTest::newRow("white on green") << 520.0 << true;
        QTest::newRow("black on yellow") << 580.0 << false;
    }
    void menuReadOut()
    {
        QFETCH(double, x);
        QFETCH(bool, outlined);
        auto *menu = WindowRegistry::get().instanceAs<MenuWindow>(QStringLiteral("Form3"));
        QVERIFY(menu);
        menu->picture1MouseDown(Qt::LeftButton, x, 1000);
        auto *label = menu->findChild<QLabel *>(QStringLiteral("Label3"));
        const ColorRef text = textColourOf(label);
        const Ink ink = inkOf(label, toQColor(text).rgb());
        QVERIFY(ink.text > 30);
        if (outlined)
            QVERIFY2(ink.outline > ink.text / 2, qPrintable(QStringLiteral("%1 outline, %2 text").arg(ink.outline).arg(ink.text)));
        else
            QCOMPARE(ink.outline, 0);
    }
};

QTEST_MAIN(TstColourNames)
#include "tst_colournames.moc"
