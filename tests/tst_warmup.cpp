// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warm-up the program runs while its menu waits for the first click: it ends, it leaves no
// control behind, and it changes nothing a pupil sees in any window.

#include "testsupport.h"

#include "services/platform.h"
#include "services/warmup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QTimer>

#include <thread>

#include <sys/resource.h>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// Every window but the research window, whose first showing starts its construction loop.
QStringList stillWindows()
{
    QStringList names = WindowRegistry::windowNames();
    names.removeAll(QStringLiteral("Form1"));
    return names;
}

QMap<QString, QImage> grabEveryWindow()
{
    QMap<QString, QImage> pictures;
    for (const QString &name : stillWindows())
        pictures.insert(name, WindowRegistry::get().instance(name)->grab().toImage());
    WindowRegistry::get().reset();
    return pictures;
}

// The timers the application itself owns: the warm-up's is one of them while it runs.
// Pages this thread touched for the first time so far.
long faultsOfThisThread()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

int appTimers()
{
    return int(qApp->findChildren<QTimer *>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

class TestWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // (First, before the warm-ups below leave pages of their own free in the heap.)
    // The first window's memory is faulted in on a second core while the toolkit starts, and the
    // window's images take those very pages: a screen-sized image then touches almost no new page.
    void theFirstWindowsImagesFindTheirMemoryReady()
    {
        if (std::thread::hardware_concurrency() < 2)
            QSKIP("one processor core: nothing is made ready beside the start");
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer's allocator holds freed memory back, so no block is reused at once");
#endif
        readyFirstWindowMemory(std::size_t(8) << 20);
        firstWindowMemoryReady();
        const long before = faultsOfThisThread();
        QImage image(1000, 700, QImage::Format_RGB32);   // 2.8 MB, 684 pages
        image.fill(Qt::white);
        const long faults = faultsOfThisThread() - before;
        QVERIFY2(faults < 68, qPrintable(QString::number(faults)));
        // Made ready once more after it was given back: a second call is as good as the first.
        readyFirstWindowMemory(std::size_t(8) << 20);
        firstWindowMemoryReady();
    }

    // Pixel for pixel the same before and after it: the warm-up sets fonts and colours only on its
    // own hidden controls, never on a window or the application.
    void everyWindowLooksTheSameAfterIt()
    {
        const QMap<QString, QImage> before = grabEveryWindow();
        for (int i = 0; i < warmUpPortions(); ++i)
            warmUpPortion(i);
        const QMap<QString, QImage> after = grabEveryWindow();
        QCOMPARE(after.keys(), before.keys());
        for (const QString &name : before.keys()) {
            QVERIFY2(!before[name].isNull(), qPrintable(name));
            QVERIFY2(after[name] == before[name], qPrintable(name + QStringLiteral(" changed")));
        }
    }

    // Started as the program starts it, it runs to its end from the event loop and leaves no
    // timer and no control behind; started twice, it runs once; portions out of range do nothing.
    void endsAndLeavesNothingBehind()
    {
        const int widgets = int(QApplication::allWidgets().size());
        const int timers = appTimers();
        warmUpWhenIdle();
        warmUpWhenIdle(); // a second start while the first runs adds nothing
        QCOMPARE(appTimers(), timers + 1);
        QTRY_COMPARE_WITH_TIMEOUT(appTimers(), timers, 20000);
        QCOMPARE(int(QApplication::allWidgets().size()), widgets);
        warmUpPortion(-1);
        warmUpPortion(warmUpPortions());
        QCOMPARE(int(QApplication::allWidgets().size()), widgets);
    }

    // An animation that starts during the warm-up keeps its pace: portions come a tenth of a
    // second apart while a loop waits, so in 0.3 s of 4-ms steps the warm-up is not through
    // (all at once it takes about 0.1 s), and it ends once the animation stops.
    void yieldsToARunningAnimation()
    {
        const int timers = appTimers();
        warmUpWhenIdle();
        QElapsedTimer running;
        running.start();
        int steps = 0;
        while (running.elapsed() < 300 && waitWithEventLoop(4))
            ++steps;
        QVERIFY(steps > 20);
        QCOMPARE(appTimers(), timers + 1);
        QTRY_COMPARE_WITH_TIMEOUT(appTimers(), timers, 20000);
    }
};

QTEST_MAIN(TestWarmUp)
#include "tst_warmup.moc"
