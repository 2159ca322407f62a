// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program asks of the system: a modal prompt, the file-open dialog, opening a file with the
// desktop's default program, today's date, a random number and the short waits of the animations.
// Handlers call this interface, never the dialogs directly, so tests can script the answers.

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <random>

#include "services/os.h"

class QWidget;

namespace lucheved {

class Platform
{
public:
    virtual ~Platform();

    // A modal prompt with a title (the program's name when empty), a prompt text and an edit field
    // holding initial, all of it selected (Enter confirms it, typing replaces it); "" on Cancel.
    // It opens beside the control the window named to setPromptAvoids.
    virtual QString prompt(QWidget *parent, const QString &title, const QString &text,
                           const QString &initial = QString()) = 0;
    // The file-open dialog with no filter, title or start folder; "" on Cancel. It can only
    // choose: nothing can be renamed, deleted or created through it.
    virtual QString chooseFile(QWidget *parent) = 0;
    // A prompt whose edit field shows dots instead of what is typed (the teacher's code, with
    // pupils looking on); "" on Cancel.
    virtual QString promptSecret(QWidget *parent, const QString &title, const QString &text) = 0;
    // The file-save dialog offering suggestedName (a file name, or a path) and one kind of file,
    // e.g. "Таблица CSV (*.csv)"; asks before writing over a file; "" on Cancel.
    virtual QString chooseSaveFile(QWidget *parent, const QString &suggestedName, const QString &filter) = 0;
    // A question with the buttons "Да" and "Нет"; true for "Да", false for "Нет" or Escape.
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text) = 0;
    // Starts the program anew with the given arguments (this run then quits on its own).
    virtual void startAnew(const QStringList &arguments) = 0;
    // Opens a chosen file with the desktop's default program for it.
    virtual void openWithDefaultApplication(const QString &path) = 0;
    virtual QDate today() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // Waits ms milliseconds on a monotonic clock while the user interface stays live (other
    // handlers may run meanwhile, also ones that wait themselves). Returns false when the program
    // is quitting: the caller's loop must then return at once.
    virtual bool wait(int ms) = 0;

    static Platform &current();
    // Replaces the platform (tests install a scripted one); returns the one installed.
    static Platform &install(std::unique_ptr<Platform> platform);

    // Set by quit: every wait returns false from then on, so every running loop ends.
    static bool quitting();
    static void setQuitting(bool quitting);
};

// The real thing: Qt's dialogs, the desktop's file opener, the system clock, a local event loop.
class SystemPlatform : public Platform
{
public:
    SystemPlatform();
    QString prompt(QWidget *parent, const QString &title, const QString &text,
                   const QString &initial = QString()) override;
    QString chooseFile(QWidget *parent) override;
    QString promptSecret(QWidget *parent, const QString &title, const QString &text) override;
    QString chooseSaveFile(QWidget *parent, const QString &suggestedName, const QString &filter) override;
    bool confirm(QWidget *parent, const QString &title, const QString &text) override;
    void startAnew(const QStringList &arguments) override;
    void openWithDefaultApplication(const QString &path) override;
    QDate today() override;
    double random() override;
    bool wait(int ms) override;

private:
    std::mt19937 m_engine;
};

// Where a prompt of the given frame size opens so that it does not cover `avoid` (the text it asks
// about): below it, else above, else to its right, else to its left, each within the area; centred
// in the area when none fits.
QPoint promptPlacement(const QSize &frame, const QRect &avoid, const QRect &area);

// Names the control a window's prompts must not cover (the problem text of a problem set).
void setPromptAvoids(QWidget *window, QWidget *control);

// What differs between systems (the account's name, memory tuning, text options at a console).
using os::accountName;
// Memory for the windows' images, made ready while the menu waits. Windows allocate and free large
// images (drawing surfaces, the window's own buffer) as they open and close. By default the C
// library hands each freed one back to the system, and every page of the next one is then faulted
// in afresh: on a virtual machine about 10 µs a page, over 10 ms for one window. From the first
// call on, freed memory stays in the program's heap for the next image; each call faults in one
// more `step` bytes of a stock of `total` and returns whether more is left. Where the C library
// offers no such tuning it does nothing and returns false.
using os::prepareImageMemory;
// The same for the first window, before it is made: at a large scale its images (the menu's buffer
// and spectrum, three times larger at 175 %) are mostly pages the program has not touched yet, each
// faulted in as it is first written. Faulted in on a thread of their own while the toolkit starts,
// on a second processor core, they are ready when the window is made (on one core nothing is done). Call readyFirstWindowMemory
// before the application object, firstWindowMemoryReady before the first window.
using os::readyFirstWindowMemory;
using os::firstWindowMemoryReady;
// Called before the application object exists: --help and --version reach a terminal also where
// the program has no screen (a Unix console) or no console of its own (Windows).
inline void useOffscreenPlatformForTextOptions(int argc, char *argv[])
{
    os::prepareForTextOptions(argc, argv);
}

// Runs a local event loop for ms milliseconds of monotonic time, or until quitting. Shared by the
// system platform and by scripted platforms that wait for real.
bool waitWithEventLoop(int ms);
// The system platform's wait: waits shorter than what is left of the current display frame return
// at once (the screen could not show the step between them), the first that reaches past it
// waits for real until its end; so the steps keep their pace and wake the processor about once a
// frame. waitsThatBlocked counts the real ones (tests, benches).
bool waitWithinFrames(int ms);
qint64 waitsThatBlocked();
// Whether a loop is waiting in waitWithEventLoop now: an animation or a construction is running.
bool loopWaiting();
// Ends every wait that is running now (they return false), used by quit.
void endAllWaits();

} // namespace lucheved
