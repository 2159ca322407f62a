// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random clicks, presses, keys, typed texts, scroll-bar moves and prompt answers over
// every window that is on the screen, also from inside running animation waits. The program must
// neither crash nor hang, and no drawing may show "inf" or "nan". Run under the sanitizers in CI.

#include "testsupport.h"

#include "services/animationdriver.h"
#include "kit/controls.h"
#include "drawing/drawingsurface.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QStringList kTexts = {
    QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("-5"),
    QStringLiteral("0.01"), QStringLiteral("0,45"), QStringLiteral("abc"), QStringLiteral("1e308"),
    QStringLiteral("99999999999"), QStringLiteral(" 12abc"), QStringLiteral("-0"), QStringLiteral("привет"),
    QStringLiteral("500"), QStringLiteral("1.5"), QStringLiteral("60"), QStringLiteral("."),
};

class Monkey
{
public:
    explicit Monkey(unsigned seed) : m_rng(seed) {}

    int actions = 0;
    int budget = 0;
    int depth = 0;
    bool closeBoxes = false;

    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    QList<QWidget *> visibleWindows() const
    {
        QList<QWidget *> list;
        for (const QString &name : WindowRegistry::windowNames()) {
            if (WindowRegistry::get().isCreated(name)) {
                QWidget *w = window(name);
                if (w && w->isVisible())
                    list << w;
            }
        }
        return list;
    }

    // One random action on a random visible window.
    void act()
    {
        if (Platform::quitting())
            return;
        ++actions;
        const QList<QWidget *> windows = visibleWindows();
        if (windows.isEmpty()) {
            WindowRegistry::get().show(QStringLiteral("Form3"));
            return;
        }
        QWidget *w = windows.at(pick(int(windows.size())));
        QList<QWidget *> controls;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->isVisible() && c->isEnabled() && !c->objectName().isEmpty())
                controls << c;
        }
        // "Выход" of the menu only rarely, so the rest gets a chance.
        controls.erase(std::remove_if(controls.begin(), controls.end(),
                                      [&](QWidget *c) {
                                          return w->objectName() == QLatin1String("Form3")
                                                 && c->objectName() == QLatin1String("Command1") && pick(50) != 0;
                                      }),
                       controls.end());
        const int choice = pick(100);
        if (choice < 4 || controls.isEmpty()) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(pick(w->width()), pick(w->height())));
            return;
        }
        if (choice < 6) {
            w->resize(300 + pick(1000), 250 + pick(700));
            return;
        }
        if (choice < 8 && closeBoxes) {
            // The window frame's close box, as a pupil would press it.
            w->close();
            return;
        }
        QWidget *c = controls.at(pick(int(controls.size())));
        if (auto *bar = qobject_cast<QScrollBar *>(c)) {
            bar->setValue(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
        } else if (auto *line = qobject_cast<QLineEdit *>(c)) {
            if (pick(3) == 0)
                QTest::keyClick(line, Qt::Key_Return);
            else
                line->setText(kTexts.at(pick(int(kTexts.size()))));
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(c)) {
            if (pick(2) == 0)
                QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            else
                box->setPlainText(kTexts.at(pick(int(kTexts.size()))));
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
            button->click();
        } else if (auto *surface = qobject_cast<DrawingSurface *>(c)) {
            const Qt::MouseButton b = pick(4) == 0 ? Qt::RightButton : Qt::LeftButton;
            const QPoint p(pick(qMax(1, surface->width())), pick(qMax(1, surface->height())));
            QTest::mousePress(surface, b, {}, p);
            if (surface)
                QTest::mouseRelease(surface, b, {}, p);
        } else {
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(pick(qMax(1, c->width())), pick(qMax(1, c->height()))));
        }
    }

private:
    std::mt19937 m_rng;
};

// Fails the run when the event loop stalls: a timer of the main thread beats every 100 ms, and a
// thread of its own aborts the test program, naming the seed, when no beat came for the limit.
// (Every loop of the program waits in an event loop, so a live program always beats.)
class Watchdog
{
public:
    Watchdog(unsigned seed, std::chrono::seconds limit) : m_seed(seed), m_limit(limit)
    {
        beat();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
        m_timer.start(100);
        m_thread = std::thread([this] {
            while (!m_stop.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const auto since = std::chrono::steady_clock::now().time_since_epoch().count() - m_last.load();
                if (since > std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_limit).count()) {
                    std::fprintf(stderr, "FAIL: the event loop stalled for %lld s (seed %u)\n",
                                 static_cast<long long>(m_limit.count()), m_seed);
                    std::fflush(stderr);
                    std::abort();
                }
            }
        });
    }
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    void beat() { m_last = std::chrono::steady_clock::now().time_since_epoch().count(); }

private:
    unsigned m_seed;
    std::chrono::seconds m_limit;
    QTimer m_timer;
    std::atomic<bool> m_stop{false};
    std::atomic<std::chrono::steady_clock::rep> m_last{0};
    std::thread m_thread;
};

// No label, text box or drawing shows an infinite or undefined number.
bool showsNoInfOrNan(QString *where)
{
    for (const QString &name : WindowRegistry::windowNames()) {
        if (!WindowRegistry::get().isCreated(name))
            continue;
        QWidget *w = window(name);
        QStringList texts;
        for (auto *l : w->findChildren<QLabel *>())
            texts << l->text();
        for (auto *e : w->findChildren<QLineEdit *>())
            texts << e->text();
        for (auto *e : w->findChildren<QPlainTextEdit *>())
            texts << e->toPlainText();
        for (const QString &t : texts) {
            const QString lower = t.toLower();
            if (lower.contains(QLatin1String("inf")) || lower.contains(QLatin1String("nan"))) {
                *where = name + QStringLiteral(": ") + t;
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TstMonkey : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void randomUse_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 7u, 42u, 2026u, 31337u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomUse()
    {
        QFETCH(unsigned, seed);
        int total = 0;
        int rounds = 0;
        Monkey monkey(seed);
        // Rounds of up to 400 actions each, the program started afresh after every quit.
        while (total < 2000) {
            auto &platform = freshProgram();
            for (int i = 0; i < 200; ++i)
                platform.answers << kTexts.at(monkey.pick(int(kTexts.size())));
            platform.randomValues.clear();
            monkey.actions = 0;
            monkey.budget = 400;
            // Inside a running wait: sometimes another action, which may start a nested loop.
            platform.onWait = [&](int) {
                if (Platform::quitting())
                    return;
                if (monkey.actions >= monkey.budget || monkey.depth > 6) {
                    WindowRegistry::get().quit();
                    return;
                }
                if (monkey.pick(4) != 0)
                    return;
                ++monkey.depth;
                monkey.act();
                --monkey.depth;
            };
            startApplication();
            while (!Platform::quitting() && monkey.actions < monkey.budget)
                monkey.act();
            QString where;
            QVERIFY2(showsNoInfOrNan(&where), qPrintable(where));
            WindowRegistry::get().quit();
            total += monkey.actions;
            ++rounds;
        }
        qInfo("%d random actions in %d runs of the program", total, rounds);
    }

    // The same with the waits of the real program (so loops overlap in time as they do for a
    // pupil), the windows' close boxes, and nesting of actions inside waits far deeper than the
    // driver's cap; a watchdog fails the run if the event loop ever stalls.
    void realWaits_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {3u, 99u, 4242u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void realWaits()
    {
        QFETCH(unsigned, seed);
        Watchdog watchdog(seed, std::chrono::seconds(30));
        Monkey monkey(seed);
        monkey.closeBoxes = true;
        int total = 0;
        int deepest = 0;
        for (int round = 0; round < 3; ++round) {
            auto &platform = freshProgram();
            platform.instantWaits = false;
            for (int i = 0; i < 200; ++i)
                platform.answers << kTexts.at(monkey.pick(int(kTexts.size())));
            monkey.actions = 0;
            monkey.budget = 300;
            AnimationDriver::get().resetStatistics();
            QElapsedTimer clock;
            clock.start();
            platform.onWait = [&](int) {
                watchdog.beat();
                if (Platform::quitting())
                    return;
                if (monkey.actions >= monkey.budget || clock.elapsed() > 6000) {
                    WindowRegistry::get().quit();
                    return;
                }
                if (monkey.depth > 3 * AnimationDriver::kMaxDepth || monkey.pick(3) != 0)
                    return;
                ++monkey.depth;
                monkey.act();
                --monkey.depth;
            };
            startApplication();
            while (!Platform::quitting() && monkey.actions < monkey.budget && clock.elapsed() <= 6000) {
                monkey.act();
                QCoreApplication::processEvents();
            }
            QString where;
            QVERIFY2(showsNoInfOrNan(&where), qPrintable(where));
            deepest = std::max(deepest, AnimationDriver::get().deepestSeen());
            QVERIFY2(AnimationDriver::get().deepestSeen() <= AnimationDriver::kMaxDepth,
                     qPrintable(QStringLiteral("loops nested %1 deep").arg(AnimationDriver::get().deepestSeen())));
            WindowRegistry::get().quit();
            QCOMPARE(AnimationDriver::get().depth(), 0);
            total += monkey.actions;
        }
        qInfo("%d random actions with real waits; loops nested at most %d deep", total, deepest);
    }
};

QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
