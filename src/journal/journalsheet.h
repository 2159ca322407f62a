#pragma once
// The record a window writes into the class journal, and rewrites while it goes on: one attempt
// of a problem set, one round of the picture test, one sitting of a lab work. And the pupil's
// name of this run, which the problem sets take at "Начать" and the other windows ask once.

#include "journal/journal.h"
#include "model/journalrecord.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>



namespace lucheved {

class RecordingWindow;

namespace journalrun {
// The pupil's name of this run ("" while none is known).
QString pupilName();
// The name typed at "Начать" of a problem set; an empty one leaves the known name as it is.
void setPupilName(const QString &name);
// The name of this run: asked "Ваше имя и класс" the first time it is needed and none is known,
// and never again in this run (Cancel leaves the records without a name).
QString askedPupilName(QWidget *parent);
// The prompt's text.
QString namePromptText();
// Forgets the name and that it was asked (a new run, for the tests).
void reset();
} // namespace journalrun

class JournalSheet
{
public:
    explicit JournalSheet(RecordingWindow *window);

    // The next write starts a new record in a new file, begun now.
    void begin();
    bool begun() const { return m_started.isValid(); }

    // Writes the record, or rewrites it when it was written before. The program, version, work,
    // times, computer and account are filled in here; the pupil too, from this run's name, when
    // askName (the windows that ask no name of their own). result is the mark or result the window
    // shows, for the strip under a snapshot. A failure shows its one line in the window and the
    // lesson goes on.
    journal::Saved write(JournalRecord record, bool askName, const QString &result);

    // The record's file name ("" before the first write).
    QString fileName() const { return m_fileName; }

private:
    // The window, while it lives.
    QPointer<QWidget> m_widget;
    RecordingWindow *m_window;
    QString m_fileName;
    QDateTime m_started;
};

} // namespace lucheved
