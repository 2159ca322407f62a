// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animationdriver.h"

#include "services/platform.h"

#include <algorithm>

namespace lucheved {

QByteArray stepStateOf(std::initializer_list<double> numbers, std::initializer_list<QString> texts)
{
    QByteArray bytes;
    bytes.reserve(int(numbers.size() * sizeof(double)) + 64);
    for (double n : numbers)
        bytes.append(reinterpret_cast<const char *>(&n), sizeof n);
    for (const QString &t : texts) {
        const qsizetype length = t.size();
        bytes.append(reinterpret_cast<const char *>(&length), sizeof length);
        bytes.append(reinterpret_cast<const char *>(t.constData()), t.size() * qsizetype(sizeof(QChar)));
    }
    return bytes;
}

AnimationDriver &AnimationDriver::get()
{
    static AnimationDriver driver;
    return driver;
}

int AnimationDriver::runningIn(const QObject *window) const
{
    return int(std::count_if(m_stack.begin(), m_stack.end(),
                             [window](const Loop *l) { return l->windowKey == window && !l->cancelled; }));
}

bool AnimationDriver::isRunning(const QObject *window, int kind) const
{
    return std::any_of(m_stack.begin(), m_stack.end(), [window, kind](const Loop *l) {
        return l->windowKey == window && l->kind == kind && !l->cancelled;
    });
}

bool AnimationDriver::unchanged(const Loop &loop) const
{
    return m_skipUnchanged && loop.settled && loop.steps.revision() == loop.drawnRevision
           && loop.steps.state() == loop.drawnState;
}

void AnimationDriver::drawStep(Loop &loop)
{
    const bool hadState = loop.stateValid;
    const QByteArray before = loop.drawnState;
    loop.steps.draw();
    loop.stateValid = loop.steps.state && loop.steps.revision;
    if (loop.stateValid) {
        loop.drawnState = loop.steps.state();
        loop.drawnRevision = loop.steps.revision();
    }
    loop.settled = loop.stateValid && hadState && loop.erased && before == loop.drawnState;
    loop.erased = false;
}

AnimationDriver::Start AnimationDriver::run(QObject *window, int kind, Steps steps)
{
    if (Platform::quitting() || !window)
        return Start::Quit;

    // A loop of this kind is on the stack already (at most one can be): restart it in place.
    const auto existing = std::find_if(m_stack.begin(), m_stack.end(), [window, kind](const Loop *l) {
        return l->windowKey == window && l->kind == kind;
    });
    if (existing != m_stack.end()) {
        Loop *loop = *existing;
        for (auto above = existing + 1; above != m_stack.end(); ++above) {
            if ((*above)->windowKey == window)
                (*above)->cancelled = true;
        }
        // What runs after the loop stays the first handler's unless the new one brings its own.
        std::function<void()> finished = std::move(loop->steps.finished);
        loop->steps = std::move(steps);
        if (!loop->steps.finished)
            loop->steps.finished = std::move(finished);
        loop->cancelled = false;
        ++loop->restarts;
        // As a fresh loop would, it draws its first step at once; its wait, already running,
        // ends in a few ms and the loop goes on from there.
        loop->stateValid = false;
        loop->settled = false;
        loop->erased = false;
        if (loop->steps.running && loop->steps.running())
            drawStep(*loop);
        return Start::Restarted;
    }

    if (int(m_stack.size()) >= kMaxDepth)
        return Start::Refused;

    Loop loop;
    loop.window = window;
    loop.windowKey = window;
    loop.kind = kind;
    loop.steps = std::move(steps);
    m_stack.push_back(&loop);
    m_deepest = std::max(m_deepest, int(m_stack.size()));
    // Leaves the stack however the loop ends (the stack is last-in, first-out, but a window
    // destroyed in a test may leave it otherwise, so the entry is removed by address).
    struct Pop
    {
        Pop(std::vector<Loop *> &s, Loop *l) : stack(s), loop(l) {}
        ~Pop() { release(); }
        void release()
        {
            if (loop)
                stack.erase(std::remove(stack.begin(), stack.end(), loop), stack.end());
            loop = nullptr;
        }
        std::vector<Loop *> &stack;
        Loop *loop;
    } pop(m_stack, &loop);

    bool drawn = false;   // the step on screen is this loop's, drawn from loop.drawnState
    for (;;) {
        if (!loop.steps.running())
            break;
        if (!drawn)
            drawStep(loop);
        const int ms = loop.steps.delayMs ? loop.steps.delayMs() : 0;
        if (!Platform::current().wait(ms) || !loop.window)
            return Start::Quit;
        if (loop.cancelled)
            return Start::Ran;   // a restart below took the picture: nothing of this step is left to erase
        if (!loop.steps.eraseAfterStop && !loop.steps.running())
            break;
        // Nothing the step depends on has changed and nobody drew over it: the step stays on
        // screen as it is, instead of being erased and drawn again identically.
        if (loop.steps.running() && unchanged(loop)) {
            drawn = true;
            ++m_skipped;
            continue;
        }
        drawn = false;
        if (loop.steps.erase)
            loop.steps.erase();
        loop.erased = true;
    }

    std::function<void()> finished = std::move(loop.steps.finished);
    pop.release();
    if (finished)
        finished();
    return Start::Ran;
}

} // namespace lucheved
