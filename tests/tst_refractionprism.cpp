// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The prism of lab work 4 under the program's one animation driver: its speed read from the
// scroll bar at every step, its colours from the spectrum strip, "Призма" pressed again restarting
// it in place on a fresh drawing with one loop at most, running on while hidden, and "Выход"
// ending it at once.

#include "refractiontestsupport.h"

#include "services/animationdriver.h"

#include <QScrollBar>

#include <algorithm>

using namespace lucheved;
using namespace lucheved::test;
using namespace lucheved::test::refractionlab;

class TestRefractionPrism : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;

private slots:
    void init()
    {
        platform = &freshProgram();
        AnimationDriver::get().resetStatistics();
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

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
        // "Стоп" stopped the prism and gave the button its caption back.
        QCOMPARE(button(lab, "Command2")->text(), QStringLiteral("Очистка"));
        QVERIFY(!lab->isPrismRunning());
    }

    // "Стоп" during the prism only stops it: the trials stored before and the three boxes stay,
    // the prism stays on the drawing, and the next press, now "Очистка", clears as ever.
    void stopKeepsTheTrialsAndTheBoxes()
    {
        auto *lab = openLab();
        construct(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        QCOMPARE(lab->trialTable().storedCount(), 1);
        int steps = 0;
        QString captionWhileRunning;
        platform->onWait = [&](int) {
            if (++steps == 5) {
                captionWhileRunning = button(lab, "Command2")->text();
                click(lab, "Command2");
            }
        };
        click(lab, "Command4");
        QCOMPARE(steps, 5);
        QCOMPARE(captionWhileRunning, QStringLiteral("Стоп"));
        QVERIFY(!lab->isPrismRunning());
        QCOMPARE(button(lab, "Command2")->text(), QStringLiteral("Очистка"));
        QCOMPARE(lab->trialTable().storedCount(), 1);
        QCOMPARE(box(lab, "Text1")->text(), QStringLiteral("60"));
        QCOMPARE(box(lab, "Text2")->text(), QStringLiteral("50"));
        QCOMPARE(box(lab, "Text3")->text(), QStringLiteral("34"));
        // The prism's grey drawing was not cleared to the white axes.
        QCOMPARE(picture(lab)->pixelAt(-250, 250), kGrey);

        // A second trial after the prism joins the first one.
        click(lab, "Command1");
        QCOMPARE(lab->trialTable().storedCount(), 2);
        // "Очистка" itself still clears the trials and the boxes.
        click(lab, "Command2");
        QCOMPARE(lab->trialTable().storedCount(), 0);
        QCOMPARE(box(lab, "Text1")->text(), QString());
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
};

QTEST_MAIN(TestRefractionPrism)
#include "tst_refractionprism.moc"
