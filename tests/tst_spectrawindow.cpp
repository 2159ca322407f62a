// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The spectra window: what the pupil sees when ticking gases, running and stopping the cycle,
// changing the slit, reading out a clicked line, clearing, and doing the gas-mixture exercise.

#include "testsupport.h"

#include "assets/calibratedspectra.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "spectra/spectrawindow.h"
#include "spectrumtestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// The first sentence of Label1's hint. The creation and click read-out cases expect it to be
// followed directly by kCreationLabHint, whose leading blank supplies the single space between the
// two sentences.
const QString kPickHint = QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");
const QString kCreationLabHint = QStringLiteral(
    " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Нажмите 'Очистить'");
// What Label1 shows after the first "Очистить" in the demonstration, on a white panel (see
// clearButtonHasTwoStates).
const QString kDemoHint = QStringLiteral(
    "Выберите химический элемент и нажмите кнопку 'Пуск'. Измените ширину щели коллиматора, выберите другие элементы. "
    "Клик мышки на спектре определяет длину волны света и цвет. Нажмите 'Очистить'");
// Label1's text during the first wait of the gas-mixture exercise, but only in the demonstration;
// in the lab work the lab instruction stays (see firstCycleOfALabExerciseShowsTheLabInstruction).
const QString kMixtureHint = QStringLiteral(
    "Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, то спектрограмма не меняется. "
    "При неверном выборе появятся новые линии.");


// Gathers the symbols of every gas table whose check box is ticked. Because the result is a set,
// comparing it with a mixture's answer ignores the order in which the answer names its gases.
QSet<QString> tickedGases(SpectraWindow *w)
{
    QSet<QString> set;
    for (const GasTable &gas : gasTables()) {
        if (w->control<QCheckBox>(gas.checkBox)->isChecked())
            set << QString::fromLatin1(gas.symbol);
    }
    return set;
}

} // namespace

// Drives SpectraWindow through the scripted platform. The start/stop and exercise loops run inside
// the click that starts them, and that click returns only when the loop ends. So each case
// registers its in-loop actions with atWait first, and then clicks.
class TestSpectraWindow : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;
    // Set by creation, openDemonstration or openLabWork, and reset to null in init. cleanup checks
    // the running state only when a case has set it.
    SpectraWindow *window = nullptr;

    // Runs action once inside the wait of the given number (1 = the first cycle's wait).
    void atWait(int n, std::function<void()> action)
    {
        // Each action runs once; an action may click a button whose loop waits again (nested),
        // and the actions of those nested waits still run.
        auto previous = platform->onWait;
        // The flag lives on the heap because the lambda is copied into onWait, and later atWait
        // calls copy it again into their own chains. Every copy therefore shares one flag, and the
        // action still runs only once.
        auto fired = std::make_shared<bool>(false);
        // The earlier handler runs first. With atWait(1, A) and atWait(2, B), wait 2 still passes
        // through A's check (which no longer matches), and actions registered for the same wait
        // run in the order they were registered.
        platform->onWait = [this, n, action, previous, fired](int ms) {
            if (previous)
                previous(ms);
            // Fires when the platform's wait count equals n. The check sits after previous(ms), so
            // a nested wait started by an earlier action counts on, and a later action keyed to
            // that count still runs.
            if (platform->waitCount == n && !*fired) {
                *fired = true;
                action();
            }
        };
    }
    // These lookups go through the current window, so a case must open or create it before using
    // them.
    void click(const char *name) { window->control<QPushButton>(name)->click(); }
    QCheckBox *box(const char *name) { return window->control<QCheckBox>(name); }
    QLabel *label(const char *name) { return window->control<QLabel>(name); }
    // The drawing surface that both halves of the spectrum and the pick marks are drawn on.
    DrawingSurface *picture() { return window->control<DrawingSurface>("Picture1"); }

    // The menu's "Примеры спектров": the demonstration.
    void openDemonstration()
    {
        // Presses the menu's button as the pupil would, so the menu's own effects take place:
        // Label5 changes and the menu hides (see menuOpensTheDemonstrationWithTheLabInstruction).
        WindowRegistry::get().instance(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
        window = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
    }
    // As the research window's lab-work-7 button does it.
    void openLabWork()
    {
        // Shows Form5 directly and then writes the lab-work title into Label5. The lab-work cases
        // rely on this title, in place of the demonstration's "Демонстрация спектров", for their
        // instructions and for how pick marks behave.
        WindowRegistry::get().show(QStringLiteral("Form5"));
        window = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        window->control<QLabel>("Label5")->setText(QStringLiteral("Лабораторная работа №7"));
    }
    // Presses the picture with the mouse on the pixel that contains (x nm, y); returns the centre
    // of that pixel, the point the read-out works with.
    QPointF pressPicture(double x, double y)
    {
        // The scale maps wavelength and y to interior pixels. Mouse events are in widget
        // coordinates, so the border offset is added only to the point that is pressed.
        const ScaleMap &map = picture()->scale();
        const QPoint pixel = map.toPixel(x, y);
        const QPoint p = pixel + QPoint(2, 2);   // the 2-pixel border
        QTest::mousePress(picture(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(picture(), Qt::LeftButton, {}, p);
        // Returns the centre of the pressed pixel in scale units rather than the asked (x, y). The
        // read-out stores this centre, so clickReadOut compares the pick with it, not with 450.3.
        return map.fromPixel(pixel.x() + 0.5, pixel.y() + 0.5);
    }

private slots:
    // The windows of the last case go before the program ends (the leak checker would see them).
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // freshProgram hands back the scripted platform for this case, with its wait count and
    // handlers starting afresh.
    void init()
    {
        platform = &freshProgram();
        window = nullptr;
    }
    // A loop that is still running would pump its waits inside the next case. A quit ends every
    // loop, so the check is skipped once the program is quitting.
    void cleanup()
    {
        // No loop may be left running into the next case (after a quit every loop has returned).
        if (window && !Platform::quitting())
            QVERIFY(!window->state().running || !window->state().started);
    }

    // Takes the instance without showing it, then checks the design defaults. The slit runs from 1
    // to 10 and starts at 3, and the drawing interior is 756 × 233, which the reference surfaces
    // below reach as 760 × 237 less the 2-pixel border on each side.
    void creation()
    {
        window = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Спектры — Лучевед"));
        QCOMPARE(label("Label5")->text(), QStringLiteral("Лабораторная работа №7"));
        QCOMPARE(label("Label1")->text(), kPickHint + kCreationLabHint);
        QCOMPARE(label("Label2")->text(), QStringLiteral("Ширина щели коллиматора"));
        QCOMPARE(label("Label3")->text(), QStringLiteral("Спектр  поглощения"));
        QCOMPARE(label("Label4")->text(), QStringLiteral("Спектр излучения"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("\"Наблюдение спектров излучения газов\""));
        QCOMPARE(backgroundColourOf(label("Label5")), colorRef(192, 255, 255));
        FIND_CONTROL(start, QPushButton, window, "Command3");
        QCOMPARE(start->text(), QStringLiteral("Пуск"));
        QCOMPARE(fromQColor(start->palette().color(QPalette::Button)), colorRef(255, 192, 192));
        FIND_CONTROL(clear, QPushButton, window, "Command2");
        QCOMPARE(clear->text(), QStringLiteral("Очистить"));
        QCOMPARE(fromQColor(clear->palette().color(QPalette::Button)), colorRef(255, 255, 192));
        FIND_CONTROL(exercise, QPushButton, window, "Command1");
        QCOMPARE(exercise->text(), QStringLiteral("Смесь газов"));
        QCOMPARE(box("Check4")->text(), QStringLiteral("Смесь газов"));
        FIND_CONTROL(scroll, QScrollBar, window, "HScroll1");
        QCOMPARE(scroll->minimum(), 1);
        QCOMPARE(scroll->maximum(), 10);
        QCOMPARE(scroll->value(), 3);
        QCOMPARE(window->state().lines.slitWidth, 3);
        QCOMPARE(picture()->interiorSize(), QSize(756, 233));
        FIND_CONTROL(mark, QWidget, window, "Image1");
        QCOMPARE(mark->size(), QSize(100, 26));
    }

    // The menu's button replaces the title in Label5 but leaves Label1's lab instruction as it was
    // at creation, and hides the menu.
    void menuOpensTheDemonstrationWithTheLabInstruction()
    {
        openDemonstration();
        QVERIFY(window->isVisible());
        QCOMPARE(label("Label5")->text(), QStringLiteral("Демонстрация спектров"));
        QCOMPARE(label("Label1")->text(), kPickHint + kCreationLabHint);
        QVERIFY(!WindowRegistry::get().instance(QStringLiteral("Form3"))->isVisible());
    }

    // Slit 1 keeps each xenon line one column wide. The first wait presses "Стоп", so exactly one
    // cycle is drawn, and after it both half captions are hidden.
    void xenonAloneDrawsTwentyFiveLines()
    {
        openDemonstration();
        window->control<QScrollBar>("HScroll1")->setValue(1);
        box("Check11")->setChecked(true);
        QCOMPARE(label("Label3")->text(), QStringLiteral("Спектр  поглощения"));   // Xe has no click action
        atWait(1, [this] {
            QCOMPARE(window->control<QPushButton>("Command3")->text(), QStringLiteral("Стоп"));
            click("Command3");
        });
        click("Command3");
        QCOMPARE(window->state().running, false);
        QCOMPARE(window->control<QPushButton>("Command3")->text(), QStringLiteral("Пуск"));
        QVERIFY(label("Label3")->isHidden());
        QVERIFY(label("Label4")->isHidden());
        // The stopped picture keeps its last drawing.
        const QList<int> absorption = columns(*picture(), -150, true);
        QCOMPARE(absorption.size(), 25);
        QVERIFY(absorption.contains(columnOf(*picture(), 477)));
        QVERIFY(absorption.contains(columnOf(*picture(), 478)));
        QCOMPARE(columns(*picture(), 180, false), absorption);
    }

    // Changing the ticks inside the first wait must show only in the second cycle, and that cycle
    // starts from a cleared picture. At y = −150 the 656 column matches the bottom row and is not
    // black, so hydrogen's line left nothing behind, while 590 is black from sodium.
    void runningDemonstrationRedrawsOnAClearedPicture()
    {
        openDemonstration();
        box("Check1")->setChecked(true);
        QCOMPARE(label("Label3")->text(), QStringLiteral(" H"));
        // Inside the first wait: untick H, tick Na; the second cycle shows sodium only.
        atWait(1, [this] {
            QCOMPARE(label("Label3")->text(), QStringLiteral("Спектр  поглощения"));
            QCOMPARE(label("Label4")->text(), QStringLiteral("Спектр  излучения"));
            box("Check1")->setChecked(false);
            box("Check3")->setChecked(true);
        });
        // Stopping in the second wait leaves exactly two cycles, which the last check confirms.
        atWait(2, [this] { click("Command3"); });
        click("Command3");
        QCOMPARE(picture()->pixelAt(656, -150), picture()->pixelAt(656, -199));
        QVERIFY(picture()->pixelAt(656, -150) != colours::Black);
        QCOMPARE(picture()->pixelAt(590, -150), colours::Black);
        QCOMPARE(platform->waitCount, 2);
    }

    // Neon is ticked first, yet the expected pixels (590 black, 588 coloured at y = 150) hold only
    // if sodium is drawn before neon. The drawing order therefore follows the gas tables, not the
    // order of the ticks.
    void sodiumIsDrawnBeforeNeonWhateverTheTickingOrder()
    {
        openDemonstration();
        box("Check5")->setChecked(true);   // Ne first …
        box("Check3")->setChecked(true);   // … then Na
        atWait(1, [this] { click("Command3"); });
        click("Command3");
        QCOMPARE(picture()->pixelAt(590, 150), colours::Black);
        QVERIFY(picture()->pixelAt(588, 150) != colours::Black);
    }

    void cycleDrawsTheSamePictureAsAScaleAfterEveryGas_data()
    {
        QTest::addColumn<int>("slit");
        QTest::addColumn<bool>("exercise");
        QTest::newRow("slit 1") << 1 << false;
        QTest::newRow("slit 10") << 10 << false;
        QTest::newRow("slit 6, exercise") << 6 << true;
    }
    // Runs one cycle's drawing directly with every gas ticked, without a loop or waits. It then
    // rebuilds the same picture on a fresh surface with the window's setup, loading and drawing
    // each gas in table order. The images must match pixel for pixel, and the last line colour
    // must match too.
    void cycleDrawsTheSamePictureAsAScaleAfterEveryGas()
    {
        QFETCH(int, slit);
        QFETCH(bool, exercise);
        openDemonstration();
        window->control<QScrollBar>("HScroll1")->setValue(slit);
        for (const GasTable &gas : gasTables())
            box(gas.checkBox)->setChecked(true);
        window->setMixtureMode(exercise);
        window->cycleBeforeWait();
        // The same gases drawn one by one, each followed by its scale.
        DrawingSurface reference;
        reference.setBorder(true);
        reference.resize(760, 237);
        reference.setPicture(assets::gasSpectraPicture());
        reference.setScale(380, -200, 770, 200);
        reference.setForeColour(colours::White);
        reference.setFontSize(13.5);
        GasLineState state;
        state.slitWidth = slit;
        state.mixtureMode = exercise;
        for (const GasTable &gas : gasTables()) {
            loadGas(state, gas);
            drawGasLines(reference, state);
        }
        QCOMPARE(picture()->image(), reference.image());
        QCOMPARE(window->state().lines.lineColor, state.lineColor);
        // Turns mixture mode off again so the window is left in the state the other cases expect.
        window->setMixtureMode(false);
    }

    // The slit moves from 1 to 10 inside the first wait. Counting the black columns within 12
    // pixels of 656 nm at y = −150 gives the drawn line width: 1 in the first cycle and 10 in the
    // second. So the new slit takes effect only at the next cycle.
    void slitChangeTakesEffectAtTheNextCycle()
    {
        openDemonstration();
        box("Check1")->setChecked(true);
        auto *scroll = window->control<QScrollBar>("HScroll1");
        scroll->setValue(1);
        int widthFirst = 0;
        const auto widthAt656 = [this] {
            int n = 0;
            for (int c = columnOf(*picture(), 656) - 12; c <= columnOf(*picture(), 656) + 12; ++c)
                n += picture()->pixelAtPixel(c, rowOf(*picture(), -150)) == colours::Black;
            return n;
        };
        atWait(1, [&] {
            widthFirst = widthAt656();
            scroll->setValue(10);
        });
        atWait(2, [this] { click("Command3"); });
        click("Command3");
        QCOMPARE(widthFirst, 1);
        QCOMPARE(widthAt656(), 10);
        // At slit value 10 the read-out is written as "1 мм".
        QCOMPARE(label("Label2")->text(), QStringLiteral("Ширина щели коллиматора  1 мм"));
    }

    void slitReadOut_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // The value counts tenths of a millimetre, written without a leading zero: 1 gives ".1", 3
        // gives ".3", and 10 gives "1".
        QTest::newRow("narrowest") << 1 << QStringLiteral("Ширина щели коллиматора  .1 мм");
        QTest::newRow("design") << 3 << QStringLiteral("Ширина щели коллиматора  .3 мм");
        QTest::newRow("widest") << 10 << QStringLiteral("Ширина щели коллиматора  1 мм");
    }
    void slitReadOut()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        openDemonstration();
        auto *scroll = window->control<QScrollBar>("HScroll1");
        // Moves the bar to some other value first, so that setting the asked value is always a
        // change, even for 3, which is the starting value.
        scroll->setValue(value == 3 ? 4 : 3);
        scroll->setValue(value);
        QCOMPARE(label("Label2")->text(), text);
        QCOMPARE(window->state().lines.slitWidth, value);
    }

    // Check4 ticks and unticks the three gases H, He and Na together, and Label3 lists or clears
    // them.
    void mixtureCheckBoxTicksHydrogenHeliumSodium()
    {
        openDemonstration();
        box("Check4")->setChecked(true);
        QVERIFY(box("Check1")->isChecked());
        QVERIFY(box("Check2")->isChecked());
        QVERIFY(box("Check3")->isChecked());
        QCOMPARE(label("Label3")->text(), QStringLiteral(" H He Na"));
        box("Check4")->setChecked(false);
        QVERIFY(!box("Check1")->isChecked());
        QVERIFY(!box("Check2")->isChecked());
        QVERIFY(!box("Check3")->isChecked());
        QCOMPARE(label("Label3")->text(), QString());
        // A real click on the box does the same.
        QTest::mouseClick(box("Check4"), Qt::LeftButton, {}, QPoint(8, box("Check4")->height() / 2));
        QVERIFY(box("Check4")->isChecked());
        QCOMPARE(label("Label3")->text(), QStringLiteral(" H He Na"));
    }

    void gasBoxesNameTheirGas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Check4 (the mixture box) and Check11 are left out: ticking xenon does not write its
        // symbol (see xenonAloneDrawsTwentyFiveLines).
        const char *const names[] = {"Check1", "Check2", "Check3", "Check5", "Check6", "Check7", "Check8", "Check9", "Check10"};
        const char *const symbols[] = {" H", " He", " Na", " Ne", " Hg", " Ar", " Ca", " Mg", " Kr"};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << QString::fromLatin1(symbols[i]);
    }
    // Label3 is emptied before unticking, so the final check proves that the untick writes the
    // caption again rather than just leaving the old text.
    void gasBoxesNameTheirGas()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        openDemonstration();
        auto *b = window->findChild<QCheckBox *>(name);
        QVERIFY(b);
        b->setChecked(true);
        QCOMPARE(label("Label3")->text(), caption);
        label("Label3")->setText(QString());
        b->setChecked(false);   // unticking is a click too
        QCOMPARE(label("Label3")->text(), caption);
    }

    void clickReadOut_data()
    {
        QTest::addColumn<double>("nm");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("textColour");
        QTest::addColumn<QString>("numbers");
        // Each wavelength is pressed 0.3 nm past the whole number so it lands inside a pixel. The
        // micrometre figure drops its leading zero and trailing zeros (450 gives .45, 700 gives
        // .7). 656 and 660 are both orange but get text of different colours.
        QTest::newRow("450 nm") << 450.3 << QStringLiteral(" синий") << int(colours::White) << QStringLiteral(" 450 нм    .45 мкм.");
        QTest::newRow("580 nm") << 580.3 << QStringLiteral(" зелёный") << int(colours::Black) << QStringLiteral(" 580 нм    .58 мкм.");
        QTest::newRow("656 nm") << 656.3 << QStringLiteral(" оранжевый") << int(colours::Black) << QStringLiteral(" 656 нм    .656 мкм.");
        QTest::newRow("660 nm") << 660.3 << QStringLiteral(" оранжевый") << int(colours::White) << QStringLiteral(" 660 нм    .66 мкм.");
        QTest::newRow("700 nm") << 700.3 << QStringLiteral(" красный") << int(colours::White) << QStringLiteral(" 700 нм    .7 мкм.");
        QTest::newRow("400 nm") << 400.3 << QStringLiteral(" фиолетовый") << int(colours::White) << QStringLiteral(" 400 нм    .4 мкм.");
    }
    // The label's background must be the background picture's colour at row 58 in the pressed
    // column. The integer wavelength is the pressed value truncated, for example 450.3 gives 450.
    void clickReadOut()
    {
        QFETCH(double, nm);
        QFETCH(QString, name);
        QFETCH(int, textColour);
        QFETCH(QString, numbers);
        openDemonstration();
        const QPointF at = pressPicture(nm, -100);
        QCOMPARE(window->state().picks.back().wavelength, float(at.x()));
        const ColorRef shown = fromQRgb(picture()->picture().pixel(picture()->scale().toPixel(at.x(), 0).x(), 58));
        QCOMPARE(window->state().pickedWavelength, int(nm));
        QCOMPARE(window->state().colorName, name);
        QCOMPARE(backgroundColourOf(label("Label1")), shown);
        QCOMPARE(textColourOf(label("Label1")), ColorRef(textColour));
        // QString::replace changes the fetched copy in place. For 450 the expected tail is "
        // 450 нм    .45 мкм.  Цвет  синий".
        QCOMPARE(label("Label1")->text(),
                 kPickHint + kCreationLabHint + QStringLiteral("     ") + numbers.replace(QStringLiteral(" мкм."), QStringLiteral(" мкм.  Цвет ")) + name);
        // The click's mark: from y = 50 down, in the clicked colour, over a redrawn scale.
        QCOMPARE(window->pickCount(), 1);
        QCOMPARE(picture()->pixelAt(at.x(), 150), shown);
        QCOMPARE(picture()->pixelAt(500, 20), colours::White);
    }

    // Presses every line of every gas after one cycle at slit 1, adding the 2-pixel border offset
    // by hand. At least 50 of the line pixels must not be black, so that the colour check is not
    // met only by black lines.
    void clickOnAOnePixelLineReadsItsColour()
    {
        // At slit 1 every line is one pixel wide: a press on that pixel must read the line's
        // colour, not the black beside it.
        openDemonstration();
        window->control<QScrollBar>("HScroll1")->setValue(1);
        for (const GasTable &gas : gasTables())
            box(gas.checkBox)->setChecked(true);
        atWait(1, [this] { click("Command3"); });
        click("Command3");
        int coloured = 0;
        for (const GasTable &gas : gasTables()) {
            for (int lambda : gas.lines) {
                const int column = columnOf(*picture(), lambda);
                const int row = rowOf(*picture(), 150);
                const ColorRef line = picture()->pixelAtPixel(column, row);
                coloured += line != colours::Black;
                QTest::mousePress(picture(), Qt::LeftButton, {}, QPoint(column + 2, row + 2));
                QVERIFY2(backgroundColourOf(label("Label1")) == line, qPrintable(QString::number(lambda)));
                // Pixels are about half a nanometre wide and the read-out drops the fraction.
                QVERIFY2(window->state().pickedWavelength == lambda || window->state().pickedWavelength == lambda - 1,
                         qPrintable(QString::number(window->state().pickedWavelength)));
            }
        }
        QVERIFY(coloured > 50);
    }

    // A press past the last colour band keeps the previous name. The mouse signal is emitted
    // directly because 775 nm lies beyond the picture's 770 nm edge and cannot be pressed.
    void clickOutsideTheBandsKeepsTheName()
    {
        openDemonstration();
        pressPicture(520.3, -100);
        QCOMPARE(window->state().colorName, QStringLiteral(" зелёный"));
        // Past 772 nm there is no band: the last name stays (the picture ends at 770, so call the handler).
        emit picture()->mouseDown(Qt::LeftButton, {}, 775, -100);
        QCOMPARE(window->state().pickedWavelength, 775);
        QCOMPARE(window->state().colorName, QStringLiteral(" зелёный"));
        QVERIFY(label("Label1")->text().endsWith(QStringLiteral(" 775 нм    .775 мкм.  Цвет  зелёный")));
    }

    // Makes 400 picks, 0.9 nm apart, from 380.5 to 739.6 nm, with all of them kept. One lab cycle
    // then redraws them, and the last mark's colour at y = 150 must match the picture's colour in
    // that column at y = −199.
    void manyPicksNeverOverrun()
    {
        openLabWork();
        for (int i = 0; i < 400; ++i)
            emit picture()->mouseDown(Qt::LeftButton, {}, 380.5 + i * 0.9, -100);
        QCOMPARE(window->pickCount(), 400);
        atWait(1, [this] { click("Command3"); });
        click("Command3");   // one lab cycle redraws all 400 marks
        QCOMPARE(picture()->pixelAt(380.5 + 399 * 0.9, 150), picture()->pixelAt(380.5 + 399 * 0.9, -199));
    }

    // The first click turns the button into "Ещё раз". It keeps the drawing but unticks the gases,
    // shows the demonstration hint on white and leaves Label3 visible. The second click restores
    // the button's caption, the background picture and an empty Label3.
    void clearButtonHasTwoStates()
    {
        openDemonstration();
        box("Check1")->setChecked(true);
        atWait(1, [this] { click("Command3"); });
        click("Command3");
        const QImage drawn = picture()->image();
        QVERIFY(drawn != picture()->picture());
        auto *clear = window->control<QPushButton>("Command2");
        clear->click();
        QCOMPARE(clear->text(), QStringLiteral("Ещё раз"));
        QCOMPARE(picture()->image(), drawn);
        QVERIFY(!box("Check1")->isChecked());
        QCOMPARE(label("Label1")->text(), kDemoHint);
        QCOMPARE(backgroundColourOf(label("Label1")), colours::White);
        QVERIFY(label("Label3")->isVisible());
        clear->click();
        QCOMPARE(clear->text(), QStringLiteral("Очистить"));
        QCOMPARE(picture()->image(), picture()->picture());
        QCOMPARE(label("Label3")->text(), QString());
    }

    void whitePanelsGetBlackText_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("clear") << QStringLiteral("Command2");
        QTest::newRow("exercise") << QStringLiteral("Command1");
    }
    // A violet pick (420 nm) makes the label's text white. The white panel shown by either button
    // must switch it back to black. For the exercise button, the first wait stops its loop.
    void whitePanelsGetBlackText()
    {
        // A read-out in the violet leaves white text; the white panel that follows must stay readable.
        QFETCH(QString, button);
        openDemonstration();
        pressPicture(420, -100);
        QCOMPARE(textColourOf(label("Label1")), colours::White);
        if (button == QLatin1String("Command1"))
            atWait(1, [this] { click("Command3"); });
        window->findChild<QPushButton *>(button)->click();
        QCOMPARE(backgroundColourOf(label("Label1")), colours::White);
        QCOMPARE(textColourOf(label("Label1")), colours::Black);
    }

    // "Очистить" in the demonstration leaves it ready to go: the first "Пуск" after it starts the
    // cycle (and names the halves), and the next press stops it.
    void afterClearTheDemonstrationsFirstStartStarts()
    {
        // After clearing, the demonstration counts as already started. The first "Пуск" then runs
        // a cycle that names the halves, and the press inside the first wait stops it after
        // exactly one wait.
        openDemonstration();
        click("Command2");
        QVERIFY(window->state().started);
        QString captionWhileRunning;
        atWait(1, [&] {
            captionWhileRunning = window->control<QPushButton>("Command3")->text();
            QCOMPARE(label("Label3")->text(), QStringLiteral("Спектр  поглощения"));
            click("Command3");
        });
        click("Command3");
        QCOMPARE(platform->waitCount, 1);
        QCOMPARE(captionWhileRunning, QStringLiteral("Стоп"));
        QCOMPARE(window->control<QPushButton>("Command3")->text(), QStringLiteral("Пуск"));
        QVERIFY(label("Label3")->isHidden());
        QVERIFY(!window->state().running);
    }

    // In the lab work, "Очистить" leaves the window not started and shows the lab instruction,
    // which adds the advice to compare, conclude and save a snapshot of the window.
    void clearInTheLabWorkShowsTheLabInstruction()
    {
        openLabWork();
        click("Command2");
        QVERIFY(!window->state().started);
        QCOMPARE(label("Label1")->text(),
                 kPickHint + QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
                                            "Сравните, сделайте вывод, сохраните снимок окна клавишами Ctrl+S (или F12). Нажмите 'Очистить'"));
    }

    // A lab-work pick mark stays through a run of three cycles that are cleared between them and
    // then stopped. Only the part from y = 100 is redrawn, so y = 80 comes out black. Clearing the
    // wait count makes the restarted run count its waits from 1, and the single pick is not added
    // again.
    void labWorkPickMarksSurviveStopAndStart()
    {
        openLabWork();
        const double x = pressPicture(520.3, -100).x();
        const ColorRef green = picture()->pixelAt(x, -100);
        QCOMPARE(picture()->pixelAt(x, 150), green);
        // A run of three cycles, cleared between them, then stopped: the mark is drawn each cycle.
        atWait(3, [this] { click("Command3"); });
        click("Command3");
        QCOMPARE(picture()->pixelAt(x, 150), green);
        QCOMPARE(picture()->pixelAt(x, 80), colours::Black);   // redrawn from y = 100 only
        QCOMPARE(label("Label1")->text(),
                 QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
                                "Сохраните снимок окна клавишами Ctrl+S (или F12)."));
        // Started again.
        platform->waitCount = 0;
        atWait(2, [this] { click("Command3"); });
        click("Command3");
        QCOMPARE(picture()->pixelAt(x, 150), green);
        QCOMPARE(window->pickCount(), 1);
    }

    // In the demonstration, the first cycle's clearing removes the pick mark, so its column reads
    // black at y = 150.
    void demonstrationPickMarksVanishAtTheFirstClearing()
    {
        openDemonstration();
        pressPicture(520.3, -100);
        atWait(2, [this] { click("Command3"); });
        click("Command3");
        QCOMPARE(picture()->pixelAt(520.3, 150), colours::Black);
    }

    // A gas ticked before the exercise is unticked by it: the pupil must not be told its symbol
    // (it may or may not be in the mixture). No label of the window names a gas until the answer.
    void exerciseNamesNoGasTickedBefore_data()
    {
        QTest::addColumn<QString>("tickedBefore");
        QTest::newRow("H, not in the mixture") << QStringLiteral("Check1");
        QTest::newRow("Na, in the mixture") << QStringLiteral("Check3");
        QTest::newRow("the H He Na box") << QStringLiteral("Check4");
    }
    // A random value of 0.5 chooses mixture 5. During both waits, every visible label is split
    // into words, and each word that is a gas symbol is recorded. The list must stay empty until
    // the answer, which is written with the mixture's number once the loop ends.
    void exerciseNamesNoGasTickedBefore()
    {
        QFETCH(QString, tickedBefore);
        openDemonstration();
        window->findChild<QCheckBox *>(tickedBefore)->setChecked(true);
        QVERIFY(!label("Label3")->text().trimmed().isEmpty());   // named while no exercise runs
        platform->randomValues = {0.5};   // mixture 5: Na Ca Kr
        const QStringList symbols{"H", "He", "Na", "Ne", "Hg", "Ar", "Ca", "Mg", "Kr", "Xe"};
        QStringList named;
        const auto look = [&] {
            for (QLabel *l : window->findChildren<QLabel *>()) {
                if (!l->isVisible())
                    continue;
                for (const QString &word : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (symbols.contains(word))
                        named << l->objectName() + QStringLiteral(": ") + l->text();
            }
        };
        atWait(1, look);
        atWait(2, [&] {
            look();
            click("Command3");
        });
        click("Command1");
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QLatin1String("; "))));
        QCOMPARE(label("Label3")->text(), QStringLiteral(" 5 Смесь газов Na Ca Kr"));
    }

    void exerciseUnticksAllButXenonAndWritesItsAnswer_data()
    {
        QTest::addColumn<QString>("endedBy");
        QTest::newRow("start/stop button") << QStringLiteral("Command3");
        QTest::newRow("clear button") << QStringLiteral("Command2");
    }
    // Records Check1 to Check11 in each wait. In the first wait all are unticked. H and Xe are
    // then ticked by hand, but by the second wait only xenon (the eleventh box) is still ticked.
    // However the exercise ends, the answer is written and every box is unticked. Label3 stays
    // visible only when "Очистить" ended the exercise.
    void exerciseUnticksAllButXenonAndWritesItsAnswer()
    {
        QFETCH(QString, endedBy);
        openDemonstration();
        platform->randomValues = {0.5};   // mixture 5
        QList<bool> firstWait, secondWait;
        const auto states = [this] {
            QList<bool> s;
            for (int i = 1; i <= 11; ++i)
                s << box(QStringLiteral("Check%1").arg(i).toLatin1().constData())->isChecked();
            return s;
        };
        atWait(1, [&] {
            firstWait = states();
            QCOMPARE(label("Label1")->text(), kMixtureHint);
            // The mixture's boxes, ticked and unticked by the exercise, name no gas before the answer.
            QCOMPARE(label("Label3")->text(), QString());
            box("Check1")->setChecked(true);
            box("Check11")->setChecked(true);
        });
        atWait(2, [&] {
            secondWait = states();
            QCOMPARE(label("Label3")->text(), QString());
            window->findChild<QPushButton *>(endedBy)->click();
        });
        click("Command1");
        QCOMPARE(firstWait, QList<bool>(11, false));
        QList<bool> onlyXenon(11, false);
        onlyXenon[10] = true;
        QCOMPARE(secondWait, onlyXenon);
        QCOMPARE(window->state().mixtureNumber, 5.f);
        QCOMPARE(label("Label3")->text(), QStringLiteral(" 5 Смесь газов Na Ca Kr"));
        QCOMPARE(states(), QList<bool>(11, false));
        QCOMPARE(label("Label3")->isVisible(), endedBy == QLatin1String("Command2"));
        QVERIFY(!window->state().running);
        // The upper half is still the undisturbed continuous spectrum.
        const QImage &image = picture()->image();
        // The continuous spectrum's rows, up to kGradientLastRow, must equal the background
        // picture row by row.
        for (int r = 0; r <= assets::kGradientLastRow; ++r)
            QCOMPARE(image.copy(0, r, 756, 1), picture()->picture().copy(0, r, 756, 1));
        // Hydrogen, ticked by mistake, added its lines to the mixture's.
        QVERIFY(picture()->pixelAt(656, 180) != colours::Black);
    }

    void everyMixtureDrawsTheGasesItsAnswerNames_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= kMixtureCount; ++n)
            QTest::newRow(qPrintable(QStringLiteral("mixture %1").arg(n))) << n;
    }
    // Checks first that tickMixture ticks exactly the gases of the answer. Two clicks on
    // "Очистить" then return the window to its starting drawing, and the random value (number −
    // 0.5) / 9 chooses this mixture, for example 5 gives 0.5. The exercise's emission columns at y
    // = 180 must equal those of a surface drawn with only the answer's gases.
    void everyMixtureDrawsTheGasesItsAnswerNames()
    {
        QFETCH(int, number);
        openDemonstration();
        // The boxes the mixture ticks are exactly the gases of its answer.
        window->tickMixture(number);
        const QStringList named = window->state().mixtureAnswer.split(QLatin1Char(' '));
        QCOMPARE(tickedGases(window), QSet<QString>(named.begin(), named.end()));
        click("Command2");
        click("Command2");

        // And the exercise draws exactly their lines.
        platform->randomValues = {(number - 0.5) / 9.0};
        atWait(1, [this] { click("Command3"); });
        click("Command1");
        QCOMPARE(window->state().mixtureNumber, float(number));
        QCOMPARE(label("Label3")->text(), leadingBlankForm(number) + QStringLiteral(" Смесь газов ") + window->state().mixtureAnswer);
        DrawingSurface expected;
        expected.setBorder(true);
        expected.resize(760, 237);
        expected.setPicture(assets::gasSpectraPicture());
        expected.setScale(380, -200, 770, 200);
        GasLineState state;
        state.mixtureMode = true;
        for (const GasTable &gas : gasTables()) {
            if (named.contains(QLatin1String(gas.symbol))) {
                loadGas(state, gas);
                drawGasLines(expected, state);
            }
        }
        QCOMPARE(columns(*picture(), 180, false), columns(expected, 180, false));
    }

    void firstCycleOfALabExerciseShowsTheLabInstruction_data()
    {
        QTest::addColumn<bool>("lab");
        QTest::newRow("lab work") << true;
        QTest::newRow("demonstration") << false;
    }
    // The mixture hint appears in the first wait only when the exercise runs in the demonstration.
    // In the lab work, Label1 keeps its lab instruction.
    void firstCycleOfALabExerciseShowsTheLabInstruction()
    {
        QFETCH(bool, lab);
        if (lab)
            openLabWork();
        else
            openDemonstration();
        QString seen;
        atWait(1, [&] {
            seen = label("Label1")->text();
            click("Command3");
        });
        click("Command1");
        QCOMPARE(seen == kMixtureHint, !lab);
    }

    // Clicking the exercise button inside the first wait starts a second exercise whose loop runs
    // within the first one's. The wait counter keeps counting through it, so wait 3 belongs to the
    // nested loop. The random values choose mixture 1 and then mixture 9, and once both have ended
    // Label3 holds mixture 9's answer.
    void nestedExerciseAnswerIsWrittenByBoth()
    {
        openDemonstration();
        platform->randomValues = {0.0, 0.99};   // mixture 1, then (nested) mixture 9
        atWait(1, [this] { click("Command1"); });   // a second exercise inside the first one's wait
        atWait(3, [&] { click("Command2"); });
        click("Command1");
        QCOMPARE(window->state().mixtureNumber, 9.f);
        QCOMPARE(label("Label3")->text(), QStringLiteral(" 9 Смесь газов Na Hg Mg Kr"));
        QVERIFY(!window->state().running);
    }

    // A quit in the second wait makes the loop return without a third wait. The quitting flag
    // stays set, which also makes cleanup skip its running check.
    void quittingEndsTheCycleAtOnce()
    {
        openDemonstration();
        box("Check11")->setChecked(true);
        atWait(2, [] { WindowRegistry::get().quit(); });
        click("Command3");
        QCOMPARE(platform->waitCount, 2);
        QVERIFY(Platform::quitting());
    }

    // A quit in the exercise's first wait ends the loop before the answer is written, so Label3
    // stays empty.
    void quittingDuringTheExerciseWritesNoAnswer()
    {
        openDemonstration();
        platform->randomValues = {0.0};
        atWait(1, [] { WindowRegistry::get().quit(); });
        click("Command1");
        QCOMPARE(label("Label3")->text(), QString());   // no gas named: the exercise had not ended
        QCOMPARE(platform->waitCount, 1);
    }

    // With real waits, the queued click is delivered only while the loop processes events during a
    // wait. It may arrive in a later wait, so the count is checked as at least 3.
    void realWaitsEndAndKeepTheUiLive()
    {
        openDemonstration();
        platform->instantWaits = false;
        box("Check1")->setChecked(true);
        // Stop by a queued click, as a pupil would, while a real 5 ms wait runs.
        atWait(3, [this] { QTimer::singleShot(0, window->control<QPushButton>("Command3"), &QPushButton::click); });
        click("Command3");
        QVERIFY(!window->state().running);
        QVERIFY(platform->waitCount >= 3);
    }

    void navigation()
    {
        openDemonstration();
        // A click near the window's top right corner hides this window and shows the research
        // window (Form1). A click on the mark picture shows Form11 while this window stays
        // visible.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(985, 5));
        QVERIFY(!window->isVisible());
        QVERIFY(WindowRegistry::get().instance(QStringLiteral("Form1"))->isVisible());
        WindowRegistry::get().show(QStringLiteral("Form5"));
        QTest::mouseClick(window->control<QWidget>("Image1"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(WindowRegistry::get().instance(QStringLiteral("Form11"))->isVisible());
        QVERIFY(window->isVisible());
    }

    // Positions are taken as the height less the distance from the bottom. For the picture, 700 −
    // 433.3 = 266.7 rounds to 267. The mark would fall at 700 − 23.3, which is past the edge, so
    // it sits at 700 − 26 = 674. Command1 keeps its place at y = 200.
    void layoutKeepsDistancesFromTheBottom()
    {
        openDemonstration();
        // Its size is fixed at the design size; the anchors are tried at another all the same.
        window->setFixedSize(1100, 700);
        QTRY_COMPARE(window->height(), 700);
        QCOMPARE(picture()->pos(), QPoint(7, qRound(700 - 433.3)));
        QCOMPARE(box("Check1")->pos(), QPoint(20, qRound(700 - 553.3)));
        QCOMPARE(box("Check11")->pos(), QPoint(500, qRound(700 - 553.3)));   // on the line of H … Hg
        QCOMPARE(label("Label1")->pos(), QPoint(7, qRound(700 - 153.3)));
        // The 26-pixel mark picture, 23.3 above the bottom by its distance, stops whole at the edge.
        QCOMPARE(window->control<QWidget>("Image1")->pos(), QPoint(8, 700 - 26));
        QCOMPARE(window->control<QWidget>("Command1")->pos(), QPoint(753, 200));
    }
};

// QTEST_MAIN supplies main and the application object that the windows need.
QTEST_MAIN(TestSpectraWindow)
#include "tst_spectrawindow.moc"
