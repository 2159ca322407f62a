// The number forms the windows show and the reading of typed numbers, under a Russian and an
// English locale (the decimal separator comes from the locale only where a form says so).

#include "model/numberformat.h"

#include <QLocale>
#include <QTest>

using namespace lucheved;

class TstNumberFormat : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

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
