// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The grating calculator (Form6): the formula from a table, one result per measured colour, the
// list of results, the count (a huge one must neither hang nor overrun), clearing,
// the inputs it cannot compute with, and the clicks that hide it.

#include "testsupport.h"

#include "drawing/drawingsurface.h"
#include "labs/calculatorwindow.h"
#include "model/numberformat.h"
#include "model/wavelengthlab.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// Each slot opens the calculator through the window registry under the name Form6, types into its
// line edits by object name, presses its buttons by object name, and then checks the boxes, the
// result table read through wavelengthAt, and the list that listed() reads back. The init slot
// restarts the program before every test, so each test starts from the default boxes checked in
// creation and from an empty table. Command1 is "=", Command2 shows the list and Command4 clears.
// Entries are numbered from 1, and the count is capped at 50.
CalculatorWindow *openCalculator()
{
    WindowRegistry::get().show(QStringLiteral("Form6"));
    return WindowRegistry::get().instanceAs<CalculatorWindow>(QStringLiteral("Form6"));
}

// Both helpers look controls up by object name anywhere below w. click() presses the button in
// code, so its clicked signal fires without a mouse event.
QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
void click(QWidget *w, const char *name) { w->findChild<QPushButton *>(QString::fromLatin1(name))->click(); }

// The argument order is not the order of the boxes: y goes to Text1, d to Text4, x to Text2, k to
// Text5 and the count n to Text6.
void enter(QWidget *w, const QString &y, const QString &d, const QString &x, const QString &k, const QString &n)
{
    box(w, "Text1")->setText(y);
    box(w, "Text4")->setText(d);
    box(w, "Text2")->setText(x);
    box(w, "Text5")->setText(k);
    box(w, "Text6")->setText(n);
}

// The list of results as the pupil reads it: its lines, or none while it is hidden.
QStringList listed(QWidget *w)
{
    auto *list = w->findChild<QPlainTextEdit *>(QStringLiteral("List1"));
    // isVisibleTo(w) is used rather than isVisible, so the check holds whether or not the
    // calculator window itself is on screen.
    if (!list || !list->isVisibleTo(w) || list->toPlainText().isEmpty())
        return {};
    return list->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts from a freshly reset program, so table entries and box texts from an
    // earlier test cannot carry over.
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void creation()
    {
        CalculatorWindow *w = openCalculator();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Калькулятор — Лучевед"));
        QCOMPARE(w->size(), QSize(484, 497));
        // From the research window: d, Y (empty before a measurement) and X.
        QCOMPARE(box(w, "Text4")->text(), QStringLiteral("0.01"));
        QCOMPARE(box(w, "Text1")->text(), QString());
        QCOMPARE(box(w, "Text2")->text(), QStringLiteral("500"));
        QCOMPARE(box(w, "Text5")->text(), QStringLiteral("1"));
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral("1"));
        // Text3 holds the placeholder Результат until a result is computed, and the clearing test
        // expects it back after Command4.
        QCOMPARE(box(w, "Text3")->text(), QStringLiteral("Результат"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label7"))->text(), calculator::hintText());
    }

    void formula_data()
    {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("shown");
        // The expected values follow d·Y/(k·X) scaled by 1000: 0.01·27.5/(1·500) = 0.00055, shown
        // as " .55 мкм", with a leading space and no zero before the point.
        QTest::newRow("green") << "27.5" << "0.01" << "500" << "1" << " .55 мкм";
        QTest::newRow("as the research window writes Y") << " 30" << "0.01" << "500" << "1" << " .6 мкм";
        // Doubling k halves the result: 0.01·60/(2·500) = 0.0006, the same .6 that Y = 30 gives in
        // first order.
        QTest::newRow("second order") << " 60" << "0.01" << "500" << "2" << " .6 мкм";
        QTest::newRow("d 0.0067") << "20" << "0.0067" << "500" << "1" << " .268 мкм";
        // 0.01·1/(1·3) gives 3.333333, seven significant digits, so the result is rounded to
        // single precision rather than printed as a double.
        QTest::newRow("single precision") << "1" << "0.01" << "3" << "1" << " 3.333333 мкм";
        // An empty Y counts as zero and is still computed, unlike an empty X, which noValue
        // expects to be refused.
        QTest::newRow("Y empty") << "" << "0.01" << "500" << "1" << " 0 мкм";
        // Fed from the research window as it writes Y (the point in every locale).
        QTest::newRow("Y 29.25 from the research window") << " 29.25" << "0.01" << "500" << "1" << " .585 мкм";
        QTest::newRow("a line named 730 nm") << " 36.5" << "0.01" << "500" << "1" << " .73 мкм";
        // Typed with the decimal comma of a Russian keypad.
        QTest::newRow("Y and d typed with commas") << "29,25" << "0,01" << "500" << "1" << " .585 мкм";
        QTest::newRow("X typed with a comma") << "29.25" << "0.01" << "500,0" << "1" << " .585 мкм";
        // A decimal comma is accepted in every box, k included: 2,0 reads as 2, so
        // 0.01·58.5/(2·500) = 0.000585.
        QTest::newRow("k typed as 2,0") << " 58.5" << "0.01" << "500" << "2,0" << " .585 мкм";
    }
    void formula()
    {
        QFETCH(QString, y);
        QFETCH(QString, d);
        QFETCH(QString, x);
        QFETCH(QString, k);
        QFETCH(QString, shown);
        CalculatorWindow *w = openCalculator();
        enter(w, y, d, x, k, QStringLiteral("1"));
        click(w, "Command1");
        QCOMPARE(box(w, "Text3")->text(), shown);
    }

    void noValue_data()
    {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("shown");
        // Each row writes one of three messages into Text3 instead of a number: for a zero or
        // unreadable X, for a zero or unreadable k, or for a result too large to keep.
        QTest::newRow("X = 0") << "27.5" << "0.01" << "0" << "1" << "Введите X";
        QTest::newRow("X empty") << "27.5" << "0.01" << "" << "1" << "Введите X";
        QTest::newRow("k = 0") << "27.5" << "0.01" << "500" << "0" << "Введите k";
        QTest::newRow("k a comma alone") << "27.5" << "0.01" << "500" << "," << "Введите k";
        QTest::newRow("overflow") << "1e300" << "1e300" << "500" << "1" << "Число велико";
        // 1e30·1e30 = 1e60 fits in a double but exceeds a float's maximum of about 3.4e38, so it
        // is refused just like the double overflow above.
        QTest::newRow("beyond single precision") << "1e30" << "1e30" << "1" << "1" << "Число велико";
    }
    void noValue()
    {
        QFETCH(QString, y);
        QFETCH(QString, d);
        QFETCH(QString, x);
        QFETCH(QString, k);
        QFETCH(QString, shown);
        CalculatorWindow *w = openCalculator();
        // An earlier result stays what it was.
        enter(w, QStringLiteral("27.5"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("1"));
        click(w, "Command1");
        // A count of 2 makes entry 2 the one to fill, so a refused input must leave it at 0 while
        // entry 1 keeps its .55.
        enter(w, y, d, x, k, QStringLiteral("2"));
        click(w, "Command1");
        QCOMPARE(box(w, "Text3")->text(), shown);
        QCOMPARE(w->wavelengthAt(1), 0.55f);
        QCOMPARE(w->wavelengthAt(2), 0.0f);
        // The boxes keep the rejected text as typed rather than being cleared or rewritten.
        QCOMPARE(box(w, "Text1")->text(), y);
        QCOMPARE(box(w, "Text2")->text(), x);
        QCOMPARE(box(w, "Text5")->text(), k);
    }

    // One entry per measured colour: "=" fills the empty entries up to n and keeps the others.
    void oneEntryPerColour()
    {
        CalculatorWindow *w = openCalculator();
        // With the count at 2, one press fills both empty entries with the same .55.
        enter(w, QStringLiteral("27.5"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("2"));
        click(w, "Command1");
        QCOMPARE(w->wavelengthAt(1), 0.55f);
        QCOMPARE(w->wavelengthAt(2), 0.55f);
        // Raising the count to 3 fills only entry 3, now with Y = 30, because entries 1 and 2 are
        // already set.
        enter(w, QStringLiteral("30"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("3"));
        click(w, "Command1");
        QCOMPARE(box(w, "Text3")->text(), QStringLiteral(" .6 мкм"));
        QCOMPARE(w->wavelengthAt(1), 0.55f);
        QCOMPARE(w->wavelengthAt(2), 0.55f);
        QCOMPARE(w->wavelengthAt(3), 0.6f);
        // Entries beyond the count stay 0.
        QCOMPARE(w->wavelengthAt(4), 0.0f);
        // Nothing empty up to n: nothing changes, the result box included.
        box(w, "Text1")->setText(QStringLiteral("35"));
        click(w, "Command1");
        QCOMPARE(box(w, "Text3")->text(), QStringLiteral(" .6 мкм"));
        QCOMPARE(w->wavelengthAt(3), 0.6f);
    }

    void listShowsEveryEntry()
    {
        CalculatorWindow *w = openCalculator();
        enter(w, QStringLiteral("27.5"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("2"));
        click(w, "Command1");
        enter(w, QStringLiteral("30"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("3"));
        click(w, "Command1");
        // Before Command2 the list is hidden, so listed() returns nothing even though three
        // entries exist.
        QCOMPARE(listed(w), QStringList());
        click(w, "Command2");
        QCOMPARE(listed(w), (QStringList{QStringLiteral(" 1  -  .55 мкм"), QStringLiteral(" 2  -  .55 мкм"),
                                         QStringLiteral(" 3  -  .6 мкм")}));
        // calculator::listLine produces the same row text the list shows, checked here directly
        // for entry 3.
        QCOMPARE(calculator::listLine(3, 0.6f), QStringLiteral(" 3  -  .6 мкм"));
    }

    // All fifty results can be read, in a list that covers no control of the window and scrolls
    // to its last line.
    void fiftyResultsAreAllListedClearOfTheControls()
    {
        CalculatorWindow *w = openCalculator();
        // The window is shown so the list's viewport has a real height for the scroll and cursor
        // checks below.
        w->show();
        enter(w, QStringLiteral("27.5"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("1000000"));
        click(w, "Command1");
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral(" 50"));   // no more than it keeps
        click(w, "Command2");
        const QStringList lines = listed(w);
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines.last(), QStringLiteral(" 50  -  .55 мкм"));
        auto *list = w->findChild<QPlainTextEdit *>(QStringLiteral("List1"));
        // The list must lie wholly inside the window and overlap no visible direct child except
        // ClientArea.
        QVERIFY(w->rect().contains(list->geometry()));
        for (QWidget *other : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other == list || !other->isVisible() || other->objectName() == QLatin1String("ClientArea"))
                continue;
            QVERIFY2(!other->geometry().intersects(list->geometry()), qPrintable(other->objectName()));
        }
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QVERIFY(list->cursorForPosition(QPoint(4, list->viewport()->height() - 6)).block().text() == lines.last());
    }

    void hugeCountStopsAtTheTable_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<int>("filled");
        // Counts above the table fill all 50 entries; a negative or unreadable count fills none,
        // and 2.5 fills 2.
        QTest::newRow("51") << "51" << 50;
        QTest::newRow("a billion") << "1e9" << 50;
        QTest::newRow("largest double") << "1.7e308" << 50;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("not a number") << "много" << 0;
        QTest::newRow("2.5") << "2.5" << 2;
    }
    void hugeCountStopsAtTheTable()
    {
        QFETCH(QString, n);
        QFETCH(int, filled);
        CalculatorWindow *w = openCalculator();
        enter(w, QStringLiteral("27.5"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), n);
        click(w, "Command1");
        // Every table entry is checked, so an entry filled beyond the expected count fails the
        // test as well.
        for (int i = 1; i <= calculator::kTableSize; ++i)
            QCOMPARE(w->wavelengthAt(i), i <= filled ? 0.55f : 0.0f);
        click(w, "Command2");   // lists at most the table
        QCOMPARE(listed(w).size(), filled);
    }

    void clearingClearsTheWholeTable()
    {
        CalculatorWindow *w = openCalculator();
        enter(w, QStringLiteral("27.5"), QStringLiteral("0.01"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("5"));
        click(w, "Command1");
        click(w, "Command2");
        QCOMPARE(listed(w).size(), 5);
        // The count is lowered before clearing: entries 3 … 5 must go all the same.
        box(w, "Text6")->setText(QStringLiteral("2"));
        // Entries 1 and 2 are already set, so this press computes nothing; it only lowers the
        // count before clearing.
        click(w, "Command1");
        click(w, "Command4");
        // Besides zeroing all entries, clearing writes the count as " 0", empties Y, restores the
        // placeholder and hides the list.
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral(" 0"));
        QCOMPARE(box(w, "Text1")->text(), QString());
        QCOMPARE(box(w, "Text3")->text(), QStringLiteral("Результат"));
        QCOMPARE(listed(w), QStringList());
        for (int i = 1; i <= calculator::kTableSize; ++i)
            QCOMPARE(w->wavelengthAt(i), 0.0f);
        // With the count at 0, "=" computes nothing.
        box(w, "Text1")->setText(QStringLiteral("30"));
        click(w, "Command1");
        QCOMPARE(box(w, "Text3")->text(), QStringLiteral("Результат"));
        // A new series of five: no old result comes back as a new one.
        box(w, "Text6")->setText(QStringLiteral("5"));
        // With Y = 30, all five entries must read .6 and none the .55 computed before clearing.
        click(w, "Command1");
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(w->wavelengthAt(i), 0.6f);
    }

    void backgroundClick_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<bool>("researchLabelSet");
        // A background click resets the count to " 0" and writes " 1" into the research window's
        // Label1 only when the count text is exactly " 1" and Y is empty. "1" without the space,
        // or " 2", leaves both alone.
        QTest::newRow("one pending, Y empty") << " 1" << "" << " 0" << true;
        QTest::newRow("one pending, Y given") << " 1" << " 30" << " 1" << false;
        QTest::newRow("count as designed") << "1" << "" << "1" << false;
        QTest::newRow("two") << " 2" << "" << " 2" << false;
    }
    void backgroundClick()
    {
        QFETCH(QString, count);
        QFETCH(QString, y);
        QFETCH(QString, countAfter);
        QFETCH(bool, researchLabelSet);
        CalculatorWindow *w = openCalculator();
        auto *researchLabel = WindowRegistry::get().instance(QStringLiteral("Form1"))->findChild<QLabel *>(QStringLiteral("Label1"));
        // Label1 is first given a known text, so the test can tell whether the click wrote into
        // it.
        researchLabel->setText(QStringLiteral("Label1"));
        box(w, "Text6")->setText(count);
        box(w, "Text1")->setText(y);
        // A click on the ClientArea drawing surface at (150, 400) must hide the calculator.
        QTest::mouseClick(w->findChild<DrawingSurface *>(QStringLiteral("ClientArea")), Qt::LeftButton, {}, QPoint(150, 400));
        QVERIFY(!w->isVisible());
        QCOMPARE(box(w, "Text6")->text(), countAfter);
        QCOMPARE(researchLabel->text(), researchLabelSet ? QStringLiteral(" 1") : QStringLiteral("Label1"));
        // A click on the window itself does the same.
        WindowRegistry::get().show(QStringLiteral("Form6"));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(150, 400));
        QVERIFY(!w->isVisible());
    }

    void hintLabelHides()
    {
        CalculatorWindow *w = openCalculator();
        box(w, "Text6")->setText(QStringLiteral(" 1"));
        box(w, "Text1")->setText(QString());
        // The count and Y are set as in the first backgroundClick row, where a background click
        // would reset the count.
        QTest::mouseClick(w->findChild<QLabel *>(QStringLiteral("Label7")), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(box(w, "Text6")->text(), QStringLiteral(" 1"));   // only the background resets
    }

    void countHelpers_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("covered");
        QTest::addColumn<double>("next");
        // entriesCovered clamps n to the range 0…50. nextCount is n + 1 capped at 50 but not
        // raised from below, so −5 gives −4.
        QTest::newRow("0") << 0.0 << 0 << 1.0;
        QTest::newRow("1") << 1.0 << 1 << 2.0;
        QTest::newRow("49") << 49.0 << 49 << 50.0;
        QTest::newRow("50") << 50.0 << 50 << 50.0;
        QTest::newRow("huge") << 1e300 << 50 << 50.0;
        QTest::newRow("negative") << -5.0 << 0 << -4.0;
    }
    void countHelpers()
    {
        QFETCH(double, n);
        QFETCH(int, covered);
        QFETCH(double, next);
        QCOMPARE(calculator::entriesCovered(n), covered);
        QCOMPARE(calculator::nextCount(n), next);
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
