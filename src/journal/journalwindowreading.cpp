// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The teacher's view reads the journal folder on a thread of its own: a share whose server has
// gone away holds no window; the view says so once it has waited as long as a write may, and
// keeps what it showed.

#include "journal/journalwindow.h"
#include "journal/journal.h"
#include "model/journalfolder.h"
#include "services/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lucheved {

namespace {

std::function<void()> &readHook()
{
    static std::function<void()> hook;
    return hook;
}

// A folder on this computer or a share that answers reads in a few milliseconds: shown at once,
// without a flash of "Чтение журнала…".
constexpr int kReadAtOnceMs = 100;

QString skippedTooltip(const QStringList &names)
{
    constexpr int kShown = 40;
    QStringList lines = names.mid(0, kShown);
    if (names.size() > kShown)
        lines << QStringLiteral("… и ещё %1").arg(names.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// One reading of the folder, shared by the window and its reading thread.
struct JournalWindow::Reading {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool shown = false;                  // the window's thread only
    QPointer<JournalWindow> window;      // the window's thread only
    std::atomic<int> count{0};
    std::atomic<bool> cancelled{false};
    JournalContents contents;
    // The window's thread only: since when the count has stood still, and whether it was said.
    QElapsedTimer stillSince;
    int lastCount = -1;
    bool saidNoAnswer = false;
};

void JournalWindow::showReadingProgress()
{
    if (!m_reading)
        return;
    Reading &reading = *m_reading;
    const int count = reading.count.load();
    m_count->setText(QStringLiteral("Чтение журнала… прочитано файлов: %1").arg(count));
    if (count != reading.lastCount || !reading.stillSince.isValid()) {
        reading.lastCount = count;
        reading.stillSince.start();
        return;
    }
    // A share whose server has gone away answers nothing, ever: say so once it has been
    // silent as long as a write may take; the table keeps what it showed before.
    if (!reading.saidNoAnswer && reading.stillSince.elapsed() >= journal::writeBoundMs()) {
        reading.saidNoAnswer = true;
        m_message->setText(QStringLiteral("Папка журнала не отвечает: ") + QDir::toNativeSeparators(m_folder));
    }
}

void JournalWindow::setReadHookForTests(std::function<void()> hook)
{
    readHook() = std::move(hook);
}

JournalWindow::~JournalWindow()
{
    // A reading still under way stops at its next file; its result goes nowhere. It is waited for
    // as long as a write to the folder may take: one stuck on a share that hangs is left behind.
    if (!m_reading)
        return;
    m_reading->cancelled = true;
    std::unique_lock<std::mutex> lock(m_reading->mutex);
    m_reading->finished.wait_for(lock, std::chrono::milliseconds(journal::writeBoundMs()),
                                 [reading = m_reading.get()] { return reading->done; });
}

void JournalWindow::reload()
{
    m_folder = journalFolder();
    if (m_reading)
        m_reading->cancelled = true;
    auto reading = std::make_shared<Reading>();
    reading->window = this;
    m_reading = reading;
    std::thread([reading, folder = m_folder, hook = readHook()] {
        // The account of each record is its file's owner, as the file system says.
        JournalContents contents = loadJournal(
            folder,
            [&](int read) {
                if (hook)
                    hook();
                reading->count = read;
                return !reading->cancelled;
            },
            os::fileOwner);
        {
            const std::lock_guard<std::mutex> lock(reading->mutex);
            reading->contents = std::move(contents);
            reading->done = true;
        }
        reading->finished.notify_all();
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [reading] {
                if (reading->window)
                    reading->window->readFinished(reading);
            }, Qt::QueuedConnection);
    }).detach();
    if (waitUntilRead(kReadAtOnceMs))
        return;
    m_count->setText(QStringLiteral("Чтение журнала…"));
    m_progress->start();
}

bool JournalWindow::waitUntilRead(int ms)
{
    const std::shared_ptr<Reading> reading = m_reading;
    if (!reading)
        return true;
    {
        std::unique_lock<std::mutex> lock(reading->mutex);
        if (!reading->finished.wait_for(lock, std::chrono::milliseconds(ms), [&] { return reading->done; }))
            return false;
    }
    readFinished(reading);
    return true;
}

void JournalWindow::readFinished(const std::shared_ptr<Reading> &reading)
{
    if (reading != m_reading || reading->shown || reading->cancelled)
        return;
    reading->shown = true;
    m_progress->stop();
    JournalContents contents;
    {
        const std::lock_guard<std::mutex> lock(reading->mutex);
        contents = std::move(reading->contents);
    }
    m_all = std::move(contents.entries);
    m_skipped = std::move(contents.skipped);
    m_folderLine->setText(QStringLiteral("Папка: ") + QDir::toNativeSeparators(m_folder));
    QString skippedText = QStringLiteral("Пропущено файлов: %1").arg(m_skipped.size());
    if (contents.unreadable > 0)
        skippedText += QStringLiteral(" (не открываются: %1)").arg(contents.unreadable);
    m_skippedLine->setText(skippedText);
    m_skippedLine->setToolTip(skippedTooltip(m_skipped));
    m_skippedLine->setVisible(!m_skipped.isEmpty());
    // The account's own folder is made with its first record: missing, it only means none yet.
    m_folderState = contents.state == FolderState::Missing && m_folder == defaultJournalFolder() ? FolderState::Read
                                                                                                 : contents.state;
    m_message->setText(folderStateText(m_folderState));
    fillWorks();
    applyFilter();
}

} // namespace lucheved
