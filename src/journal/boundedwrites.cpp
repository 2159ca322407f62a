// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal.h"
#include "journal/journalparts.h"

#include "model/journalfolder.h"
#include "model/managedsettings.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lucheved::journal {

using namespace detail;

namespace {

struct Attempt;

// Writes and the start's move under way on the writing thread, and the folders passed over
// meanwhile. Everything that goes into the journal folder goes one after another through that one
// thread, so two versions of a record never race for its name: the later one always lands last.
struct InFlight {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;                          // queued or running, moves included
    std::deque<std::function<void()>> queue;
    bool writerStarted = false;
    QSet<QString> hanging;
    std::function<void()> beforeSharedWrite;
    // What the user interface's thread still waits to hear of: kept here at once when the
    // program ends (its thread only).
    struct Pending {
        std::weak_ptr<Attempt> attempt;
        std::function<void()> keep;
    };
    std::vector<Pending> keepAtEnd;
};

InFlight &inFlight()
{
    // Never destroyed: a write that hangs past the program's end must not find it gone.
    static InFlight *const state = new InFlight;
    return *state;
}

void finishedOne()
{
    InFlight &f = inFlight();
    {
        const std::lock_guard<std::mutex> lock(f.mutex);
        --f.count;
    }
    f.changed.notify_all();
}

// The writing thread: takes the queue's tasks in order, for as long as the program runs.
void writerLoop()
{
    InFlight &f = inFlight();
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(f.mutex);
            f.changed.wait(lock, [&f] { return !f.queue.empty(); });
            task = std::move(f.queue.front());
            f.queue.pop_front();
        }
        task();
        finishedOne();
    }
}

void enqueue(std::function<void()> task)
{
    InFlight &f = inFlight();
    {
        const std::lock_guard<std::mutex> lock(f.mutex);
        ++f.count;
        f.queue.push_back(std::move(task));
        if (!f.writerStarted) {
            f.writerStarted = true;
            std::thread(writerLoop).detach();
        }
    }
    f.changed.notify_all();
}

// How long the user interface waits, without processing events, for a journal folder that
// answers at once (a local disk or a live share takes a few milliseconds); beyond it the write
// goes on while the lesson does.
// The tests set it longer (LUCHEVED_JOURNAL_GRACE_MS), so that a slow build's write to a local
// folder is never taken for a share that hangs; the test of a hanging share sets it back.
std::atomic<int> g_graceMs{-1};

int graceMs()
{
    if (g_graceMs >= 0)
        return g_graceMs;
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("LUCHEVED_JOURNAL_GRACE_MS", &ok);
    return ok && set >= 0 ? set : 40;
}

// One write into the journal folder, shared by the user interface's thread and the writing thread.
struct Attempt {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool settled = false;   // the user interface's side: the result handed on (its thread only)
    Saved result;
};

// The journal folder's part on the writing thread. Waited for graceMs(); a folder that answered by
// then gives the result at once (this computer's part done here when it refused). Otherwise the
// result is pending: late gets it on this thread when the folder answers, or — after the bound —
// the file kept on this computer, the folder then passed over while its write hangs.
Saved bounded(const QString &shared, std::function<Saved()> toShared, std::function<Saved(Refusal)> keptHere,
              std::function<void(const Saved &)> late)
{
    InFlight &f = inFlight();
    std::function<void()> hook;
    {
        const std::lock_guard<std::mutex> lock(f.mutex);
        if (f.hanging.contains(shared))
            return keptHere(Refusal::NoAnswer);
        hook = f.beforeSharedWrite;
    }
    auto attempt = std::make_shared<Attempt>();
    // Hands the folder's answer (or this computer's part, when it refused) on, once.
    const auto settle = [attempt, keptHere, late](const Saved &answer) {
        if (attempt->settled)
            return;
        attempt->settled = true;
        const Saved result = answer.saved ? answer : keptHere(answer.refusal);
        if (late)
            late(result);
    };
    enqueue([attempt, shared, hook, toShared = std::move(toShared), settle] {
        if (hook)
            hook();
        const Saved result = toShared();
        {
            const std::lock_guard<std::mutex> lock(attempt->mutex);
            attempt->finished = true;
            attempt->result = result;
        }
        attempt->done.notify_all();
        {
            InFlight &g = inFlight();
            const std::lock_guard<std::mutex> lock(g.mutex);
            g.hanging.remove(shared);
        }
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [settle, result] { settle(result); }, Qt::QueuedConnection);
    });
    {
        std::unique_lock<std::mutex> lock(attempt->mutex);
        if (attempt->done.wait_for(lock, std::chrono::milliseconds(graceMs()), [&] { return attempt->finished; })) {
            attempt->settled = true;
            const Saved result = attempt->result;
            lock.unlock();
            return result.saved ? result : keptHere(result.refusal);
        }
    }
    // Not answered at once: the lesson goes on; the bound decides. Should the program end first,
    // the file is kept on this computer before it does (keepPendingHere).
    {
        // Writes long settled are forgotten here, so the list stays as short as what is pending.
        auto &list = f.keepAtEnd;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const InFlight::Pending &p) {
                                      const std::shared_ptr<Attempt> a = p.attempt.lock();
                                      return !a || a->settled;
                                  }),
                   list.end());
        const std::weak_ptr<Attempt> weak = attempt;
        list.push_back({weak, [weak, keptHere] {
                            const std::shared_ptr<Attempt> pending = weak.lock();
                            if (!pending || pending->settled)
                                return;
                            {
                                const std::lock_guard<std::mutex> lock(pending->mutex);
                                if (pending->finished && pending->result.saved)
                                    return;   // the folder took it just now
                            }
                            // The window that asked is going away with the program: no one to tell.
                            pending->settled = true;
                            keptHere(Refusal::NoAnswer);
                        }});
    }
    QTimer::singleShot(std::max(0, writeBoundMs() - graceMs()), QCoreApplication::instance(), [attempt, shared, keptHere, late] {
        if (attempt->settled)
            return;
        {
            InFlight &g = inFlight();
            const std::lock_guard<std::mutex> lock(g.mutex);
            const std::lock_guard<std::mutex> attemptLock(attempt->mutex);
            if (attempt->finished)
                return;   // answered just now: its own settling is on its way
            g.hanging.insert(shared);
        }
        attempt->settled = true;
        const Saved kept = keptHere(Refusal::NoAnswer);
        if (late)
            late(kept);
    });
    Saved pending;
    pending.pending = true;
    return pending;
}

} // namespace

Saved saveRecordBounded(const QString &fileName, const QByteArray &bytes, std::function<void(const Saved &)> late)
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    if (sameFolder(shared, local))
        return saveRecord(fileName, bytes);
    return bounded(shared, [=] { return recordToShared(shared, local, fileName, bytes); },
                   [=](Refusal why) { return recordKeptHere(shared, local, fileName, bytes, why); }, std::move(late));
}

Saved saveNewFileBounded(const QString &subfolder, const QString &baseName, const QString &suffix, const QByteArray &bytes,
                         std::function<void(const Saved &)> late)
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    if (sameFolder(shared, local))
        return saveNewFile(subfolder, baseName, suffix, bytes);
    const QString relative = snapshotFolder() + QLatin1Char('/') + subfolder;
    return bounded(shared, [=] { return pictureToShared(shared, relative, baseName, suffix, bytes); },
                   [=](Refusal why) { return pictureKeptHere(shared, local, relative, baseName, suffix, bytes, why); },
                   std::move(late));
}

int writeBoundMs()
{
    bool ok = false;
    const double seconds = settingValue(QStringLiteral("journal/timeoutSeconds")).toDouble(&ok);
    return ok && seconds > 0 && seconds <= 600 ? int(seconds * 1000) : 3000;
}

void moveKeptFilesInBackground()
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    // On the writing thread like every write into the journal folder, in order with them: a record
    // rewritten after the move began lands after it, so an older kept copy never replaces it.
    enqueue([shared, local] { moveKeptFiles(shared, local); });
}

int keepPendingHere()
{
    InFlight &f = inFlight();
    std::vector<InFlight::Pending> pending;
    pending.swap(f.keepAtEnd);
    int kept = 0;
    for (const InFlight::Pending &p : pending) {
        const std::shared_ptr<Attempt> a = p.attempt.lock();
        if (!a || a->settled)
            continue;
        p.keep();
        ++kept;
    }
    return kept;
}

bool waitForWritesInFlight(int ms)
{
    InFlight &f = inFlight();
    std::unique_lock<std::mutex> lock(f.mutex);
    return f.changed.wait_for(lock, std::chrono::milliseconds(ms), [&f] { return f.count == 0; });
}

void setGraceForTests(int ms)
{
    g_graceMs = ms;
}

void setBeforeSharedWrite(std::function<void()> hook)
{
    InFlight &f = inFlight();
    const std::lock_guard<std::mutex> lock(f.mutex);
    f.beforeSharedWrite = std::move(hook);
    f.hanging.clear();
}

Saved saveNewFile(const QString &subfolder, const QString &baseName, const QString &suffix, const QByteArray &bytes)
{
    const QString shared = journalFolder();
    const QString local = defaultJournalFolder();
    const QString relative = snapshotFolder() + QLatin1Char('/') + subfolder;
    const Saved there = pictureToShared(shared, relative, baseName, suffix, bytes);
    return there.saved ? there : pictureKeptHere(shared, local, relative, baseName, suffix, bytes, there.refusal);
}

} // namespace lucheved::journal
