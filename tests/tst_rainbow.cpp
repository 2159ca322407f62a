// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rainbow window: the words written one a tick with their coloured initials and bars, read
// back pixel by pixel; the eighth tick's wipe and the next cycle; switching sentences; "Очистка";
// and the timer that goes on while the window is hidden or a loop runs in another window.

#include "testsupport.h"

#include "drawing/drawingsurface.h"
#include "drawing/fonts.h"
#include "model/rainbowmnemonics.h"
#include "rainbow/rainbowwindow.h"
#include "spectra/spectrawindow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>

using namespace lucheved;
using namespace lucheved::test;

namespace {

constexpr ColorRef kOrange = 8438015;
constexpr ColorRef kLightBlue = 16776960;
constexpr ColorRef kViolet = 16711935;
const ColorRef kColours[8] = {0, colours::Red, kOrange, colours::Yellow, colours::Green, kLightBlue, colours::Blue, kViolet};

// The pixels of a rectangle (both corners included) by colour.
QMap<ColorRef, int> coloursIn(const DrawingSurface &s, const QRect &r)
{
    QMap<ColorRef, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[s.pixelAtPixel(x, y)];
    return count;
}

int textWidth(const QString &text)
{
    return QFontMetrics(drawingFont(14)).horizontalAdvance(text);
}
int textHeight()
{
    return QFontMetrics(drawingFont(14)).height();
}

} // namespace

class TstRainbow : public QObject
{
    Q_OBJECT

    RainbowWindow *rainbow = nullptr;
    DrawingSurface *surface = nullptr;
    QTimer *timer = nullptr;
    ColorRef background = 0;

    void click(const char *name) { rainbow->findChild<QPushButton *>(QString::fromLatin1(name))->click(); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            rainbow->timer1Timer();
    }
    // Where the word of step s stands: its initial, then the rest.
    QRect initialBox(int s, bool second)
    {
        const QPoint at = rainbow::wordPosition(s);
        return QRect(at.x(), at.y(), textWidth(rainbow::word(s, second).first), textHeight());
    }
    QRect restBox(int s, bool second)
    {
        const QRect initial = initialBox(s, second);
        return QRect(initial.right() + 1, initial.top(), textWidth(rainbow::word(s, second).rest) + 1, textHeight());
    }
    // Every pixel of the surface is the background, apart from the listed rectangles.
    bool backgroundOutside(const QList<QRect> &except)
    {
        const QImage &img = surface->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                bool skipped = false;
                for (const QRect &r : except)
                    skipped = skipped || r.contains(x, y);
                if (!skipped && fromQRgb(img.pixel(x, y)) != background) {
                    qWarning("pixel (%d, %d) is %d", x, y, fromQRgb(img.pixel(x, y)));
                    return false;
                }
            }
        return true;
    }
    // Step s's word: its initial in the colour, the rest in black, each in its own place.
    void verifyWord(int s, bool second)
    {
        // Rows are 20 pixels apart and a line of text is a little taller: the descenders of the
        // word above may reach the top rows of this one's box. The capital stands below them.
        const QRect capital = initialBox(s, second).adjusted(0, 3, 0, 0);
        const QMap<ColorRef, int> initial = coloursIn(*surface, capital);
        QVERIFY2(initial.value(kColours[s]) > 10, qPrintable(QStringLiteral("initial of step %1").arg(s)));
        QCOMPARE(initial.value(colours::Black), 0);
        const QMap<ColorRef, int> rest = coloursIn(*surface, restBox(s, second));
        QVERIFY2(rest.value(colours::Black) > 10, qPrintable(QStringLiteral("rest of step %1").arg(s)));
        QCOMPARE(rest.value(kColours[s]), 0);
        QCOMPARE(rest.size(), 2);   // black on the background, nothing else
    }
    void verifyBar(int s, int fromX = 200)
    {
        const QRect bar(QPoint(fromX, 20 * s + 5), QPoint(400, 20 * s + 25));
        // The bar below overlaps by one row: its own colour fills all but possibly the last row.
        const QRect own = s < 7 ? bar.adjusted(0, 0, 0, -1) : bar;
        QCOMPARE(coloursIn(*surface, own), (QMap<ColorRef, int>{{kColours[s], own.width() * own.height()}}));
        QCOMPARE(surface->pixelAtPixel(401, 20 * s + 15), background);
    }

private slots:
    void init()
    {
        freshProgram();
        startApplication();
        window(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command8"))->click();
        rainbow = WindowRegistry::get().instanceAs<RainbowWindow>(QStringLiteral("Form12"));
        QVERIFY(rainbow);
        surface = rainbow->findChild<DrawingSurface *>();
        timer = rainbow->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(surface);
        QVERIFY(timer);
        background = surface->backColour();
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void sentencesAndColoursOfTheModel()
    {
        QCOMPARE(rainbow::sentence(false), QStringLiteral("Каждый Охотник Желает Знать Где Сидит Фазан"));
        QCOMPARE(rainbow::sentence(true), QStringLiteral("Как Однажды Жак Звонарь Головой Сломал Фонарь"));
        for (int s = 1; s <= 7; ++s) {
            QCOMPARE(rainbow::step(s).colour, kColours[s]);
            QCOMPARE(rainbow::word(s, false).first, rainbow::word(s, true).first);
        }
        QCOMPARE(rainbow::barRect(1), QRect(QPoint(200, 25), QPoint(400, 45)));
        QCOMPARE(rainbow::barRect(7).bottom(), 165);
        QCOMPARE(rainbow::wipeRect(), QRect(QPoint(100, 5), QPoint(300, 165)));
    }

    void opensBesideTheMenuIdle()
    {
        QVERIFY(rainbow->isVisible());
        QVERIFY(window(QStringLiteral("Form3"))->isVisible());
        QCOMPARE(rainbow->windowTitle(), QStringLiteral("Радуга — Лучевед"));
        QCOMPARE(rainbow->size(), QSize(455, 457));
        QCOMPARE(surface->geometry(), QRect(0, 0, 455, 457));
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // The workspace grey of the program's style, all over the client area.
        QCOMPARE(background, colorRef(159, 159, 159));
        QVERIFY(backgroundOutside({}));
        const QImage shown = rainbow->grab().toImage();
        QCOMPARE(fromQRgb(shown.pixel(20, 20)), background);
        const char *names[] = {"Command1", "Command3", "Command2"};
        const char *captions[] = {"Радуга1", "Радуга2", "Очистка"};
        const QRect places[] = {{144, 312, 145, 33}, {144, 360, 145, 33}, {144, 408, 145, 33}};
        for (int i = 0; i < 3; ++i) {
            auto *button = rainbow->findChild<QPushButton *>(QString::fromLatin1(names[i]));
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(captions[i]));
            QCOMPARE(button->geometry(), places[i]);
        }
    }

    void firstTickWritesTheRedK()
    {
        click("Command1");
        QVERIFY(timer->isActive());
        ticks(1);
        verifyWord(1, false);
        // "аждый" is wider than "ак": the black reaches past where "Как" would end.
        const int restEnd = 100 + textWidth(QStringLiteral("Каждый"));
        QVERIFY(coloursIn(*surface, QRect(QPoint(100 + textWidth(QStringLiteral("Как")) + 1, 20), QPoint(restEnd, 20 + textHeight()))).value(colours::Black) > 0);
        QCOMPARE(surface->pixelAtPixel(200, 25), colours::Red);
        QCOMPARE(surface->pixelAtPixel(400, 45), colours::Red);
        verifyBar(1);
        QVERIFY(backgroundOutside({initialBox(1, false), restBox(1, false), rainbow::barRect(1)}));
        // The first initial is shown on screen as drawn.
        const QImage shown = rainbow->grab().toImage();
        QCOMPARE(fromQRgb(shown.pixel(300, 35)), colours::Red);
    }

    void eachTickDrawsItsOwnWordAndBar_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("Радуга1") << false;
        QTest::newRow("Радуга2") << true;
    }
    void eachTickDrawsItsOwnWordAndBar()
    {
        QFETCH(bool, second);
        click(second ? "Command3" : "Command1");
        for (int s = 1; s <= 7; ++s) {
            const QImage before = surface->image().copy();
            ticks(1);
            const QImage after = surface->image();
            // Only this step's word and bar changed.
            const QRect word = initialBox(s, second).united(restBox(s, second));
            const QRect bar = rainbow::barRect(s);
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (before.pixel(x, y) != after.pixel(x, y) && !word.contains(x, y) && !bar.contains(x, y))
                        QFAIL(qPrintable(QStringLiteral("step %1 changed (%2, %3)").arg(s).arg(x).arg(y)));
            verifyWord(s, second);
        }
        // After seven ticks: seven words and one block of bars from y 25 to 165.
        for (int s = 1; s <= 7; ++s) {
            verifyWord(s, second);
            verifyBar(s);
        }
        QCOMPARE(surface->pixelAtPixel(300, 24), background);
        QCOMPARE(surface->pixelAtPixel(300, 166), background);
    }

    void eighthTickWipesAndTheNinthStartsAgain()
    {
        click("Command1");
        ticks(8);
        const QRect wipe(QPoint(100, 5), QPoint(300, 165));
        QCOMPARE(coloursIn(*surface, wipe), (QMap<ColorRef, int>{{background, wipe.width() * wipe.height()}}));
        // The right halves of the bars stay.
        for (int s = 1; s <= 7; ++s)
            verifyBar(s, 301);
        QVERIFY(backgroundOutside({QRect(QPoint(301, 25), QPoint(400, 165))}));
        QVERIFY(timer->isActive());

        ticks(1);
        verifyWord(1, false);
        verifyBar(1);
        // The second row still shows only the old right half.
        QCOMPARE(surface->pixelAtPixel(250, 55), background);
        QCOMPARE(surface->pixelAtPixel(350, 55), kOrange);
    }

    void switchingSentencesWhileRunning()
    {
        click("Command1");
        ticks(3);
        click("Command3");
        QVERIFY(timer->isActive());
        QVERIFY(backgroundOutside({}));   // cleared, the bars too
        ticks(1);
        verifyWord(1, true);
        // "Как" ends where "Каждый" would go on.
        const QRect beyond(QPoint(100 + textWidth(QStringLiteral("Как")) + 2, 20), QPoint(100 + textWidth(QStringLiteral("Каждый")), 20 + textHeight() - 1));
        QCOMPARE(coloursIn(*surface, beyond).value(colours::Black), 0);
        QVERIFY(backgroundOutside({initialBox(1, true), restBox(1, true), rainbow::barRect(1)}));
    }

    void clearStopsAndWipesTheBars()
    {
        click("Command1");
        ticks(5);
        click("Command2");
        QVERIFY(!timer->isActive());
        QVERIFY(backgroundOutside({}));
        click("Command1");
        ticks(1);
        verifyWord(1, false);
        verifyBar(1);
        QVERIFY(backgroundOutside({initialBox(1, false), restBox(1, false), rainbow::barRect(1)}));
    }

    // The background click hides the window; the timer goes on, and so does the drawing.
    void timerGoesOnWhileHidden()
    {
        click("Command1");
        ticks(2);
        QTest::mouseClick(rainbow, Qt::LeftButton, {}, QPoint(440, 440));
        QVERIFY(!rainbow->isVisible());
        QVERIFY(window(QStringLiteral("Form3"))->isVisible());
        QVERIFY(timer->isActive());
        ticks(1);
        WindowRegistry::get().show(QStringLiteral("Form12"));
        verifyWord(3, false);
        verifyBar(3);
        ticks(1);
        verifyWord(4, false);
    }

    // Timer1 ticks inside the waits of the spectra window's running cycle.
    void timerTicksWhileALoopRunsElsewhere()
    {
        auto &platform = static_cast<ScriptedPlatform &>(Platform::current());
        click("Command1");
        timer->setInterval(0);   // due at every pass of the event loop: no real second passes
        window(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
        auto *spectra = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        spectra->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        bool tickedInsideTheLoop = false;
        platform.onWait = [&](int) {
            if (surface->pixelAtPixel(300, 35) == colours::Red)
                tickedInsideTheLoop = true;
            if (tickedInsideTheLoop || platform.waitCount > 200)
                spectra->findChild<QPushButton *>(QStringLiteral("Command3"))->click();   // "Стоп"
        };
        spectra->findChild<QPushButton *>(QStringLiteral("Command3"))->click();           // "Пуск"
        platform.onWait = nullptr;
        QVERIFY(tickedInsideTheLoop);
        QVERIFY(!spectra->state().running);
    }

    // A window made larger keeps its words and bars in place and shows the grey in the new room.
    void enlargedWindowKeepsTheDrawing()
    {
        click("Command1");
        ticks(3);
        rainbow->setFixedSize(600, 520);   // its own size is fixed; tried at another all the same
        QCOMPARE(surface->geometry(), QRect(0, 0, 600, 520));
        verifyWord(2, false);
        verifyBar(3);
        QCOMPARE(surface->pixelAtPixel(590, 510), background);
        ticks(1);
        verifyWord(4, false);
        verifyBar(4);
    }

    // Once the program quits, a tick that was already due draws nothing and stops the timer.
    void tickAfterQuittingStopsTheTimer()
    {
        click("Command1");
        window(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command1"))->click();   // "Выход"
        QVERIFY(Platform::quitting());
        ticks(1);
        QVERIFY(!timer->isActive());
        QVERIFY(backgroundOutside({}));
    }
};

QTEST_MAIN(TstRainbow)
#include "tst_rainbow.moc"
