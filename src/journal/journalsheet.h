// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record a window writes into the class journal, and rewrites while it goes on: one attempt
// of a problem set, one round of the picture test, one sitting of a lab work. And the names the
// pupils give: every record belongs to the pupil who made it, fixed when the record is begun.

#include "journal/journal.h"
#include "model/journalrecord.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace lucheved {

class RecordingWindow;

namespace journalrun {
// The last name a pupil gave in this run ("" while none is known).
QString pupilName();
// A name given (typed at "Начать" of a problem set, or at a sitting's prompt). An empty one leaves
// the known name as it is; a name other than the known one ends every sitting begun under it.
void setPupilName(const QString &name);
// Grows each time another name is given: a sitting begun at another generation has ended.
int nameGeneration();
// The name of a new sitting: "Ваше имя и класс" with the last name filled in (Enter confirms it,
// typing replaces it); an empty answer or Cancel asks once more, then the sitting is "без имени".
QString askSittingPupil(QWidget *parent);
// The prompt's text.
QString namePromptText();
// The pupil of a sitting whose prompt was answered with nothing, twice.
QString unnamedPupil();
// Forgets the name (a new run, for the tests).
void reset();
} // namespace journalrun

// The window's title while it records a pupil's work: "Лабораторная работа №6 — Иванов Петя 9А —
// Лучевед" ("Иванов Петя 9А — Лучевед" for the menu), so the pupil sees whose work it is and a
// picture's strip agrees.
QString titleWithPupil(const QString &formName, const QString &pupil);

class SittingWatcher;

class JournalSheet
{
public:
    // Where a sitting's pupil comes from: asked before its first record (the lab works, the
    // picture test), or given by the window when it begins an attempt (the problem sets). A window
    // that records nothing of its own (the spectra window, the research window, the menu) has a
    // sitting of its pictures: begun at its first picture with the pupil of a sitting running in
    // a window on screen, or else asked, and ended as a lab's sitting ends.
    enum class Names { Asked, Given, Pictures };

    explicit JournalSheet(RecordingWindow *window, Names names = Names::Asked);
    ~JournalSheet();
    JournalSheet(const JournalSheet &) = delete;
    JournalSheet &operator=(const JournalSheet &) = delete;

    // The next write starts a new record in a new file, begun now (the pupil of the sitting stays).
    void begin();
    // A problem set's attempt: a new record, begun now, of this pupil.
    void begin(const QString &pupil);
    bool begun() const { return m_started.isValid(); }

    // Writes the record, or rewrites it when it was written before. The program, version, work,
    // times, computer, account and pupil are filled in here; an asked sitting that has ended (its
    // window left, another name given) starts a new one first, asking the name. result is the mark
    // or result the window shows, for the strip under a snapshot. A failure shows its one line in
    // the window and the lesson goes on.
    journal::Saved write(JournalRecord record, const QString &result);

    // Before a window adds to its record: begins the sitting when none runs (asking the name), and
    // says whether the next write starts a new record, so the window starts its list of items
    // afresh and a new pupil's record holds only their own answers.
    bool startsNewRecord();

    // The pupil a picture of the window belongs to: the sitting's, begun (and asked) now if none
    // is running; a problem set before its first attempt begins a sitting of its pictures.
    QString pupilForPicture();
    // The pupil of the running sitting ("" when none runs).
    QString pupil() const { return sittingRuns() ? m_pupil : QString(); }

    // Ends the sitting: the next record starts a new one (the window was left).
    void endSitting();

    // The record's file name ("" before the first write).
    QString fileName() const { return m_fileName; }

private:
    bool sittingRuns() const;
    void startSitting();
    // The pupil of a sitting running in another window on screen ("" when none does).
    QString pupilOfAnotherSitting() const;
    void showPupilInTitle();

    QPointer<QWidget> m_widget;
    RecordingWindow *m_window;
    Names m_names;
    QPointer<SittingWatcher> m_watcher;
    QString m_fileName;
    QDateTime m_started;
    QString m_pupil;
    bool m_sitting = false;
    bool m_attempt = false; // a problem set's attempt has begun: its sitting is the window's to end
    int m_generation = -1;
};

} // namespace lucheved
