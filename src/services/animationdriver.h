// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one driver of every animation loop of the program: the research demonstrations and the
// measurement construction, the spectra cycle and exercise, the prism.
//
// A loop is "draw a step, wait a few ms while the user interface stays live, erase, test the
// window's running flag". The wait runs a local event loop, so any handler of any window may run
// inside it, also one that starts another loop: the new loop then runs nested inside the waiting
// one, which completes its pending step only when the new one has ended.
//
// Nesting is bounded. A start of a loop kind that already runs in the same window does not nest a
// second copy: it restarts that loop in place (the handler has already drawn its set-up anew; the
// loop draws its next step at once and goes on with the new state), and the loops of the same
// window that were nested above it end at their next test without erasing, since the picture is
// no longer theirs. So the depth never exceeds the number of distinct (window, kind) pairs; a hard
// cap guards it a second time: a start that would pass it is refused. Quitting ends every loop at
// once, without its erase and without what runs after it.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <vector>

namespace lucheved {

// A step's state as bytes, for Steps::state: stepState(a, b, c) with numbers, flags and texts.
QByteArray stepStateOf(std::initializer_list<double> numbers, std::initializer_list<QString> texts = {});

class AnimationDriver
{
public:
    static AnimationDriver &get();

    struct Steps
    {
        std::function<bool()> running;   // the window's running flag, tested before each step and after each wait
        std::function<void()> draw;      // the step before its wait
        std::function<int()> delayMs;    // the wait of one step, read afresh every step
        std::function<void()> erase;     // the step after its wait (may be empty)
        std::function<void()> finished;  // what the handler does after its loop (may be empty)
        // false: after the wait the loop ends before erasing when the flag is off (the research
        // loops); true: the after-wait step runs first, then the flag is tested (the spectra cycle).
        bool eraseAfterStop = false;
        // What the step's picture depends on (its inputs), or empty; and the revision of the
        // picture it draws on (DrawingSurface::revision), which tells whether anybody drew since.
        // Once a step has been erased and drawn again from the same state (so that what its
        // erasing takes away beyond its own pixels is gone already), erasing and drawing it once
        // more would leave the very same pixels: while the state and the revision read as they
        // did right after the draw, the driver leaves the picture alone and only waits.
        std::function<QByteArray()> state;
        std::function<quint64()> revision;
    };

    enum class Start {
        Ran,        // the loop ran here and has ended (by its flag)
        Restarted,  // a loop of this kind was running in this window: it was restarted in place
        Refused,    // the hard cap was reached; nothing ran
        Quit,       // the program is quitting or the window is gone: the caller returns at once
    };

    // Runs the loop of `kind` for `window` until its flag goes off (see above for a kind that
    // already runs). `finished` runs after the loop has ended by its flag, never when quitting.
    Start run(QObject *window, int kind, Steps steps);

    // Loops on the stack now: all, and those of one window.
    int depth() const { return int(m_stack.size()); }
    int runningIn(const QObject *window) const;
    bool isRunning(const QObject *window, int kind) const;
    // The deepest the stack has been since the last resetStatistics (tests, the closing note).
    int deepestSeen() const { return m_deepest; }
    void resetStatistics()
    {
        m_deepest = int(m_stack.size());
        m_skipped = 0;
    }

    static constexpr int kMaxDepth = 12;

    // Skipping unchanged steps is on; off draws and erases every step (tests compare the two).
    void setSkipUnchanged(bool skip) { m_skipUnchanged = skip; }
    bool skipUnchanged() const { return m_skipUnchanged; }
    // Steps left alone because nothing had changed, since the last resetStatistics.
    qint64 skippedSteps() const { return m_skipped; }

private:
    struct Loop
    {
        QPointer<QObject> window;
        const QObject *windowKey = nullptr;
        int kind = 0;
        Steps steps;
        bool cancelled = false;  // ended by a restart of a loop below it in the same window
        int restarts = 0;        // bumped by each restart in place
        QByteArray drawnState;   // the state right after the step on screen was drawn
        quint64 drawnRevision = 0;
        bool stateValid = false;
        bool erased = false;     // a step was erased since the last draw
        bool settled = false;    // the step on screen was drawn after erasing one of the same state
    };
    // Draws the loop's step unless the one on screen was drawn from the same state.
    void drawStep(Loop &loop);
    bool unchanged(const Loop &loop) const;

    std::vector<Loop *> m_stack;
    int m_deepest = 0;
    bool m_skipUnchanged = true;
    qint64 m_skipped = 0;
};

} // namespace lucheved
