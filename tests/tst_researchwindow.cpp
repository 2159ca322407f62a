// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The research window Form1: layout, the wavelength controls, the diffraction, interference and
// measurement loops (pixels read back), the spectrum fan, clearing, nesting and quitting.

#include "testsupport.h"

#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/spectralbands.h"
#include "model/researchmath.h"
#include "research/researchwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

using Actions = QMap<int, std::function<void()>>;

// Finds the push button by object name and clicks it; a construction or demonstration the press
// starts runs, wait by wait, inside this call.
void click(ResearchWindow *w, const char *name)
{
    w->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Runs each action from the event loop inside the wait of the given number (so an action may
// start a loop of its own, whose waits count on). A safety net clears the picture after many
// waits, so that a fault ends the test instead of hanging it.
void script(ScriptedPlatform &platform, ResearchWindow *w, Actions actions)
{
    // A QPointer, so the queued calls find null once the window is destroyed instead of touching a
    // freed object.
    QPointer<ResearchWindow> window(w);
    // The platform is captured by reference and the map by value, so the caller's Actions may go
    // out of scope; the handler runs once per wait.
    platform.onWait = [&platform, window, actions](int) {
        // waitCount already counts the current wait, so the first wait is key 1.
        const int n = platform.waitCount;
        // Queued, the action runs after onWait returns, so it may click buttons that start loops
        // of their own.
        if (actions.contains(n))
            QMetaObject::invokeMethod(qApp, actions.value(n), Qt::QueuedConnection);
        // From wait 3001 on, every wait queues another "Очистка рисунка" press until the loops
        // stop.
        if (n > 3000 && window)
            QMetaObject::invokeMethod(qApp, [window] { if (window) click(window, "Command1"); }, Qt::QueuedConnection);
    };
}

ResearchWindow *researchWindow()
{
    // Form1 as the registry holds it, cast to ResearchWindow.
    return WindowRegistry::get().instanceAs<ResearchWindow>(QStringLiteral("Form1"));
}

// A picture as it was at one moment, read in the drawing's own coordinates.
struct Snapshot
{
    // A deep copy, so drawing after the snapshot leaves it unchanged.
    QImage image;
    // The drawing's scale at that moment, used to turn drawing coordinates into pixels.
    ScaleMap scale;
    ColorRef at(double x, double y) const
    {
        const QPoint p = scale.toPixel(x, y);
        // A point outside the image gives -1 instead of a read past its edges.
        if (!image.rect().contains(p))
            return -1;
        return fromQRgb(image.pixel(p));
    }
    // True when the colour shows within one pixel of the point (wide pens are 3 pixels).
    bool showsNear(double x, double y, ColorRef colour) const
    {
        // Checks the 3×3 pixels around the point; neighbours off the image are skipped, so a point
        // at the edge is judged on its visible part.
        const QPoint p = scale.toPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.rect().contains(q) && fromQRgb(image.pixel(q)) == colour)
                    return true;
            }
        return false;
    }
};

// Copies Picture1 with its current scale, so later steps of a loop cannot alter what was captured.
Snapshot snap(ResearchWindow *w)
{
    auto *p = w->findChild<DrawingSurface *>(QStringLiteral("Picture1"));
    return Snapshot{p->image().copy(), p->scale()};
}

// A press on one of the window's pictures at a point of its drawing, as the surface reports it.
void press(ResearchWindow *w, const char *picture, double x, double y)
{
    // Emits the surface's mouseDown signal directly with drawing coordinates and no modifiers,
    // skipping the pixel-to-drawing conversion of a real press.
    emit w->findChild<DrawingSurface *>(QString::fromLatin1(picture))->mouseDown(Qt::LeftButton, {}, x, y);
}

// A press on the upper (Picture3) or lower (Picture4) first-order strip.
void pressStrip(ResearchWindow *w, bool upper, double x, double y)
{
    // The strips' y is a wavelength in nm, as the tests reading their colours at y = λ + 2 show.
    press(w, upper ? "Picture3" : "Picture4", x, y);
}

// "Исследование" reads the grating period from Text1; its construction is ended at its first wait
// by "Очистка рисунка", and the wait count is left as it was.
void readGratingPeriod(ScriptedPlatform &platform, ResearchWindow *w)
{
    // The test's own handler and count are saved so this run does not shift the numbering its
    // script relies on.
    const auto saved = platform.onWait;
    const int count = platform.waitCount;
    QPointer<ResearchWindow> window(w);
    // Every wait of this run queues a clear, so the construction ends at its first wait.
    platform.onWait = [window](int) {
        QMetaObject::invokeMethod(qApp, [window] { if (window) click(window, "Command1"); }, Qt::QueuedConnection);
    };
    // Returns only once the construction started here has ended; the press reads Text1 into the
    // period.
    click(w, "Command4");
    platform.onWait = saved;
    // Restored after the run, so the waits it made are not counted.
    platform.waitCount = count;
}

} // namespace

// Each private slot is a test that QtTest runs in declaration order; init gives each a fresh
// program, and a slot ending in _data supplies the rows for the slot of the same name.
class TestResearchWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void namingTable_data();
    void namingTable();
    void colourTable_data();
    void colourTable();
    void measurementFormulas();

    void loadingDefaults();
    void layoutAndFirstConstruction();
    void stripPressedInTheOpeningConstruction();
    void smallStripPressSetsWavelength_data();
    void smallStripPressSetsWavelength();
    void spectrumBoxShowsStrips();
    void stopStartCaption();

    void diffractionStep_data();
    void diffractionStep();
    void pauseKeepsVisitedWavelengths();
    void spectrumBoxKeepsBars();
    void interferenceGeometry_data();
    void interferenceGeometry();

    void upperStripMeasurement_data();
    void upperStripMeasurement();
    void lowerStripMeasurement();
    void patternClick_data();
    void patternClick();
    void spectrumFan();
    void typedPeriodTakesAComma_data();
    void typedPeriodTakesAComma();
    void spectrumFanScales();

    void clearingEndsLoop_data();
    void clearingEndsLoop();
    void nestedDemonstrationsEndTogether();
    void resizeRestartsConstruction();
    void loopGoesOnInHiddenWindow();
    void quitEndsRunningLoops();
    void quitEndsRealWaits();
    void navigation_data();
    void navigation();

private:
    // The scripted platform of the current test's program; its onWait and waitCount drive and
    // count every wait of the window's loops.
    ScriptedPlatform *m_platform = nullptr;
};

void TestResearchWindow::initTestCase()
{
    // The window shows wavelengths in the locale's form; a Russian desktop writes 0,759.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestResearchWindow::cleanupTestCase()
{
    WindowRegistry::get().reset();
}

void TestResearchWindow::init()
{
    // Runs before every test, so each starts from a wait count of zero.
    m_platform = &freshProgram();
}

// ---------------------------------------------------------------------------------------------

void TestResearchWindow::namingTable_data()
{
    // Each naming band excludes its lower bound: 700 is orange while 700.5 is red, and 430 is
    // violet. The names start with a blank so they follow the number in " 600нм жёлтый"; outside
    // 380–760 no band names the wavelength.
    QTest::addColumn<double>("lambda");
    QTest::addColumn<QString>("name");
    QTest::newRow("760 red") << 760.0 << " красный";
    QTest::newRow("700.5 red") << 700.5 << " красный";
    QTest::newRow("700 orange") << 700.0 << " оранжевый";
    QTest::newRow("640.1 orange") << 640.1 << " оранжевый";
    QTest::newRow("640 yellow") << 640.0 << " жёлтый";
    QTest::newRow("600 yellow") << 600.0 << " жёлтый";
    QTest::newRow("580.1 yellow") << 580.1 << " жёлтый";
    QTest::newRow("580 green") << 580.0 << " зелёный";
    QTest::newRow("530.1 green") << 530.1 << " зелёный";
    QTest::newRow("530 cyan-blue") << 530.0 << " голубой";
    QTest::newRow("480.1 cyan-blue") << 480.1 << " голубой";
    QTest::newRow("480 blue") << 480.0 << " синий";
    QTest::newRow("430.1 blue") << 430.1 << " синий";
    QTest::newRow("430 violet") << 430.0 << " фиолетовый";
    QTest::newRow("380 violet") << 380.0 << " фиолетовый";
    QTest::newRow("379 none") << 379.0 << "";
    QTest::newRow("761 none") << 761.0 << "";
}

void TestResearchWindow::namingTable()
{
    QFETCH(double, lambda);
    QFETCH(QString, name);
    // bandOf gives null for a wavelength in no band, which becomes an empty name.
    const SpectralBand *band = bandOf(researchNamingBands(), lambda);
    QCOMPARE(band ? band->name : QString(), name);
}

void TestResearchWindow::colourTable_data()
{
    // The colour bands end 10 nm above the naming bands (650, 590, 540, 490, 440 against 640, 580,
    // 530, 480, 430), so 645 nm is named orange but drawn yellow; -1 marks no band.
    QTest::addColumn<double>("lambda");
    QTest::addColumn<int>("colour");
    QTest::newRow("760 red") << 760.0 << int(colours::Red);
    QTest::newRow("759 red") << 759.0 << int(colours::Red);
    QTest::newRow("700.5 red") << 700.5 << int(colours::Red);
    QTest::newRow("700 orange") << 700.0 << int(colours::Orange);
    QTest::newRow("651 orange") << 651.0 << int(colours::Orange);
    QTest::newRow("650 yellow") << 650.0 << int(colours::Yellow);
    QTest::newRow("590.5 yellow") << 590.5 << int(colours::Yellow);
    QTest::newRow("590 green") << 590.0 << int(colours::Green);
    QTest::newRow("540.5 green") << 540.5 << int(colours::Green);
    QTest::newRow("540 cyan") << 540.0 << int(colours::Cyan);
    QTest::newRow("490.5 cyan") << 490.5 << int(colours::Cyan);
    QTest::newRow("490 blue") << 490.0 << int(colours::Blue);
    QTest::newRow("440.5 blue") << 440.5 << int(colours::Blue);
    QTest::newRow("440 violet") << 440.0 << int(colours::Magenta);
    QTest::newRow("381 violet") << 381.0 << int(colours::Magenta);
    QTest::newRow("380 violet") << 380.0 << int(colours::Magenta);
    QTest::newRow("379 none") << 379.0 << -1;
    QTest::newRow("761 none") << 761.0 << -1;
}

void TestResearchWindow::colourTable()
{
    QFETCH(double, lambda);
    QFETCH(int, colour);
    const SpectralBand *band = bandOf(researchColourBands(), lambda);
    // The null case and the colour share one int column through the -1 sentinel.
    QCOMPARE(band ? int(band->colour) : -1, colour);
}

void TestResearchWindow::measurementFormulas()
{
    // A strip click at 600 nm with d = 0.01 mm: 3000 on the screen's scale, then 600 nm.
    QCOMPARE(research::computeWavelength(0.01, 600, true), 600);
    // Without the final conversion the same click reads 3000 on the screen's scale; with a zero
    // period the result is 0 rather than a division by zero.
    QCOMPARE(research::computeWavelength(0.01, 600, false), 3000);
    QCOMPARE(research::computeWavelength(0, 600, true), 0);
    // 150 units on the pattern at d = 0.01 mm read as 600 nm, the value the spectrum-fan click
    // expects.
    QCOMPARE(research::patternWavelength(0.01, 150), 600);
    // Micrometres are written without a leading zero.
    QCOMPARE(research::micrometreText(600), QStringLiteral(" .6 мкм"));
    QCOMPARE(research::wavelengthText(600, QStringLiteral(" жёлтый")), QStringLiteral(" 600нм жёлтый"));
    QCOMPARE(research::wavelengthText(0, QString()), QStringLiteral(" 0нм"));
    // Y is λ divided by the window's yDivisor of 5: 600 / 5 = 120.
    QCOMPARE(research::yText(600), QStringLiteral("Y= 120 мм"));
    // The leg is 600 / 20 = 30 for the first order and twice that when the order reads exactly
    // "2"; " 2" with a leading blank counts as first order, and a zero second argument gives 0.
    QCOMPARE(research::legText(600, 20, QStringLiteral("1")), QStringLiteral(" 30"));
    QCOMPARE(research::legText(600, 20, QStringLiteral("2")), QStringLiteral(" 60"));
    QCOMPARE(research::legText(600, 20, QStringLiteral(" 2")), QStringLiteral(" 30"));
    QCOMPARE(research::legText(600, 0, QStringLiteral("1")), QStringLiteral(" 0"));
    // Half-way values go to the even neighbour: 600.5 → 600, 601.5 → 602.
    QCOMPARE(research::roundHalfEven(600.5), 600);
    QCOMPARE(research::roundHalfEven(601.5), 602);
    QCOMPARE(research::roundHalfEven(600.4), 600);
    QCOMPARE(research::measurementInstruction(QStringLiteral("1"), 0.01),
             QStringLiteral("Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен .01 мм. Выберите катеты "
                            "(X и Y) и определите длину волны в мкм. Кликните мышкой по полоске справа от спектра. "
                            "Сравните с числом вверху."));
    // The interference geometry at both ends of the scroll bar.
    QVERIFY(near(research::wavefrontStep(759), 28.795));
    // wavefrontStep is λ/200 + 25 and the screen stands at 700 + λ/10: at 759 nm, 28.795 and
    // 775.9, the fringe distance λ/5 being 151.8.
    QVERIFY(near(research::interferenceScreenX(759), 775.9));
    QVERIFY(near(research::interferenceFringeY(759), 151.8));
    QVERIFY(near(research::wavefrontStep(381), 26.905));
    QVERIFY(near(research::interferenceScreenX(381), 738.1));
    QVERIFY(std::abs(research::wavefrontArcStart(759) - 5.091) < 1e-3);
    QVERIFY(std::abs(research::wavefrontArcEnd(759) - 1.106) < 1e-3);
    QVERIFY(std::abs(research::wavefrontArcStart(381) - 5.685) < 1e-3);
    QVERIFY(std::abs(research::wavefrontArcEnd(381) - 0.976) < 1e-3);
    // The erasing arcs cover the drawn ones at every wavelength.
    for (int lambda = 381; lambda <= 759; ++lambda) {
        // Every whole wavelength of the scroll bar's 381–759 is checked, since the erasing arc is
        // fixed while the drawn arc moves with λ.
        QVERIFY(research::wavefrontEraseStart() <= research::wavefrontArcStart(lambda));
        QVERIFY(research::wavefrontEraseEnd() >= research::wavefrontArcEnd(lambda));
    }
    // The heights at which the first-order rays meet the screen, the same 95.6 and 190.5 that
    // diffractionStep_data uses.
    QVERIFY(std::abs(research::diffractionMaximumY(759) - 190.5) < 0.05);
    QVERIFY(std::abs(research::diffractionMaximumY(381) - 95.6) < 0.05);
}

// ---------------------------------------------------------------------------------------------

void TestResearchWindow::loadingDefaults()
{
    ResearchWindow *w = researchWindow();
    // The window exists in the registry before it is shown, with its defaults already set.
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Исследование — Лучевед"));
    FIND_CONTROL(label2, QLabel, w, "Label2");
    FIND_CONTROL(label3, QLabel, w, "Label3");
    FIND_CONTROL(label5, QLabel, w, "Label5");
    FIND_CONTROL(label7, QLabel, w, "Label7");
    FIND_CONTROL(text3, QLineEdit, w, "Text3");
    FIND_CONTROL(command8, QPushButton, w, "Command8");
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    FIND_CONTROL(picture3, DrawingSurface, w, "Picture3");
    FIND_CONTROL(picture4, DrawingSurface, w, "Picture4");
    FIND_CONTROL(image1, QWidget, w, "Image1");
    // 759 nm in µm, with the Russian decimal comma set in initTestCase.
    QCOMPARE(label2->text(), QStringLiteral("0,759"));
    QCOMPARE(label3->text(), QStringLiteral("мкм"));
    QCOMPARE(label5->text(), QStringLiteral("Y мм"));
    QCOMPARE(label7->text(), QStringLiteral("X мм"));
    QCOMPARE(text3->text(), QStringLiteral("500"));
    QCOMPARE(command8->text(), QStringLiteral("Помощь"));
    // The scroll bar runs in whole nanometres from 381 to 759 and starts at the red end.
    QCOMPARE(scroll->minimum(), 381);
    QCOMPARE(scroll->maximum(), 759);
    QCOMPARE(scroll->value(), 759);
    QCOMPARE(w->state().wavelength, 759.0);
    // The first-order strips stay hidden until something shows them.
    QVERIFY(picture3->isHidden());
    QVERIFY(picture4->isHidden());
    QVERIFY(w->state().pickedUpper);
    // sweepFrom and yDivisor start at these values; the Y texts later rely on 5 (600 / 5 = 120).
    QCOMPARE(w->state().sweepFrom, 382.0);
    QCOMPARE(w->state().yDivisor, 5.0);
    QVERIFY(!w->state().demoRunning);
    // The strips lie inside the drawing, beside the screen, each covering its first-order side.
    FIND_CONTROL(picture1, DrawingSurface, w, "Picture1");
    QCOMPARE(picture3->parentWidget(), picture1);
    QCOMPARE(image1->parentWidget(), picture1);
    const ScaleMap &s = picture1->scale();
    // The strips' top and bottom pixel rows, taken 2 pixels higher, are turned into drawing y; the
    // upper strip must span the first-order maxima from -190.5 (759 nm) to -95.6 (381 nm) with one
    // unit of slack at the top, and the lower strip the same range below the axis.
    const double upperTop = s.fromPixel(0, picture3->y() - 2).y();
    const double upperBottom = s.fromPixel(0, picture3->y() - 2 + picture3->height()).y();
    QVERIFY2(upperTop <= -190.5 + 1 && upperBottom >= -95.6, qPrintable(QStringLiteral("%1 %2").arg(upperTop).arg(upperBottom)));
    const double lowerTop = s.fromPixel(0, picture4->y() - 2).y();
    const double lowerBottom = s.fromPixel(0, picture4->y() - 2 + picture4->height()).y();
    QVERIFY2(lowerTop <= 95.6 + 1 && lowerBottom >= 190.5, qPrintable(QStringLiteral("%1 %2").arg(lowerTop).arg(lowerBottom)));
}

void TestResearchWindow::layoutAndFirstConstruction()
{
    // "Исследование" on the menu opens the window; its first display lays it out and starts the
    // construction, with the period its box shows (no button has read Text1 yet).
    QWidget *menu = window(QStringLiteral("Form3"));
    // The menu is shown so that opening the research window from it can be seen to hide it.
    WindowRegistry::get().show(QStringLiteral("Form3"));
    ResearchWindow *w = researchWindow();
    Snapshot first;
    QString label1Text, label4Text, text2Text;
    int loopsSeen = 0;
    // Wait 1 records the opening construction's picture and texts; wait 2 clears, ending it.
    script(*m_platform, w, {
        {1, [&] { first = snap(w); label1Text = w->findChild<QLabel *>("Label1")->text();
                  label4Text = w->findChild<QLabel *>("Label4")->text();
                  text2Text = w->findChild<QLineEdit *>("Text2")->text(); loopsSeen = w->runningLoops(); }},
        {2, [&] { click(w, "Command1"); }},
    });
    // The menu's Command2 opens Form1 and hides the menu.
    menu->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(w->width(), 993);
    QCOMPARE(w->height(), 569);

    // Expected top-left corners in window pixels at the 993 × 569 size.
    struct Place { const char *name; int x, y; };
    const Place places[] = {
        {"Command1", 860, 516}, {"Command2", 856, 456}, {"Command3", 856, 409}, {"Command4", 856, 369},
        {"Command9", 766, 369}, {"Command10", 766, 416}, {"Command11", 766, 322}, {"Command5", 626, 529},
        {"Command6", 753, 529}, {"Command7", 873, 16},  {"Command8", 840, 169}, {"Text1", 893, 209},
        {"Text4", 893, 249},    {"Text2", 893, 292},    {"Text3", 893, 332},    {"Check1", 626, 502},
        {"HScroll1", 726, 476}, {"Picture2", 743, 494}, {"Label2", 620, 476},   {"Label3", 666, 476},
        {"Label4", 840, 102},   {"Label6", 846, 59},    {"Label8", 846, 218},   {"Label9", 846, 249},
        {"Label5", 846, 292},   {"Label7", 846, 332},   {"Label1", 60, 464},    {"Picture1", 7, 7},
        {"Command12", 776, 80}, {"Label10", 760, 80},
    };
    for (const Place &p : places) {
        QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(p.name));
        QVERIFY2(c, p.name);
        QCOMPARE(c->pos(), QPoint(p.x, p.y));
    }

    // The opening construction starts from the event loop after the window is shown, so the test
    // polls until its waits have run and its loop has ended.
    QTRY_VERIFY(m_platform->waitCount >= 2);
    QTRY_COMPARE(w->runningLoops(), 0);
    // Exactly one loop was running at the first wait.
    QCOMPARE(loopsSeen, 1);
    QVERIFY(label1Text.startsWith(QStringLiteral("Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен .01 мм.")));
    // The period 0.01 came from Text1 although no button read it.
    QCOMPARE(w->state().gratingPeriod, 0.01);
    QCOMPARE(label4Text, QStringLiteral(" 0нм"));
    // Nothing picked yet, so the wavelength and leg boxes read zero.
    QCOMPARE(text2Text, QStringLiteral(" 0"));
    // Nothing picked yet: black rays from the axis to (700, ±2) and their bars towards x = 800.
    QVERIFY(first.showsNear(750, 2, colours::Black));
    QVERIFY(first.showsNear(750, -2, colours::Black));
    QCOMPARE(first.at(750, 6), colours::LightGrey);
    QCOMPARE(first.at(700, 100), colours::Black);    // the screen
    QCOMPARE(first.at(100, 0), colours::White);      // incident light on the axis
}

// A pupil who does what the opening instruction says, at once, without pressing "Исследование"
// first, measures what the same press measures after it: the period is the box's from the start.
void TestResearchWindow::stripPressedInTheOpeningConstruction()
{
    WindowRegistry::get().show(QStringLiteral("Form3"));
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(label4, QLabel, w, "Label4");
    QString label4During;
    // The strip press at wait 1 lands inside the opening construction and restarts it with 600 nm;
    // wait 3 reads Label4 during the new construction, and wait 4 ends it.
    script(*m_platform, w, {
        {1, [&] { pressStrip(w, true, 510, 600); }},
        {3, [&] { label4During = label4->text(); }},
        {4, [&] { click(w, "Command1"); }},
    });
    WindowRegistry::get().show(QStringLiteral("Form1"));
    QTRY_VERIFY(m_platform->waitCount >= 4);
    QTRY_COMPARE(w->runningLoops(), 0);
    QCOMPARE(label4During, QStringLiteral(" 600нм жёлтый"));
    // Once the construction ends, Label4 shows Y = 600 / 5 = 120 mm.
    QCOMPARE(label4->text(), QStringLiteral("Y= 120 мм"));
}

void TestResearchWindow::smallStripPressSetsWavelength_data()
{
    // A press on the small Picture2 strip at x nm sets the scroll bar to x rounded half to even
    // and limited to 759; Label2 shows the value in µm without trailing zeros, so 600 reads 0,6.
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("600") << 600.0 << 600 << "0,6";
    QTest::newRow("tie to even below") << 600.5 << 600 << "0,6";
    QTest::newRow("tie to even above") << 601.5 << 602 << "0,602";
    QTest::newRow("left end") << 381.0 << 381 << "0,381";
    QTest::newRow("beyond the right end") << 765.0 << 759 << "0,759";
}

void TestResearchWindow::smallStripPressSetsWavelength()
{
    QFETCH(double, x);
    QFETCH(int, value);
    QFETCH(QString, label);
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    FIND_CONTROL(label2, QLabel, w, "Label2");
    // Starting from 500 makes every row a change of value.
    scroll->setValue(500);
    press(w, "Picture2", x, 0);
    QCOMPARE(scroll->value(), value);
    QCOMPARE(label2->text(), label);
    // Choosing a wavelength this way clears all three picks.
    QVERIFY(!w->state().pickedUpper && !w->state().pickedLower && !w->state().pickedPattern);
}

void TestResearchWindow::spectrumBoxShowsStrips()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(picture2, DrawingSurface, w, "Picture2");
    FIND_CONTROL(picture3, DrawingSurface, w, "Picture3");
    FIND_CONTROL(picture4, DrawingSurface, w, "Picture4");
    FIND_CONTROL(check1, QCheckBox, w, "Check1");
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    // A real press on the small strip, in the middle of its 96-pixel interior: the centre of
    // interior column 48 is 381 + 48.5 · 378 / 96 = 571.97 nm.
    QTest::mousePress(picture2, Qt::LeftButton, {}, QPoint(2 + 48, 15));
    QTest::mouseRelease(picture2, Qt::LeftButton, {}, QPoint(2 + 48, 15));
    // 571.97 rounds to 572.
    QCOMPARE(scroll->value(), 572);
    QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("0,572"));

    // Ticking the box shows both strips; unticking leaves them shown, and only "Очистка рисунка"
    // hides them again.
    check1->click();
    QVERIFY(check1->isChecked());
    QVERIFY(!picture3->isHidden() && !picture4->isHidden());
    check1->click();
    QVERIFY(!check1->isChecked());
    QVERIFY(!picture3->isHidden() && !picture4->isHidden());
    click(w, "Command1");
    QVERIFY(picture3->isHidden() && picture4->isHidden());
}

void TestResearchWindow::stopStartCaption()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(command5, QPushButton, w, "Command5");
    // The button toggles between "Стоп" and "Пуск" and sets paused even when no loop runs.
    QCOMPARE(command5->text(), QStringLiteral("Стоп"));
    command5->click();
    QCOMPARE(command5->text(), QStringLiteral("Пуск"));
    QVERIFY(w->state().paused);
    command5->click();
    QCOMPARE(command5->text(), QStringLiteral("Стоп"));
    QVERIFY(!w->state().paused);
}

// ---------------------------------------------------------------------------------------------

void TestResearchWindow::diffractionStep_data()
{
    // Meeting heights of the first-order rays at both ends of the scroll bar.
    QTest::addColumn<int>("lambda");
    QTest::addColumn<double>("meet");
    QTest::newRow("381 nm") << 381 << 95.6;
    QTest::newRow("759 nm") << 759 << 190.5;
}

void TestResearchWindow::diffractionStep()
{
    QFETCH(int, lambda);
    QFETCH(double, meet);
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    FIND_CONTROL(picture3, DrawingSurface, w, "Picture3");
    // The wavelength is set before the demonstration starts, so its first step uses it.
    scroll->setValue(lambda);
    Snapshot step;
    ColorRef colour = -2;
    QString title;
    bool fanEnabled = true;
    script(*m_platform, w, {
        {1, [&] { step = snap(w); colour = w->state().waveColour; title = w->findChild<QLabel *>("Label1")->text();
                  fanEnabled = w->findChild<QPushButton *>("Command6")->isEnabled(); }},
        {2, [&] { click(w, "Command1"); }},
    });
    click(w, "Command2");
    // The demonstration ran inside click until the clear at wait 2.
    QCOMPARE(w->runningLoops(), 0);
    QCOMPARE(title, QStringLiteral("Схема хода лучей  при дифракции света"));
    // The colour comes from the upper strip at λ + 2, a real colour of the spectrum.
    QCOMPARE(colour, picture3->pixelAt(510, lambda + 2));
    QVERIFY(colour != colours::Black && colour != colours::LightGrey && colour != colours::White);
    // Command6 is disabled while a demonstration runs.
    QVERIFY(!fanEnabled);   // no spectrum fan while a demonstration runs

    // The first-order bars run from x 700 to 800 where the rays meet, above and below the axis.
    for (double sign : {-1.0, 1.0}) {
        QVERIFY(step.showsNear(705, sign * meet, colour));
        QVERIFY(step.showsNear(750, sign * meet, colour));
        QVERIFY(step.showsNear(797, sign * meet, colour));
        // Past the bar's end at 800 the background shows.
        QCOMPARE(step.at(815, sign * meet), colours::LightGrey);
        // Each of the three rays runs from the lens to that point.
        for (int c = 1; c <= 3; ++c) {
            // The rays leave the lens at x 500, 20c + λ/4.15 from the axis, and are checked
            // between lens and screen by interpolation: x 640 lies 0.3 of the way back from the
            // screen at 700, x 680 lies 0.1. For 759 nm and c = 3 the lens height 242.9 puts the
            // x-640 point at 206.2, past the 195 limit, so x 680 is used at 195.7.
            const double lensY = sign * (20 * c + lambda / 4.15);
            // Checked left of the screen's labels, or nearer the screen where the ray leaves the picture.
            const double far = sign * meet + (lensY - sign * meet) * 0.3;
            if (std::abs(far) < 195)
                QVERIFY2(step.showsNear(640, far, colour), qPrintable(QString::number(c)));
            else
                QVERIFY2(step.showsNear(680, sign * meet + (lensY - sign * meet) * 0.1, colour), qPrintable(QString::number(c)));
            // Before the lens each ray rises from height 20c at the grating at x 200; x 350 is
            // midway, at half the rise.
            QVERIFY(step.showsNear(350, sign * (20 * c + lambda / 4.15 / 2), colour));
        }
    }
    QVERIFY(step.showsNear(750, 0, colours::White));   // the central maximum
    QCOMPARE(step.at(500, -100), colours::Black);       // the lens
    QCOMPARE(step.at(100, 40), colours::White);         // incident light

    // The grating bars below the axis are twice as long as those above.
    auto runLength = [&](double y0, int direction) {
        // Counts black pixels down the column at x 200 from 2 rows past the start on the bar, in
        // the given direction.
        const QPoint p = step.scale.toPixel(200, y0);
        int n = 0;
        for (int row = p.y() + direction * 2; step.image.rect().contains(p.x(), row)
             && fromQRgb(step.image.pixel(p.x(), row)) == colours::Black; row += direction)
            ++n;
        // The 2 skipped rows are added back.
        return n + 2;
    };
    // The drawing is 400 units tall (y from -200 to 200), so this converts pixels to units.
    const double unitsPerPixel = 400.0 / step.scale.height();
    const int below = runLength(100, 1);
    const int above = runLength(-100, -1);
    // Bars below the axis are λ/100 units long and those above λ/200, each with 1.5 pixels of pen
    // added, within 2.5 pixels: at 759 nm, 7.59 and 3.80 units.
    QVERIFY2(std::abs(below * unitsPerPixel - (lambda / 100.0 + 1.5 * unitsPerPixel)) < 2.5 * unitsPerPixel,
             qPrintable(QStringLiteral("below %1 px").arg(below)));
    QVERIFY2(std::abs(above * unitsPerPixel - (lambda / 200.0 + 1.5 * unitsPerPixel)) < 2.5 * unitsPerPixel,
             qPrintable(QStringLiteral("above %1 px").arg(above)));
    QVERIFY(below > above);
}

void TestResearchWindow::pauseKeepsVisitedWavelengths()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    FIND_CONTROL(command5, QPushButton, w, "Command5");
    scroll->setValue(759);
    Snapshot paused, resumed;
    ColorRef red = -2, violet = -2;
    // Wait 1 pauses at 759 nm, wait 2 moves to 381 nm, wait 3 captures and resumes, wait 5
    // captures again and wait 6 ends the demonstration.
    script(*m_platform, w, {
        {1, [&] { red = w->state().waveColour; command5->click(); }},        // "Стоп"
        {2, [&] { scroll->setValue(381); }},
        {3, [&] { violet = w->state().waveColour; paused = snap(w); command5->click(); }},   // "Пуск"
        {5, [&] { resumed = snap(w); }},
        {6, [&] { click(w, "Command1"); }},
    });
    click(w, "Command2");
    QCOMPARE(command5->text(), QStringLiteral("Стоп"));
    // While stopped, the rays and bars of 759 nm stay beside those of 381 nm.
    QVERIFY(paused.showsNear(750, -190.5, red));
    QVERIFY(paused.showsNear(750, 190.5, red));
    QVERIFY(paused.showsNear(750, -95.6, violet));
    // x 600 is midway between the lens at 500 and the screen at 700, so the red ray there is
    // midway between its lens height -(20 + 759/4.15) and its meeting height -190.5.
    QVERIFY(paused.showsNear(600, -(20 + 759 / 4.15 + 190.5) / 2, red));
    // After "Пуск" only the current wavelength is erased and redrawn: 759 nm stays.
    QVERIFY(resumed.showsNear(750, -190.5, red));
    QVERIFY(resumed.showsNear(750, -95.6, violet));
}

void TestResearchWindow::spectrumBoxKeepsBars()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    FIND_CONTROL(check1, QCheckBox, w, "Check1");
    scroll->setValue(759);
    Snapshot swept;
    ColorRef red = -2, yellow = -2;
    bool stripsShown = false;
    // Check1 is ticked at wait 1 while the demonstration runs, then the wavelength moves to 600
    // and to 381 at waits 2 and 3.
    script(*m_platform, w, {
        {1, [&] { red = w->state().waveColour; check1->setChecked(true); }},
        {2, [&] { scroll->setValue(600); }},
        {3, [&] { yellow = w->state().waveColour; scroll->setValue(381); }},
        {4, [&] { swept = snap(w); stripsShown = w->findChild<QWidget *>("Picture3")->isVisible() || !w->findChild<QWidget *>("Picture3")->isHidden(); }},
        {5, [&] { click(w, "Command1"); }},
    });
    click(w, "Command2");
    // Counted as shown when the strip is visible or merely not hidden, which holds even if the
    // window itself is not on screen.
    QVERIFY(stripsShown);
    // The 600 nm meeting height comes from the same formula the window uses.
    const double meet600 = research::diffractionMaximumY(600);
    // The bars of every visited wavelength stay beside the screen ...
    QVERIFY(swept.showsNear(750, -190.5, red));
    QVERIFY(swept.showsNear(750, -meet600, yellow));
    QVERIFY(swept.showsNear(750, meet600, yellow));
    // ... while their rays are erased.
    const double midRed = -(20 + 759 / 4.15 + 190.5) / 2;
    // x 600 is midway between lens and screen, where the 759 nm ray ran.
    QVERIFY(!swept.showsNear(600, midRed, red));
}

void TestResearchWindow::interferenceGeometry_data()
{
    // 650 and 651 straddle the yellow–orange colour boundary.
    QTest::addColumn<int>("lambda");
    QTest::addColumn<int>("colour");
    QTest::newRow("381 violet") << 381 << int(colours::Magenta);
    QTest::newRow("650 yellow") << 650 << int(colours::Yellow);
    QTest::newRow("651 orange") << 651 << int(colours::Orange);
    QTest::newRow("759 red") << 759 << int(colours::Red);
}

void TestResearchWindow::interferenceGeometry()
{
    QFETCH(int, lambda);
    QFETCH(int, colour);
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    scroll->setValue(lambda);
    Snapshot step;
    double wavefrontStep = 0;
    QString title;
    script(*m_platform, w, {
        {1, [&] { step = snap(w); wavefrontStep = w->state().wavefrontStep; title = w->findChild<QLabel *>("Label1")->text(); }},
        {2, [&] { click(w, "Command1"); }},
    });
    click(w, "Command3");
    QCOMPARE(title, QStringLiteral("Схема хода волн  при интерференции света"));
    // Each wavefront's radius grows by λ/200 + 25 per step; the one checked below, from the upper
    // slit at y -20 with radius 10 steps, reaches x = 200 + 10 · step.
    QVERIFY(near(wavefrontStep, lambda / 200.0 + 25));
    // Twenty steps from the slits at x 200: for 759 nm, 200 + 20 · 28.795 = 775.9 = 700 + 75.9.
    const double screenX = 700 + lambda / 10.0;
    const double fringeY = lambda / 5.0;
    // The screen where the twentieth wavefront crosses the axis, and the three fringes on it.
    QCOMPARE(step.at(screenX, 100), colours::Black);
    QCOMPARE(step.at(screenX, -100), colours::Black);
    // The screen is thinner than 5 units.
    QCOMPARE(step.at(screenX + 5, 100), colours::LightGrey);
    QVERIFY(step.showsNear(screenX + 50, 0, colour));
    QVERIFY(step.showsNear(screenX + 50, fringeY, colour));
    QVERIFY(step.showsNear(screenX + 50, -fringeY, colour));
    QCOMPARE(step.at(screenX + 50, fringeY + 10), colours::LightGrey);
    // A wavefront from the upper slit: radius 10 steps, straight towards the screen.
    QVERIFY(step.showsNear(200 + 10 * wavefrontStep, -20, ColorRef(colour)));
    // Light of the wave's colour falls on the barrier; the slits are open between λ/40 and 20.
    QCOMPARE(step.at(100, 40), ColorRef(colour));
    QCOMPARE(step.at(200, 50), colours::Black);
    // For 381 nm the slit spans 9.525 to 20 and its middle, 14.76, must be open; for 759 nm the
    // gap 20 − 18.975 = 1.03 is too narrow, so the check is skipped.
    if (20 - lambda / 40.0 > 3)   // a slit narrower than the pen is drawn closed
        QVERIFY(step.at(200, (lambda / 40.0 + 20) / 2) != colours::Black);
}

// ---------------------------------------------------------------------------------------------

void TestResearchWindow::upperStripMeasurement_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("leg");
    QTest::addColumn<int>("topLabel");
    // The order typed in Text4 picks the leg, 30 for the first order and 60 for the second, and
    // the screen's label at 150 units reads the same number.
    QTest::newRow("first order") << "1" << " 30" << 30;
    QTest::newRow("second order") << "2" << " 60" << 60;
}

void TestResearchWindow::upperStripMeasurement()
{
    QFETCH(QString, order);
    QFETCH(QString, leg);
    QFETCH(int, topLabel);
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(text4, QLineEdit, w, "Text4");
    FIND_CONTROL(label4, QLabel, w, "Label4");
    FIND_CONTROL(text2, QLineEdit, w, "Text2");
    FIND_CONTROL(picture3, DrawingSurface, w, "Picture3");
    // Set before the construction starts, so the measurement reads this order.
    text4->setText(order);
    Snapshot drawn;
    QString label4During, text2During;
    ColorRef label4Colour = -2;
    int depth = 0;
    // Wait 1 presses the upper strip at 600 nm, wait 3 captures the restarted construction and
    // wait 4 clears.
    script(*m_platform, w, {
        {1, [&] { pressStrip(w, true, 510, 600); }},
        {3, [&] { drawn = snap(w); label4During = label4->text(); text2During = text2->text();
                  label4Colour = textColourOf(label4); depth = w->runningLoops(); }},
        {4, [&] { click(w, "Command1"); }},
    });
    click(w, "Command4");
    // The click restarts the running construction in place rather than nesting a second one.
    QCOMPARE(depth, 1);
    // The colour is read back from the strip at the pressed point, the one the window picked.
    const ColorRef clicked = picture3->pixelAt(510, 600);
    QCOMPARE(w->state().upperColour, clicked);
    QVERIFY(clicked != colours::Black);
    // The wavelength and its name show while the construction runs; Y replaces them only at the
    // end.
    QCOMPARE(label4During, QStringLiteral(" 600нм жёлтый"));
    QCOMPARE(label4Colour, clicked);
    QCOMPARE(text2During, leg);
    // The rays go from the grating lines next to the axis to (700, ±149.5), then along the bar.
    QVERIFY(drawn.showsNear(700, -149.5, clicked));
    QVERIFY(drawn.showsNear(750, -149.5, clicked));
    QVERIFY(drawn.showsNear(750, 149.5, clicked));
    QVERIFY(drawn.showsNear(450, -(20 + 149.5) / 2, clicked));
    QVERIFY(drawn.showsNear(450, (20 + 149.5) / 2, clicked));
    // Y in mm once the construction has ended.
    QCOMPARE(label4->text(), QStringLiteral("Y= 120 мм"));

    // The screen's scale reads in mm of Y: its label at 150 units is 30, or 60 for the second order.
    DrawingSurface reference;
    // A reference surface of the same size, scale and font prints the expected label at (655,
    // 140); its dot is drawn in the background colour, so only the glyphs show.
    reference.resize(drawn.image.size());
    reference.setBackColour(colours::LightGrey);
    reference.setScale(0, -200, 1000, 200);
    reference.setFontSize(12);
    reference.plot(655, 140, colours::LightGrey);
    reference.printText({topLabel});
    const Snapshot expected{reference.image().copy(), reference.scale()};
    int glyphPixels = 0;
    // Every black glyph pixel of the reference in x 655–685, y 140–158 must be black in the
    // drawing too; requiring more than 10 keeps the check from passing on an empty area.
    for (int row = expected.scale.toPixel(0, 140).y(); row < expected.scale.toPixel(0, 158).y(); ++row)
        for (int col = expected.scale.toPixel(655, 0).x(); col < expected.scale.toPixel(685, 0).x(); ++col)
            if (fromQRgb(expected.image.pixel(col, row)) == colours::Black) {
                ++glyphPixels;
                QCOMPARE(fromQRgb(drawn.image.pixel(col, row)), colours::Black);
            }
    QVERIFY(glyphPixels > 10);
}

void TestResearchWindow::lowerStripMeasurement()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(label4, QLabel, w, "Label4");
    FIND_CONTROL(text2, QLineEdit, w, "Text2");
    FIND_CONTROL(picture4, DrawingSurface, w, "Picture4");
    Snapshot drawn;
    QString label4During;
    // Wait 1 presses the lower strip at 500 nm inside the construction, wait 3 captures it and
    // wait 4 clears.
    script(*m_platform, w, {
        {1, [&] { pressStrip(w, false, 510, 500); }},
        {3, [&] { drawn = snap(w); label4During = label4->text(); }},
        {4, [&] { click(w, "Command1"); }},
    });
    click(w, "Command4");
    const ColorRef clicked = picture4->pixelAt(510, 500);
    QCOMPARE(w->state().lowerColour, clicked);
    QCOMPARE(label4During, QStringLiteral(" 500нм голубой"));
    // The leg is 500 / 20 = 25.
    QCOMPARE(text2->text(), QStringLiteral(" 25"));
    // The lower strip's rays meet at ±500 / 3.96 = ±126.3.
    QVERIFY(drawn.showsNear(750, 500 / 3.96, clicked));
    QVERIFY(drawn.showsNear(750, -500 / 3.96, clicked));
    // Only the upper strip writes Y into Label4 at the end.
    QCOMPARE(label4->text(), label4During);
}

void TestResearchWindow::patternClick_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sameColour");
    // After 600 nm is picked, a press where the picked colour shows reads the wavelength;
    // elsewhere, the white central bar included, it asks for a colour.
    QTest::newRow("on the picked colour") << 750.0 << 150.0 << " .6 мкм" << true;
    QTest::newRow("on the background") << 300.0 << 120.0 << "Выберите цвет" << false;
    QTest::newRow("on the white central bar") << 750.0 << 0.0 << "Выберите цвет" << false;
}

void TestResearchWindow::patternClick()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, text);
    QFETCH(bool, sameColour);
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(label4, QLabel, w, "Label4");
    FIND_CONTROL(picture1, DrawingSurface, w, "Picture1");
    QString answer;
    ColorRef answerColour = -2, pointColour = -2;
    script(*m_platform, w, {
        {1, [&] { pressStrip(w, true, 510, 600); }},
        {3, [&] { pointColour = picture1->pixelAt(x, y); press(w, "Picture1", x, y); }},
        {5, [&] { answer = label4->text(); answerColour = textColourOf(label4); }},
        {6, [&] { click(w, "Command1"); }},
    });
    click(w, "Command4");
    QCOMPARE(answer, text);
    // Either way the answer is written in the colour found under the press, read before it.
    QCOMPARE(answerColour, pointColour);
    // Only the point on the picked colour matches upperColour.
    QCOMPARE(pointColour == w->state().upperColour, sameColour);
}

// The period d is typed by the pupil: a decimal comma (the Russian keypad's) counts as the point.
void TestResearchWindow::typedPeriodTakesAComma_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("period");
    QTest::newRow("0,01") << "0,01" << 0.01;
    QTest::newRow("0.01") << "0.01" << 0.01;
    QTest::newRow("0,0067") << "0,0067" << 0.0067;
    // A leading comma without a zero reads as 0.02.
    QTest::newRow(",02") << ",02" << 0.02;
}

void TestResearchWindow::typedPeriodTakesAComma()
{
    QFETCH(QString, typed);
    QFETCH(double, period);
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(text1, QLineEdit, w, "Text1");
    click(w, "Command1");
    text1->setText(typed);
    readGratingPeriod(*m_platform, w);
    QCOMPARE(w->state().gratingPeriod, period);
}

void TestResearchWindow::spectrumFan()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(picture1, DrawingSurface, w, "Picture1");
    FIND_CONTROL(picture3, DrawingSurface, w, "Picture3");
    FIND_CONTROL(picture4, DrawingSurface, w, "Picture4");
    FIND_CONTROL(label1, QLabel, w, "Label1");
    click(w, "Command1");
    readGratingPeriod(*m_platform, w);
    QCOMPARE(w->state().gratingPeriod, 0.01);
    // Something drawn before stays: the fan does not clear the picture.
    picture1->setPenWidth(1);
    // A red dot drawn before the fan; it must survive it.
    picture1->plot(100, -150, colours::Red);
    // The fan is drawn at once, with no loop, so a snapshot right after the click holds it.
    click(w, "Command6");
    const Snapshot fan = snap(w);
    QCOMPARE(fan.at(100, -150), colours::Red);
    QVERIFY(!picture3->isHidden() && !picture4->isHidden());
    QVERIFY(w->state().spectrumShown);
    QVERIFY(!w->state().demoRunning);
    QCOMPARE(w->state().rayTarget, 5.0);
    // Here the period is written in the locale's form, 0,01, unlike the construction's instruction
    // that writes .01.
    QVERIFY(label1->text().startsWith(QStringLiteral("Выберите мышкой цвет в спектре 1-го порядка. Период решётки равен 0,01 мм.")));
    // The fan reaches the screen from ±93.1 (758 nm) to ±188.6 (380 nm), in the strips' colours.
    for (double yEnd : {100.0, 140.0, 180.0}) {
        // At x 795, near the bar's end, heights 100, 140 and 180 on both sides lie inside the fan
        // and take a spectral colour, while 60 lies inside 93.1 and shows the background.
        const ColorRef above = fan.at(795, -yEnd);
        const ColorRef below = fan.at(795, yEnd);
        QVERIFY2(above != colours::LightGrey && above != colours::Black, qPrintable(QString::number(yEnd)));
        QVERIFY2(below != colours::LightGrey && below != colours::Black, qPrintable(QString::number(yEnd)));
    }
    QCOMPARE(fan.at(795, -60), colours::LightGrey);
    QVERIFY(fan.showsNear(750, 0, colours::White));
    // The screen's labels are placed with a grey dot.
    QCOMPARE(fan.at(655, -10), colours::Grey);
    // A click on the pattern right after the fan counts as a measurement of any colour.
    Snapshot unused;
    QString answer;
    // The press below starts a loop whose first wait reads the answer and whose second clears.
    script(*m_platform, w, {
        {1, [&] { answer = w->findChild<QLabel *>("Label4")->text(); }},
        {2, [&] { click(w, "Command1"); }},
    });
    press(w, "Picture1", 795, 150);
    // 150 units at d = 0.01 mm read as 600 nm, as in measurementFormulas.
    QCOMPARE(answer, QStringLiteral(" .6 мкм"));
}

void TestResearchWindow::spectrumFanScales()
{
    ResearchWindow *w = researchWindow();
    FIND_CONTROL(picture3, DrawingSurface, w, "Picture3");
    FIND_CONTROL(picture4, DrawingSurface, w, "Picture4");
    // After a lower-strip click the strips keep their scales; the sweep starts at 380.
    // (a lower-strip construction, ended at its first wait, leaves pickedLower set)
    script(*m_platform, w, {{1, [&] { click(w, "Command1"); }}});
    pressStrip(w, false, 510, 500);
    QVERIFY(w->state().pickedLower);
    // Scales unlike the fan's own, so keeping them can be seen.
    picture3->setScale(500, 761, 550, 381);
    picture4->setScale(500, 381, 550, 761);
    click(w, "Command6");
    QCOMPARE(picture3->scale().top(), 761.0);
    QCOMPARE(picture4->scale().top(), 381.0);
    // The sweep then runs from 380 up to 758.
    QCOMPARE(w->state().sweepFrom, 380.0);
    QCOMPARE(w->state().wavelength, 758.0);
    // Otherwise they get the fan's scales first.
    // (a new wavelength on the scroll bar clears every pick)
    FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
    // One step of the scroll bar clears every pick, so the fan sets its own scales: Picture3 from
    // 380 at the top to 758 at the bottom, Picture4 the other way round.
    scroll->setValue(scroll->value() - 1);
    QVERIFY(!w->state().pickedLower);
    click(w, "Command6");
    QCOMPARE(picture3->scale().top(), 380.0);
    QCOMPARE(picture3->scale().bottom(), 758.0);
    QCOMPARE(picture4->scale().top(), 758.0);
}

// ---------------------------------------------------------------------------------------------

void TestResearchWindow::clearingEndsLoop_data()
{
    QTest::addColumn<QString>("button");
    // One row for each button that starts a loop.
    QTest::newRow("diffraction") << "Command2";
    QTest::newRow("interference") << "Command3";
    QTest::newRow("measurement") << "Command4";
}

void TestResearchWindow::clearingEndsLoop()
{
    QFETCH(QString, button);
    ResearchWindow *w = researchWindow();
    int waitsAtClear = 0;
    // Wait 3 records the count and clears.
    script(*m_platform, w, {{3, [&] { waitsAtClear = m_platform->waitCount; click(w, "Command1"); }}});
    click(w, button.toLatin1().constData());
    QCOMPARE(w->runningLoops(), 0);
    QVERIFY(!w->state().demoRunning);
    // The count is unchanged after the clear, so no further step ran.
    QCOMPARE(m_platform->waitCount, waitsAtClear);   // no step after the clear
    // The fan button is enabled again once no demonstration runs.
    QVERIFY(w->findChild<QPushButton *>("Command6")->isEnabled());
    // What is left is exactly the empty set-up, with its labels.
    const Snapshot left = snap(w);
    // A second clear must give the very same picture, so nothing of the loop remains.
    click(w, "Command1");
    const Snapshot setUp = snap(w);
    QCOMPARE(left.image, setUp.image);
    QCOMPARE(setUp.at(200, 150), colours::Black);     // grating plane
    QCOMPARE(setUp.at(700, -150), colours::Black);    // screen
    QCOMPARE(setUp.at(750, 0), colours::Black);       // axis
}

void TestResearchWindow::nestedDemonstrationsEndTogether()
{
    ResearchWindow *w = researchWindow();
    int deepest = 0;
    QStringList order;
    // Diffraction starts interference at wait 2, which starts a measurement at wait 5 by a strip
    // press; each nested click returns only when its loop ends, and the clear at wait 8 ends all
    // three.
    script(*m_platform, w, {
        {2, [&] { click(w, "Command3"); order << QStringLiteral("interference returned"); }},
        {4, [&] { deepest = w->runningLoops(); }},
        {5, [&] { pressStrip(w, true, 510, 500); order << QStringLiteral("measurement returned"); }},
        {7, [&] { deepest = qMax(deepest, w->runningLoops()); }},
        {8, [&] { click(w, "Command1"); }},
    });
    // Returns only after the whole nesting has unwound.
    click(w, "Command2");
    order << QStringLiteral("diffraction returned");
    // Three loops were running at once.
    QCOMPARE(deepest, 3);
    QCOMPARE(order, QStringList({QStringLiteral("measurement returned"), QStringLiteral("interference returned"),
                                 QStringLiteral("diffraction returned")}));
    QCOMPARE(w->runningLoops(), 0);
    // Exactly eight waits: none of the three loops stepped again after the clear.
    QCOMPARE(m_platform->waitCount, 8);
    // The measurement picked 500 nm on the upper strip, and 500 / 5 = 100.
    QCOMPARE(w->findChild<QLabel *>("Label4")->text(), QStringLiteral("Y= 100 мм"));
}

void TestResearchWindow::resizeRestartsConstruction()
{
    ResearchWindow *w = researchWindow();
    int loopsAfterFirstResize = 0, loopsAfterSecondResize = 0;
    QPoint clearButtonAt;
    QString titleAfterSecondResize;
    // Showing the window starts the construction; wait 2 resizes it, wait 10 checks it, wait 11
    // starts diffraction on top, wait 13 resizes again and wait 21 clears.
    script(*m_platform, w, {
        {2, [&] { w->setFixedSize(1100, 600); }},   // fixed for the pupil, tried all the same
        {10, [&] { loopsAfterFirstResize = w->runningLoops(); clearButtonAt = w->findChild<QWidget *>("Command1")->pos(); }},
        {11, [&] { click(w, "Command2"); }},
        {13, [&] { w->setFixedSize(1000, 580); }},
        {20, [&] { loopsAfterSecondResize = w->runningLoops(); titleAfterSecondResize = w->findChild<QLabel *>("Label1")->text(); }},
        {21, [&] { click(w, "Command1"); }},
    });
    w->show();
    QTRY_VERIFY(m_platform->waitCount >= 21);
    QTRY_COMPARE(w->runningLoops(), 0);
    // A resize while the construction runs starts it afresh in place; its controls follow the edges.
    QCOMPARE(loopsAfterFirstResize, 1);
    // The clear button keeps its distance from the right and bottom edges: 993 − 860 = 133 and 569
    // − 516 = 53, so at 1100 × 600 it sits at (967, 547).
    QCOMPARE(clearButtonAt, QPoint(1100 - 133, 600 - 53));
    // A resize during a demonstration restarts the construction below it in place, which ends
    // the demonstration and takes the picture: one loop, never a deeper nesting.
    QCOMPARE(loopsAfterSecondResize, 1);
    // The label shows the construction's instruction again, not the diffraction title.
    QVERIFY(titleAfterSecondResize.startsWith(QStringLiteral("Выберите мышкой цвет")));
}

void TestResearchWindow::loopGoesOnInHiddenWindow()
{
    WindowRegistry::get().show(QStringLiteral("Form3"));
    ResearchWindow *w = researchWindow();
    bool hiddenWhileRunning = false, menuShown = false;
    // A background click at wait 2 hides the window and shows the menu; wait 6 checks that the
    // loop still runs while hidden.
    script(*m_platform, w, {
        {2, [&] { emit w->backgroundClicked(); }},
        {6, [&] { hiddenWhileRunning = !w->isVisible() && w->runningLoops() >= 1;
                  menuShown = window(QStringLiteral("Form3"))->isVisible(); }},
        {7, [&] { click(w, "Command1"); }},
    });
    w->show();
    click(w, "Command2");
    QVERIFY(hiddenWhileRunning);
    QVERIFY(menuShown);
    QCOMPARE(w->runningLoops(), 0);
}

void TestResearchWindow::quitEndsRunningLoops()
{
    ResearchWindow *w = researchWindow();
    // Interference starts, a measurement nests inside it at wait 2, and quitting at wait 4 ends
    // both.
    script(*m_platform, w, {
        {2, [&] { click(w, "Command4"); }},
        {4, [&] { WindowRegistry::get().quit(); }},
    });
    click(w, "Command3");
    QVERIFY(Platform::quitting());
    QCOMPARE(w->runningLoops(), 0);
    // No wait followed the quit.
    QCOMPARE(m_platform->waitCount, 4);
}

void TestResearchWindow::quitEndsRealWaits()
{
    ResearchWindow *w = researchWindow();
    // Real waits instead of instant ones, with no scripted handler; the two timers fire during the
    // measurement's waits.
    m_platform->instantWaits = false;
    m_platform->onWait = nullptr;
    QTimer::singleShot(50, [] { WindowRegistry::get().quit(); });
    // With w as context the call is dropped if the window is gone; at 20 ms a diffraction starts
    // nested inside the measurement, and at 50 ms the program quits.
    QTimer::singleShot(20, w, [w] { click(w, "Command2"); });   // nested inside the measurement
    click(w, "Command4");
    QVERIFY(Platform::quitting());
    QCOMPARE(w->runningLoops(), 0);
    // At least two real waits ran before the quit.
    QVERIFY(m_platform->waitCount >= 2);
}

void TestResearchWindow::navigation_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("command8");
    // For each control, the windows that must be shown and hidden afterwards and Command8's
    // expected caption; only the help button turns it back to "Помощь".
    QTest::newRow("lab 6") << "Command9" << QStringList{"Form9"} << QStringList{"Form1", "Form3"} << "Калькулятор";
    QTest::newRow("lab 7") << "Command10" << QStringList{"Form5", "Form3"} << QStringList{"Form1"} << "Калькулятор";
    QTest::newRow("lab 4") << "Command11" << QStringList{"Form10", "Form3"} << QStringList{"Form1"} << "Калькулятор";
    QTest::newRow("help") << "Command7" << QStringList{"Form1", "Form2"} << QStringList{} << "Помощь";
    QTest::newRow("instruction") << "Command12" << QStringList{"Form1", "Form2"} << QStringList{} << "Калькулятор";
    QTest::newRow("instruction label") << "Label10" << QStringList{"Form1", "Form2"} << QStringList{} << "Калькулятор";
    QTest::newRow("calculator") << "Command8" << QStringList{"Form1", "Form6"} << QStringList{} << "Калькулятор";
    QTest::newRow("about") << "Image1" << QStringList{"Form1", "Form11"} << QStringList{} << "Калькулятор";
    QTest::newRow("background") << "background" << QStringList{"Form3"} << QStringList{"Form1", "Form5"} << "Калькулятор";
}

void TestResearchWindow::navigation()
{
    QFETCH(QString, control);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QString, command8);
    auto &registry = WindowRegistry::get();
    ResearchWindow *w = researchWindow();
    // Form3 and Form5 are shown first so the rows can check whether they stay or get hidden.
    registry.show(QStringLiteral("Form3"));
    registry.show(QStringLiteral("Form5"));
    registry.show(QStringLiteral("Form1"));
    // End the construction that the first display starts.
    script(*m_platform, w, {{1, [&] { click(w, "Command1"); }}});
    // The opening construction is ended at its first wait, so the clicks below meet an idle
    // window.
    QTRY_VERIFY(m_platform->waitCount >= 1);
    QTRY_COMPARE(w->runningLoops(), 0);
    // A caption other than the default, so a control that resets it shows.
    w->findChild<QPushButton *>("Command8")->setText(QStringLiteral("Калькулятор"));
    if (control == QLatin1String("background")) {
        // A point on the window's background rather than on a control.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(400, 560));
    } else {
        QWidget *c = w->findChild<QWidget *>(control);
        QVERIFY(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    }
    for (const QString &name : shown)
        QVERIFY2(registry.instance(name)->isVisible(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!registry.instance(name)->isVisible(), qPrintable(name));
    QCOMPARE(w->findChild<QPushButton *>("Command8")->text(), command8);
}

QTEST_MAIN(TestResearchWindow)
#include "tst_researchwindow.moc"
