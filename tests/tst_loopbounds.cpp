// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control that starts an animation loop, pressed thousands of times while its loop runs,
// under the real event loop and real waits: the nesting of waits stays bounded by the number of
// loop kinds, the picture ends as after a single press, and "Выход" still ends the program at once.

#include "testsupport.h"

#include "services/animationdriver.h"
#include "drawing/drawingsurface.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

QImage lastImage;

QByteArray fingerprint(const DrawingSurface *s)
{
    const QImage &image = s->image();
    lastImage = image.copy();
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()),
                                    QCryptographicHash::Md5);
}

QWidget *form(const char *name) { return WindowRegistry::get().instance(QString::fromLatin1(name)); }

void press(const char *window, const char *control)
{
    form(window)->findChild<QPushButton *>(QString::fromLatin1(control))->click();
}

void pressSurface(const char *window, const char *surface, double x, double y)
{
    auto *s = form(window)->findChild<DrawingSurface *>(QString::fromLatin1(surface));
    emit s->mouseDown(Qt::LeftButton, {}, x, y);
}

using Action = std::function<void()>;

struct Row
{
    const char *window;     // whose picture is compared
    Action open;            // brings the window up (its own loops may start)
    Action start;           // the control under test
    Action stop;            // ends every loop of the window
};

// Opens the window, presses `start` `presses` times from the event loop (inside the running
// waits), then, once a step has been drawn after the last press, takes the picture's fingerprint
// and ends the loops. Returns the fingerprint; depth gets the deepest nesting seen.
QByteArray hammer(const Row &row, int presses, int *depth, bool quitInstead = false)
{
    auto &platform = freshProgram();
    platform.instantWaits = false;
    // The same mixture for every press of "Смесь газов".
    platform.randomValues = QList<double>(presses + 100, 0.3);
    AnimationDriver::get().resetStatistics();
    startApplication();
    row.open();
    auto *picture = form(row.window)->findChild<DrawingSurface *>(QStringLiteral("Picture1"));
    int pressed = 0;
    int waitsAfterLast = 0;
    QByteArray print;
    bool finished = false;
    // Each press comes from a timer of its own: a timer does not fire again while its own handler
    // still runs (the first press's loop runs inside it).
    std::function<void()> pressNext = [&] {
        if (pressed < presses && !finished) {
            ++pressed;
            QTimer::singleShot(0, pressNext);
            row.start();
        }
    };
    // A wait begins just after a step has been drawn: the second one after the last press shows
    // the step of the restarted loop, drawn in full.
    platform.onWait = [&](int) {
        if (finished || pressed < presses)
            return;
        if (++waitsAfterLast == 2) {
            print = fingerprint(picture);
            finished = true;
            QTimer::singleShot(0, [&] {
                if (quitInstead)
                    press("Form3", "Command1");
                else
                    row.stop();
            });
        }
    };
    // A stalled loop inside the nested waits never returns here: the watchdog quits the program,
    // which ends every wait, and the test fails on the missing fingerprint.
    QTimer watchdogTimer;
    watchdogTimer.setSingleShot(true);
    QObject::connect(&watchdogTimer, &QTimer::timeout, [] { WindowRegistry::get().quit(); });
    watchdogTimer.start(60000);
    // The research window's construction starts from the event loop once the window is shown;
    // the presses begin after it, inside its waits.
    QTimer::singleShot(30, pressNext);
    QElapsedTimer watchdog;
    watchdog.start();
    while (!finished && watchdog.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Every loop ends (at once when quitting).
    while (AnimationDriver::get().depth() > 0 && watchdog.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    *depth = AnimationDriver::get().deepestSeen();
    platform.onWait = nullptr;
    return finished && AnimationDriver::get().depth() == 0 ? print : QByteArray();
}

} // namespace

class TestLoopBounds : public QObject
{
    Q_OBJECT

    static QMap<QString, Row> rows()
    {
        const Action openResearch = [] { press("Form3", "Command2"); };
        const Action openSpectra = [] {
            press("Form3", "Command5");
            form("Form5")->findChild<QWidget *>(QStringLiteral("Check1"))->setProperty("checked", true);
        };
        const Action clearResearch = [] { press("Form1", "Command1"); };
        const Action clearSpectra = [] { press("Form5", "Command2"); };
        return {
            {QStringLiteral("Дифракция"), {"Form1", openResearch, [] { press("Form1", "Command2"); }, clearResearch}},
            {QStringLiteral("Интерференция"), {"Form1", openResearch, [] { press("Form1", "Command3"); }, clearResearch}},
            {QStringLiteral("Исследование"), {"Form1", openResearch, [] { press("Form1", "Command4"); }, clearResearch}},
            {QStringLiteral("upper strip"), {"Form1", openResearch, [] { pressSurface("Form1", "Picture3", 510, 600); }, clearResearch}},
            {QStringLiteral("lower strip"), {"Form1", openResearch, [] { pressSurface("Form1", "Picture4", 510, 500); }, clearResearch}},
            {QStringLiteral("pattern"), {"Form1", openResearch, [] { pressSurface("Form1", "Picture1", 700, -60); }, clearResearch}},
            {QStringLiteral("Смесь газов"), {"Form5", openSpectra, [] { press("Form5", "Command1"); }, clearSpectra}},
            // "Пуск"/"Стоп" alternates: an even count ends stopped, so the loop is started once more.
            {QStringLiteral("Пуск"), {"Form5", openSpectra, [] { press("Form5", "Command3"); }, clearSpectra}},
        };
    }

private slots:
    // The windows of the last case go before the program ends (the leak checker would see them).
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void hammeredControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("deepest");
        // The research window's construction runs from its first display; a demonstration nests
        // inside it. The spectra window's exercise may run inside its cycle.
        QTest::newRow("Дифракция") << QStringLiteral("Дифракция") << 2;
        QTest::newRow("Интерференция") << QStringLiteral("Интерференция") << 2;
        QTest::newRow("Исследование") << QStringLiteral("Исследование") << 1;
        QTest::newRow("upper strip") << QStringLiteral("upper strip") << 1;
        QTest::newRow("lower strip") << QStringLiteral("lower strip") << 1;
        QTest::newRow("pattern") << QStringLiteral("pattern") << 1;
        QTest::newRow("Смесь газов") << QStringLiteral("Смесь газов") << 1;
        QTest::newRow("Пуск") << QStringLiteral("Пуск") << 1;
    }
    void hammeredControl()
    {
        QFETCH(QString, control);
        QFETCH(int, deepest);
        const Row row = rows().value(control);
        int depthOnce = 0, depthMany = 0;
        // An odd count, so that "Пуск" ends running, as after one press.
        const QByteArray once = hammer(row, 1, &depthOnce);
        const QImage lastOnce = lastImage;
        const QByteArray many = hammer(row, 2001, &depthMany);
        const QImage lastMany = lastImage;
        QVERIFY2(!once.isEmpty(), "a single press did not end");
        QVERIFY2(!many.isEmpty(), "the hammered loop did not end");
        QCOMPARE(depthOnce, deepest);
        QCOMPARE(depthMany, deepest);
        QVERIFY(depthMany <= AnimationDriver::kMaxDepth);
        if (many != once) {
            lastOnce.save(QStringLiteral("/tmp/loopbounds-once.png"));
            lastMany.save(QStringLiteral("/tmp/loopbounds-many.png"));
        }
        QCOMPARE(many.toHex(), once.toHex());
        qInfo("%s: deepest nesting %d after 2001 presses", qPrintable(control), depthMany);
    }

    // "Выход" in the middle of the hammering ends every loop at once.
    void quitWhileHammered_data() { hammeredControl_data(); }
    void quitWhileHammered()
    {
        QFETCH(QString, control);
        const Row row = rows().value(control);
        int depth = 0;
        QVERIFY(!hammer(row, 1501, &depth, true).isEmpty());
        QVERIFY(Platform::quitting());
        QCOMPARE(AnimationDriver::get().depth(), 0);
    }

    // Loops of several windows at once: a hard cap refuses what would pass it, nothing nests further.
    void depthNeverPassesTheCap()
    {
        auto &platform = freshProgram();
        platform.instantWaits = false;
        AnimationDriver::get().resetStatistics();
        startApplication();
        press("Form3", "Command2");
        press("Form1", "Command10");   // "Лаб. работа7": the spectra window
        const QList<Action> starts = {
            [] { press("Form1", "Command2"); }, [] { press("Form1", "Command3"); },
            [] { pressSurface("Form1", "Picture3", 510, 600); }, [] { press("Form5", "Command1"); },
            [] { press("Form5", "Command3"); }, [] { press("Form1", "Command4"); },
        };
        int n = 0;
        int depthBeforeQuit = 0;
        bool reached = false;
        std::function<void()> pressNext = [&] {
            if (n >= 3000) {
                reached = true;
                depthBeforeQuit = AnimationDriver::get().deepestSeen();
                press("Form3", "Command1");
                return;
            }
            QTimer::singleShot(0, pressNext);
            starts.at(n++ % starts.size())();
        };
        QTimer::singleShot(0, pressNext);
        QElapsedTimer t;
        t.start();
        while (!reached && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(reached);
        QVERIFY(Platform::quitting());
        QVERIFY2(depthBeforeQuit <= 5, qPrintable(QStringLiteral("deepest %1").arg(depthBeforeQuit)));
        qInfo("six loop starts in two windows, 3000 presses: deepest nesting %d", depthBeforeQuit);
        while (AnimationDriver::get().depth() > 0 && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCOMPARE(AnimationDriver::get().depth(), 0);
    }
};

QTEST_MAIN(TestLoopBounds)
#include "tst_loopbounds.moc"
