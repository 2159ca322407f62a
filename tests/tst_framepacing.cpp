// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A running loop has its picture sent to the screen at most once per display frame, whatever its
// step's wait, while every step is still drawn and the last one reaches the screen; a single
// drawing after a quiet moment is shown at once.

#include "testsupport.h"

#include "drawing/drawingsurface.h"
#include "drawing/framepacer.h"
#include "services/animationdriver.h"
#include "services/platform.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include <cmath>
#include <memory>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// A surface that counts its repaints and notes what they covered.
class WatchedSurface : public DrawingSurface
{
public:
    int paints = 0;
    QRegion repainted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        repainted += event->region();
        DrawingSurface::paintEvent(event);
    }
};

void showSettled(WatchedSurface &s)
{
    s.resize(400, 200);
    s.setScale(0, 0, 400, 200);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTRY_VERIFY(s.paints > 0);
    QTest::qWait(50);
    s.paints = 0;
    s.repainted = QRegion();
}

// The dot of step k: it walks along the surface, so every step changes the picture.
QPointF dotOf(int k)
{
    return QPointF(10 + (k * 7) % 380, 20 + (k * 3) % 160);
}

// A loop of `steps` steps `waitMs` apart, each drawing the next dot on the surface.
AnimationDriver::Steps walkingDot(WatchedSurface &s, int &drawn, int steps, int waitMs)
{
    AnimationDriver::Steps loop;
    loop.running = [&drawn, steps] { return drawn < steps; };
    loop.draw = [&s, &drawn] {
        const QPointF p = dotOf(drawn++);
        s.plot(p.x(), p.y(), colours::Red);
    };
    loop.delayMs = [waitMs] { return waitMs; };
    return loop;
}

} // namespace

class TstFramePacing : public QObject
{
    Q_OBJECT
private slots:
    void loopIsShownOncePerFrame_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<int>("steps");
        QTest::newRow("prism's fastest, 6 ms") << 6 << 120;
        QTest::newRow("research, 4 ms") << 4 << 150;
        QTest::newRow("no wait at all") << 0 << 300;
        QTest::newRow("slower than a frame, 25 ms") << 25 << 30;
    }

    void loopIsShownOncePerFrame()
    {
        QFETCH(int, waitMs);
        QFETCH(int, steps);
        auto &platform = freshProgram();
        platform.instantWaits = false;
        WatchedSurface s;
        showSettled(s);
        s.setPenWidth(3);

        int drawn = 0;
        int erased = 0;
        AnimationDriver::Steps loop = walkingDot(s, drawn, steps, waitMs);
        loop.erase = [&] {
            const QPointF p = dotOf(drawn - 1);
            s.plot(p.x(), p.y(), colours::White);
            ++erased;
        };
        QElapsedTimer wall;
        wall.start();
        QCOMPARE(AnimationDriver::get().run(&s, 1, loop), AnimationDriver::Start::Ran);
        const double frames = double(wall.nsecsElapsed()) / double(FramePacer::frameNanoseconds(&s));
        const int paintsDuringLoop = s.paints;

        // Every step is drawn and erased at its own pace, the last one stays.
        QCOMPARE(drawn, steps);
        QCOMPARE(erased, steps - 1);
        // At most one repaint per frame the loop lasted (one more for the frame under way).
        QVERIFY2(paintsDuringLoop <= int(std::ceil(frames)) + 1,
                 qPrintable(QStringLiteral("%1 repaints in %2 frames").arg(paintsDuringLoop).arg(frames)));
        // The last step reaches the screen, and what the screen has is what was drawn.
        const QPoint last = dotOf(steps - 1).toPoint();
        QTRY_VERIFY(s.repainted.contains(last));
        QCOMPARE(s.pixelAt(last.x(), last.y()), colours::Red);
        // On a scaled screen the shot has the device's pixels: the middle of the design pixel's.
        const QImage shot = s.grab().toImage();
        const qreal r = shot.devicePixelRatio();
        QCOMPARE(shot.pixel(QPoint(int((last.x() + 0.5) * r), int((last.y() + 0.5) * r))), QColor(Qt::red).rgb());
    }

    // A drawing after a quiet moment (a click's) goes to the screen in the next round of events,
    // without waiting for a frame.
    void singleDrawingIsShownAtOnce()
    {
        freshProgram();
        WatchedSurface s;
        showSettled(s);
        s.setPenWidth(3);
        s.plot(100, 100, colours::Blue);
        for (int i = 0; i < 3 && !s.repainted.contains(QPoint(100, 100)); ++i)
            QCoreApplication::processEvents();
        QVERIFY(s.repainted.contains(QPoint(100, 100)));
    }

    // Several surfaces drawn within one frame are all shown with the next one; a surface that is
    // gone before its frame is passed over.
    void surfacesShareTheFrame()
    {
        freshProgram();
        WatchedSurface a;
        WatchedSurface b;
        auto gone = std::make_unique<WatchedSurface>();
        showSettled(a);
        showSettled(b);
        showSettled(*gone);
        a.plot(50, 50, colours::Green);
        b.plot(60, 60, colours::Green);
        gone->plot(70, 70, colours::Green);
        a.plot(150, 150, colours::Green);
        gone.reset();
        QTRY_VERIFY(a.repainted.contains(QPoint(50, 50)));
        QTRY_VERIFY(a.repainted.contains(QPoint(150, 150)));
        QTRY_VERIFY(b.repainted.contains(QPoint(60, 60)));
    }

    // With the program's own waits, a loop stepping faster than the frames wakes the processor
    // once a frame: its wait ends where the frame starts, and the picture of the steps drawn
    // until then goes out in that same wake, not at a wake of its own.
    void loopAndPictureShareTheWake_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::newRow("prism's fastest, 6 ms") << 6;
        QTest::newRow("research, 4 ms") << 4;
    }

    void loopAndPictureShareTheWake()
    {
        QFETCH(int, waitMs);
        freshProgram();
        Platform::install(std::make_unique<SystemPlatform>());
        WatchedSurface s;
        showSettled(s);
        s.setPenWidth(3);

        int sleeps = 0;
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        const auto counting = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++sleeps; });
        const int steps = 40 * 17 / waitMs;   // some forty frames
        int drawn = 0;
        const AnimationDriver::Steps loop = walkingDot(s, drawn, steps, waitMs);
        const qint64 sentBefore = FramePacer::framesSent();
        QElapsedTimer wall;
        wall.start();
        QCOMPARE(AnimationDriver::get().run(&s, 1, loop), AnimationDriver::Start::Ran);
        const double frames = double(wall.nsecsElapsed()) / double(FramePacer::frameNanoseconds(&s));
        QObject::disconnect(counting);
        const qint64 sent = FramePacer::framesSent() - sentBefore;

        QCOMPARE(drawn, steps);
        // A picture in most frames, and one wake a frame. The event loop gets ready to sleep
        // twice in a frame's wait: on entering it, with the picture's events still to handle,
        // and for the sleep itself. A wake of the picture's own, apart from the step's, makes
        // that three or four (it did).
        QVERIFY2(sent >= qint64(frames / 2), qPrintable(QStringLiteral("%1 pictures in %2 frames").arg(sent).arg(frames)));
        QVERIFY2(sleeps <= int(frames * 2.5) + 3, qPrintable(QStringLiteral("%1 sleeps in %2 frames").arg(sleeps).arg(frames)));
    }
};

QTEST_MAIN(TstFramePacing)
#include "tst_framepacing.moc"
