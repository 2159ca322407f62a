// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening bench: for every window, the time from a press on the real button (or background) that
// opens it to the end of the window's first round of painting, at its first opening (which creates
// the window) and at its second; the medians of several runs. A frame at 60 Hz is 16.7 ms.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_opening [-iterations RUNS] [--window FormN]
// Before the first press the bench does what the program does while its menu waits for the
// first click (services/warmup.h); BENCH_NO_WARM_UP=1 leaves it out, to see what it saves, and
// BENCH_PORTIONS=1 prints the time of each of its portions.
// "cold" is the first run: the window's first opening in this process, with its pictures and
// texts not yet painted or laid out anywhere (only the windows listed before it have run). For each
// window truly cold, start the bench once per window with --window.
// The round of painting is the handling of the exposure (first showing) or of the update request
// (later showings) of the window's native window, in which Qt paints every widget of it and
// flushes the result.

#include "shell/application.h"
#include "services/platform.h"
#include "services/warmup.h"
#include "shell/windowregistry.h"
#include "scriptedplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace lucheved;

namespace {

struct Opening
{
    const char *window;      // the window that opens
    const char *from;        // the window pressed in
    const char *control;     // the button pressed; nullptr: the window's background
    std::vector<const char *> before;   // windows on screen before the press
};

// The real way to each window, as a pupil takes it.
const Opening kOpenings[] = {
    {"Form3", "Form4", "Command3", {"Form4"}},             // "Выход" of a problem set: the menu
    {"Form1", "Form3", "Command2", {"Form3"}},             // menu: "Исследование"
    {"Form2", "Form1", "Command12", {"Form1"}},            // research: "Инструкция"
    {"Form4", "Form3", "Command4", {"Form3"}},             // menu: wave optics problems (code 9)
    {"Form5", "Form3", "Command5", {"Form3"}},             // menu: "Примеры спектров"
    {"Form6", "Form1", "Command8", {"Form1"}},             // research: the calculator
    {"Form7", "Form3", "Command6", {"Form3"}},             // menu: "Справка"
    {"Form8", "Form3", "Command7", {"Form3"}},             // menu: the picture test
    {"Form9", "Form1", "Command9", {"Form1"}},             // research: lab work 6
    {"Form10", "Form1", "Command11", {"Form1"}},           // research: lab work 4
    {"Form11", "Form3", "Image14", {"Form3"}},             // menu: the mark picture
    {"Form12", "Form3", "Command8", {"Form3"}},            // menu: the rainbow
    {"Form13", "Form3", "Command9", {"Form3"}},            // menu: quantum physics problems
    {"Form14", "Form3", "Command10", {"Form3"}},           // menu: refraction problems
};

// Times the first round of painting of one window after a press: the native window's exposure or
// update request is handled here, inside the filter, so the time read after it is its end. The
// window may not exist before the press: it is looked up by its name as events arrive.
class RoundTimer : public QObject
{
public:
    QString name;
    QElapsedTimer clock;
    double endMs = -1;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (endMs >= 0 || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest)
            || !watched->isWindowType() || !WindowRegistry::get().isCreated(name))
            return false;
        QWidget *target = window(name);
        if (!target || target->windowHandle() != watched || !target->isVisible())
            return false;
        const bool handled = watched->event(event);
        endMs = double(clock.nsecsElapsed()) / 1e6;
        return handled;
    }
};

void press(QWidget *from, const char *control)
{
    if (!control) {
        // A background click: press and release on the window itself.
        const QPoint at(3, from->height() - 3);
        QMouseEvent down(QEvent::MouseButtonPress, at, from->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, at, from->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(from, &down);
        QApplication::sendEvent(from, &up);
        return;
    }
    QWidget *w = from->findChild<QWidget *>(QString::fromLatin1(control));
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->click();
        return;
    }
    if (w) {
        const QPoint at = w->rect().center();
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(w, &down);
        QApplication::sendEvent(w, &up);
    }
}

// One opening: the press, then events until the window's first round of painting has ended.
// Loops the opening starts (the research window's construction) are ended afterwards.
double openOnce(const Opening &o, ScriptedPlatform &platform)
{
    QWidget *from = window(QString::fromLatin1(o.from));
    RoundTimer timer;
    timer.name = QString::fromLatin1(o.window);
    qApp->installEventFilter(&timer);
    bool done = false;
    platform.onWait = [&](int) {
        if (timer.endMs >= 0)
            done = true;
        if (done)
            Platform::setQuitting(true);
    };
    platform.answers = {QStringLiteral("9")};
    timer.clock.start();
    press(from, o.control);
    QElapsedTimer guard;
    guard.start();
    while (timer.endMs < 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    done = true;
    qApp->removeEventFilter(&timer);
    QCoreApplication::processEvents();
    Platform::setQuitting(false);
    platform.onWait = nullptr;
    return timer.endMs;
}

// Shows the windows that are on screen before the press; a loop their showing starts (the research
// window's construction) ends at its first wait.
void showBefore(const Opening &o)
{
    for (const char *name : o.before)
        WindowRegistry::get().show(QString::fromLatin1(name));
    Platform::setQuitting(true);
    QCoreApplication::processEvents();
    Platform::setQuitting(false);
    QCoreApplication::processEvents();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int runs = 5;
    const char *only = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-iterations") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--window") == 0)
            only = argv[i + 1];
    }
    if (qEnvironmentVariableIsSet("BENCH_WARM_ALL")) {
        for (const QString &name : WindowRegistry::windowNames())
            window(name);
        WindowRegistry::get().reset();
    }
    runs = std::min(runs, 20);
    describeProgram();
    applyLookAndFeel();
    if (!qEnvironmentVariableIsSet("BENCH_NO_WARM_UP")) {
        // The longest portion is the longest a click at the start can be kept waiting.
        double longest = 0, all = 0;
        for (int i = 0; i < warmUpPortions(); ++i) {
            QElapsedTimer portion;
            portion.start();
            warmUpPortion(i);
            const double ms = double(portion.nsecsElapsed()) / 1e6;
            longest = std::max(longest, ms);
            all += ms;
            if (qEnvironmentVariableIsSet("BENCH_PORTIONS"))
                std::printf("%d: %.1f ms  ", i, ms);
        }
        std::printf("warm-up while the menu waits: %d portions, %.1f ms in all, the longest %.1f ms\n",
                    warmUpPortions(), all, longest);
    }

    std::printf("%-8s %8s %12s %12s   (ms from the press to the end of the first round of painting; "
                "medians of %d runs; a frame is 16.7 ms)\n",
                "window", "cold", "first", "second", runs);
    for (const Opening &o : kOpenings) {
        if (only && std::strcmp(only, o.window) != 0)
            continue;
        std::vector<double> first, second;
        for (int r = 0; r < runs; ++r) {
            WindowRegistry::get().reset();
            WindowRegistry::get().setExitHandler([] {});
            auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
            platform.instantWaits = false;
            // Everything that is not measured is made beforehand: the windows on screen before
            // the press exist and are shown; the one to open does not exist yet.
            showBefore(o);
            first.push_back(openOnce(o, platform));
            WindowRegistry::get().hide(QString::fromLatin1(o.window));
            showBefore(o);
            second.push_back(openOnce(o, platform));
        }
        std::printf("%-8s %8.2f %12.2f %12.2f\n", o.window, first.front(), median(first), median(second));
        std::fflush(stdout);
    }
    WindowRegistry::get().reset();
    return 0;
}
