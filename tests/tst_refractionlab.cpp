// Lab work 4 (Form10) as a pupil uses it: the research window's door with the sample values, the
// checks of every input with their messages, the sample construction read back from its pixels,
// trials stored to the table's end and compared in the chart, the prism under the one animation
// driver (running, restarting, stopping, quitting), the rays of a pressed point with a scripted
// random index, and a decimal comma in a Russian locale.

#include "testsupport.h"

#include "app/animationdriver.h"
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

namespace {

const QString kMissing = QStringLiteral("Введите данные");
const QString kTooLongOnEnter = QStringLiteral("Катет не может быть больше гипотенузы!");
const QString kTooLongOnStart = QStringLiteral("Катет должен быть меньше. Введите катет заново");
const QString kEnterAndStart = QStringLiteral("Введите данные в миллиметрах и нажмите 'Пуск'");
const QString kTooLarge = QStringLiteral("Слишком большое число. Введите данные в миллиметрах");
const QString kTooSmall = QStringLiteral("Слишком малое число. Введите данные в миллиметрах");
const QString kNothingToCompare = QStringLiteral("Сравнивать пока нечего: введите данные и нажмите 'Пуск'");

constexpr ColorRef kBlack = 0, kWhite = 16777215, kGrey = 14737632, kCyan = 16776960, kRed = 255, kGreen = 65280;

RefractionLabWindow *openLab()
{
    WindowRegistry::get().show(QStringLiteral("Form10"));
    return WindowRegistry::get().instanceAs<RefractionLabWindow>(QStringLiteral("Form10"));
}

QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
QString message(QWidget *w) { return w->findChild<QLabel *>(QStringLiteral("Label6"))->text(); }
QString result(QWidget *w) { return w->findChild<QPlainTextEdit *>(QStringLiteral("Text4"))->toPlainText(); }
QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); }
void click(QWidget *w, const char *name) { button(w, name)->click(); }
DrawingSurface *picture(QWidget *w, const char *name = "Picture1") { return w->findChild<DrawingSurface *>(QString::fromLatin1(name)); }

void fill(QWidget *w, const QString &r, const QString &a, const QString &b)
{
    box(w, "Text1")->setText(r);
    box(w, "Text2")->setText(a);
    box(w, "Text3")->setText(b);
}

void construct(QWidget *w, const QString &r, const QString &a, const QString &b)
{
    fill(w, r, a, b);
    click(w, "Command1");
}

void enter(QWidget *w, const char *name, const QString &text)
{
    box(w, name)->setText(text);
    QTest::keyClick(box(w, name), Qt::Key_Return);
}

// The colour at a point of the drawing or on a pixel next to it (lines are drawn in pixels, a
// point on the mathematical line may fall on its neighbour).
bool colourNear(const DrawingSurface *s, double x, double y, ColorRef colour)
{
    const QPoint p = s->scale().toPixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (s->pixelAtPixel(p.x() + dx, p.y() + dy) == colour)
                return true;
    return false;
}

bool showsInfOrNan(QWidget *w)
{
    QStringList texts{message(w), result(w)};
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        texts << e->text();
    for (const QString &t : texts)
        if (t.contains(QLatin1String("inf"), Qt::CaseInsensitive) || t.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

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
        QCOMPARE(result(lab), QStringLiteral("Text4"));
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
        QTest::newRow("lower leg too long") << "60" << "50" << "61" << kTooLongOnStart << "Text4" << "50" << "" << false;
        QTest::newRow("lower leg equal to radius") << "60" << "50" << "60" << kTooLongOnStart << "Text4" << "50" << "" << false;
        QTest::newRow("upper leg equal to radius") << "60" << "60" << "34" << kTooLongOnStart << "Text4" << "" << "34" << false;
        QTest::newRow("both too long: the lower one first") << "60" << "70" << "65" << kTooLongOnStart << "Text4" << "70" << "" << false;
        QTest::newRow("negative radius") << "-60" << "50" << "34" << kTooLongOnStart << "Text4" << "50" << "" << false;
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
        // A refused input loses nothing stored before it.
        construct(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        construct(lab, r, a, b);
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
        QTest::newRow("lower leg longer") << QStringList{"Text1=60", "Text2=50", "Text3=61"} << kTooLongOnEnter << kMissing << " 60";
        QTest::newRow("lower leg 0 gives no n") << QStringList{"Text1=60", "Text2=50", "Text3=0"} << kEnterAndStart << kMissing << " 60";
        QTest::newRow("lower leg too small") << QStringList{"Text1=60", "Text2=50", "Text3=1e-310"} << kTooSmall << kMissing << " 60";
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
        QCOMPARE(p->pixelAt(1.40, 8.5), kGreen);      // row 2
        for (double x : {0.05, 0.5, 1.40})
            QCOMPARE(p->pixelAt(x, 4.5), kWhite);     // row 1 is empty: no bars
        QVERIFY(!colourNear(p, 0, 4.5, kBlack));      // and no tick at 0
        QCOMPARE(p->pixelAt(1.40, 26.5), kGreen);     // the average row at 3 · 2 + 20
        QCOMPARE(p->pixelAt(1.55, 26.5), kRed);
        QCOMPARE(p->pixelAt(0.70, 26.5), kWhite);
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

    // --- the prism ---------------------------------------------------------------------------
    void prismRunsAtTheScrollBarsSpeed()
    {
        auto *lab = openLab();
        auto *speed = lab->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
        QCOMPARE(speed->minimum(), 2);
        QCOMPARE(speed->maximum(), 10);
        QCOMPARE(speed->value(), 2);
        speed->setValue(10);
        QList<int> delays;
        QStringList captions;
        platform->onWait = [&](int ms) {
            delays << ms;
            captions << button(lab, "Command2")->text();
            if (delays.size() == 3)
                speed->setValue(4);
            if (delays.size() == 6)
                click(lab, "Command1");
        };
        click(lab, "Command4");
        // The delay is read at every step: 30 ms at 10, 12 ms at 4 (a duration, so a wait across
        // midnight ends like any other).
        QCOMPARE(delays, (QList<int>{30, 30, 30, 12, 12, 12}));
        QCOMPARE(captions, QStringList(6, QStringLiteral("Стоп")));
        QCOMPARE(button(lab, "Command2")->text(), QStringLiteral("Очистка"));
        QVERIFY(!lab->isPrismRunning());
        QCOMPARE(AnimationDriver::get().depth(), 0);
        QCOMPARE(lab->storedRadius(), 60.0);   // "Пуск" read the sample again
        QCOMPARE(result(lab), QStringLiteral("n=  1.48"));
    }

    void prismColoursComeFromTheStrip()
    {
        auto *lab = openLab();
        DrawingSurface *p = picture(lab);
        DrawingSurface *strip = picture(lab, "Picture2");
        QList<ColorRef> colours;
        QList<int> counters;
        int strokesSeen = 0;
        bool prismSeen = false;
        platform->onWait = [&](int) {
            colours << lab->currentRayColour();
            counters << lab->prismCounter();
            const int c = lab->prismCounter();
            // The stroke right of the screen for this step, in the strip's colour at 350 - c.
            if ((c == 2 || c == 200) && colourNear(p, 221, -50 + 4.0 * c / 15, strip->pixelAt(350 - c, 5)))
                ++strokesSeen;
            if (colours.size() == 350) {
                // The prism and the screen in black, on the grey drawing.
                prismSeen = colourNear(p, 0, -100, kBlack) && colourNear(p, 196, 80, kBlack) && p->pixelAt(-250, 250) == kGrey;
                click(lab, "Command2");
            }
        };
        click(lab, "Command4");
        QCOMPARE(strokesSeen, 3);   // c = 2 twice (the colours start again), c = 200 once
        QVERIFY(prismSeen);
        QCOMPARE(counters.first(), 2);
        QCOMPARE(counters[347], 349);
        QCOMPARE(counters[348], 2);    // the colours start again
        const ColorRef first = colours.first(), last = colours[347];
        QVERIFY2(redOf(first) > 200 && blueOf(first) < 60, qPrintable(QString::number(first, 16)));   // red
        QVERIFY2(blueOf(last) > redOf(last) && greenOf(last) < 60, qPrintable(QString::number(last, 16)));   // violet
        QCOMPARE(strip->pixelAt(350 - 2, 5), first);
        // "Стоп" cleared the table and drew the axes; the caption stays "Стоп" until "Пуск".
        QCOMPARE(button(lab, "Command2")->text(), QStringLiteral("Стоп"));
        QVERIFY(!lab->isPrismRunning());
        QCOMPARE(lab->trialTable().count(), 0);
    }

    // "Призма" pressed while it runs starts again on a freshly cleared drawing; one loop at a time.
    void prismRestartsInPlace()
    {
        auto *lab = openLab();
        DrawingSurface *p = picture(lab);
        // A fresh run of three steps.
        int steps = 0;
        QImage fresh;
        platform->onWait = [&](int) {
            if (++steps == 3) {
                fresh = p->image().copy();
                click(lab, "Command2");
            }
        };
        click(lab, "Command4");

        // Fifty steps, then "Призма" five times from inside the waits, then two more steps.
        AnimationDriver::get().resetStatistics();
        steps = 0;
        int maxDepth = 0;
        QImage restarted;
        platform->onWait = [&](int) {
            ++steps;
            maxDepth = std::max(maxDepth, AnimationDriver::get().depth());
            if (steps >= 50 && steps < 55)
                click(lab, "Command4");   // the restart draws its first step at once
            if (steps == 56) {
                restarted = p->image().copy();
                click(lab, "Command2");
            }
        };
        click(lab, "Command4");
        QCOMPARE(maxDepth, 1);
        QCOMPARE(AnimationDriver::get().deepestSeen(), 1);
        QCOMPARE(AnimationDriver::get().depth(), 0);
        QCOMPARE(restarted, fresh);
    }

    void prismGoesOnWhileHidden()
    {
        auto *lab = openLab();
        int steps = 0;
        int counterAtEnd = 0;
        platform->onWait = [&](int) {
            ++steps;
            if (steps == 3)
                WindowRegistry::get().hide(QStringLiteral("Form10"));
            if (steps == 20) {
                counterAtEnd = lab->prismCounter();
                click(lab, "Command1");
            }
        };
        click(lab, "Command4");
        QCOMPARE(steps, 20);
        QCOMPARE(counterAtEnd, 21);   // every step drawn, hidden or not
        QVERIFY(!lab->isVisible());
    }

    void quittingEndsThePrismAtOnce()
    {
        auto &registry = WindowRegistry::get();
        registry.show(QStringLiteral("Form3"));
        auto *lab = openLab();
        int steps = 0;
        platform->onWait = [&](int) {
            if (++steps == 5)
                click(registry.instance(QStringLiteral("Form3")), "Command1");   // "Выход"
        };
        click(lab, "Command4");
        QCOMPARE(steps, 5);
        QVERIFY(Platform::quitting());
        QCOMPARE(AnimationDriver::get().depth(), 0);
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
