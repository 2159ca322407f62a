// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number forms the windows show and the reading of typed numbers, under a Russian and an
// English locale (the decimal separator comes from the locale only where a form says so).
//
// QCoreApplication sets the C library's locale from the environment, so a form built with printf
// or read with strtod writes and reads a comma on a Russian computer. The table below switches both
// the C library's locale and Qt's default locale inside this one process and wants every form
// exact in each.

#include "model/numberformat.h"
#include "model/wavelengthlab.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>

using namespace lucheved;

namespace {

struct LocalePair {
    const char *c;    // the C library's name
    const char *qt;   // Qt's name
    QChar separator;  // the decimal separator its locale form and print form use
};

const LocalePair kLocales[] = {
    {"C.UTF-8", "C", QLatin1Char('.')},
    {"ru_RU.UTF-8", "ru_RU", QLatin1Char(',')},
};

// Switches the C library and Qt to one locale; false when the system lacks it.
bool useLocale(const LocalePair &pair)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(pair.qt)));
    return std::setlocale(LC_ALL, pair.c) != nullptr;
}

} // namespace

class TstNumberFormat : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "");
    }

    // Without a Russian locale on the machine the table below would prove nothing about it.
    void russianLocaleIsInstalled()
    {
        QVERIFY2(std::setlocale(LC_ALL, "ru_RU.UTF-8"),
                 "ru_RU.UTF-8 is not generated here: run scripts/setup (it installs locales and generates it)");
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    }

    // Every form of every value, byte for byte, in the C locale and in the Russian one. The
    // leading-blank form is the same in both; the locale and print forms differ only in the separator.
    void formsInBothLocales_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("leadingBlank");
        QTest::addColumn<QString>("localeWithPoint");
        QTest::addColumn<QString>("printWithPoint");
        const auto row = [](const char *what, double v, bool single, const char *blank, const char *locale,
                            const char *print) {
            QTest::newRow(what) << v << single << QString::fromLatin1(blank) << QString::fromLatin1(locale)
                                << QString::fromLatin1(print);
        };
        row("0", 0, false, " 0", "0", " 0 ");
        row("0.3", 0.3, false, " .3", "0.3", " .3 ");
        row("-0.5", -0.5, false, "-.5", "-0.5", "-.5 ");
        row("1.48", 1.48, false, " 1.48", "1.48", " 1.48 ");
        row("27.4", 27.4, false, " 27.4", "27.4", " 27.4 ");
        row("27.4 single", 27.4, true, " 27.4", "27.4", " 27.4 ");
        row("656", 656, false, " 656", "656", " 656 ");
        row("0.548", 0.548, false, " .548", "0.548", " .548 ");
        row("1e-5", 1e-5, false, " 1E-05", "1E-05", " 1E-05 ");
        row("1e15", 1e15, false, " 1E+15", "1E+15", " 1E+15 ");
        row("1.5e-7 single", 1.5e-7, true, " 1.5E-07", "1.5E-07", " 1.5E-07 ");
        row("0.1 + 0.2", 0.1 + 0.2, false, " .3", "0.3", " .3 ");
        row("-1234.5678", -1234.5678, false, "-1234.5678", "-1234.5678", "-1234.5678 ");
        row("one third single", 1.0 / 3.0, true, " .3333333", "0.3333333", " .3333333 ");
        row("not a number shows 0", std::nan(""), false, " 0", "0", " 0 ");
    }
    void formsInBothLocales()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, leadingBlank);
        QFETCH(QString, localeWithPoint);
        QFETCH(QString, printWithPoint);
        const Precision precision = single ? Precision::Single : Precision::Double;
        for (const LocalePair &pair : kLocales) {
            QVERIFY2(useLocale(pair), pair.c);
            QCOMPARE(localeDecimalSeparator(), pair.separator);
            QCOMPARE(leadingBlankForm(value, precision), leadingBlank);
            QCOMPARE(localeForm(value, precision), QString(localeWithPoint).replace(QLatin1Char('.'), pair.separator));
            QCOMPARE(printForm(value, precision), QString(printWithPoint).replace(QLatin1Char('.'), pair.separator));
            // What the program wrote in the leading-blank form reads back as the value it shows.
            QCOMPARE(lucheved::leadingNumber(leadingBlankForm(value, precision)), lucheved::leadingNumber(leadingBlank));
            QCOMPARE(typedNumber(localeForm(value, precision)), typedNumber(localeWithPoint));
        }
    }

    // The leading-number parse (counters and texts compared exactly) stops at a comma; a number a
    // pupil typed into a box reads the comma as the point. Both in both locales.
    void parsesInBothLocales_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("leading");
        QTest::addColumn<double>("typed");
        QTest::newRow("0,45") << "0,45" << 0.0 << 0.45;
        QTest::newRow("0.45") << "0.45" << 0.45 << 0.45;
        QTest::newRow(" 12abc") << " 12abc" << 12.0 << 12.0;
        QTest::newRow("1.2.3") << "1.2.3" << 1.2 << 1.2;
        QTest::newRow("1,2,3") << "1,2,3" << 1.0 << 1.2;
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        QTest::newRow("-.5") << "-.5" << -0.5 << -0.5;
        QTest::newRow("-,5") << "-,5" << 0.0 << -0.5;
        QTest::newRow("27,4 from a Russian keypad") << "27,4" << 27.0 << 27.4;
        QTest::newRow(" 27.4 as the scale writes it") << " 27.4" << 27.4 << 27.4;
        QTest::newRow("0,01 period") << "0,01" << 0.0 << 0.01;
        QTest::newRow("comma exponent") << "1,5e3" << 1.0 << 1500.0;
        QTest::newRow("letters") << "abc" << 0.0 << 0.0;
    }
    void parsesInBothLocales()
    {
        QFETCH(QString, text);
        QFETCH(double, leading);
        QFETCH(double, typed);
        for (const LocalePair &pair : kLocales) {
            QVERIFY2(useLocale(pair), pair.c);
            QCOMPARE(lucheved::leadingNumber(text), leading);
            QCOMPARE(typedNumber(text), typed);
        }
    }

    // The hair of binary arithmetic is rounded off the same way in both locales (a whole part
    // taken of 27.4 · 0.01 / 500 · 10⁶ must be 548, not 547).
    void roundSignificantInBothLocales()
    {
        for (const LocalePair &pair : kLocales) {
            QVERIFY2(useLocale(pair), pair.c);
            QCOMPARE(roundSignificant(27.4 * 0.01 / 1 / 500 * 1000000), 548.0);
            QCOMPARE(std::floor(roundSignificant(21.0 * 0.01 / 500 * 1000000)), 420.0);
            QCOMPARE(roundSignificant(0.1 + 0.2), 0.3);
            QCOMPARE(roundSignificant(1.23456789012, 4), 1.235);
        }
    }

    void leadingBlank_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");
        for (const QString &locale : {QStringLiteral("ru_RU"), QStringLiteral("en_US")}) {
            const auto row = [&](const char *what, double v, bool single, const char *expected) {
                QTest::newRow(qPrintable(locale + QLatin1Char(' ') + QLatin1String(what)))
                    << locale << v << single << QString::fromUtf8(expected);
            };
            row("whole", 600, false, " 600");
            row("fraction below one", 0.6, false, " .6");
            row("negative fraction", -0.5, false, "-.5");
            row("index of glass", 1.48, false, " 1.48");
            row("zero", 0, false, " 0");
            row("negative whole", -34, false, "-34");
            row("colour number", 16777215, false, " 16777215");
            row("fifteen digits", 1.0 / 3.0, false, " .333333333333333");
            row("seven digits single", 1.0 / 3.0, true, " .3333333");
            row("single keeps its own digits", 0.1f, true, " .1");
            row("small uses exponent", 0.00001, false, " 1E-05");
            row("large uses exponent", 1e15, false, " 1E+15");
            row("below 1e15 stays plain", 123456789012345.0, false, " 123456789012345");
        }
    }
    void leadingBlank()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(leadingBlankForm(value, single ? Precision::Single : Precision::Double), expected);
    }

    void localeAndPrint_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("localeText");
        QTest::addColumn<QString>("printText");
        QTest::newRow("ru wavelength in µm") << "ru_RU" << 0.759 << "0,759" << " ,759 ";
        QTest::newRow("en wavelength in µm") << "en_US" << 0.759 << "0.759" << " .759 ";
        QTest::newRow("ru whole") << "ru_RU" << 100.0 << "100" << " 100 ";
        QTest::newRow("ru negative label") << "ru_RU" << -10.0 << "-10" << "-10 ";
        QTest::newRow("ru negative fraction") << "ru_RU" << -0.25 << "-0,25" << "-,25 ";
        QTest::newRow("en above one") << "en_US" << 2.5 << "2.5" << " 2.5 ";
    }
    void localeAndPrint()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, localeText);
        QFETCH(QString, printText);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(localeForm(value), localeText);
        QCOMPARE(printForm(value), printText);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("number then letters") << " 12abc" << 12.0;
        QTest::newRow("decimal comma stops") << "0,45" << 0.0;
        QTest::newRow("negative") << "-34" << -34.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("point fraction") << "0.01" << 0.01;
        QTest::newRow("no zero before point") << ".5" << 0.5;
        QTest::newRow("blanks before") << "   7.25 мм" << 7.25;
        QTest::newRow("exponent") << "2e3" << 2000.0;
        QTest::newRow("e without digits") << "2e" << 2.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("plus sign") << "+3" << 3.0;
        QTest::newRow("huge exponent reads as 0, never inf") << "1e999" << 0.0;
        QTest::newRow("Cyrillic digits-like letters") << "З0" << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        for (const char *locale : {"ru_RU", "en_US"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            QCOMPARE(lucheved::leadingNumber(text), expected);
        }
    }

    void wholePartRoundsDown_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("positive") << 650.7 << 650.0;
        QTest::newRow("negative goes down") << -0.5 << -1.0;
        QTest::newRow("whole stays") << 3.0 << 3.0;
    }
    void wholePartRoundsDown()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(wholePart(value), expected);
    }
};

QTEST_GUILESS_MAIN(TstNumberFormat)
#include "tst_numberformat.moc"
