// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalsheet.h"

#include "journal/recordingwindow.h"
#include "model/windowtitles.h"
#include "services/platform.h"
#include "services/version.h"

#include <QEvent>

namespace lucheved {

namespace journalrun {

namespace {
QString g_name;
int g_generation = 0;
} // namespace

QString pupilName()
{
    return g_name;
}

void setPupilName(const QString &name)
{
    const QString given = name.trimmed();
    if (given.isEmpty() || given == g_name)
        return;
    g_name = given;
    ++g_generation;
}

int nameGeneration()
{
    return g_generation;
}

QString namePromptText()
{
    return QStringLiteral("Ваше имя и класс");
}

QString unnamedPupil()
{
    return QStringLiteral("без имени");
}

QString askSittingPupil(QWidget *parent)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString typed = Platform::current().prompt(parent, QString(), namePromptText(), g_name).trimmed();
        if (!typed.isEmpty()) {
            setPupilName(typed);
            return typed;
        }
    }
    return unnamedPupil();
}

void reset()
{
    g_name.clear();
    ++g_generation;
}

} // namespace journalrun

QString titleWithPupil(const QString &formName, const QString &pupil)
{
    if (pupil.isEmpty())
        return windowTitleOf(formName);
    const QString work = windowWork(formName);
    return (work.isEmpty() ? QString() : work + QStringLiteral(" — ")) + pupil + QStringLiteral(" — ") + programDisplayName();
}

// Ends the sheet's sitting when its window is left (hidden by the program, not minimised).
class SittingWatcher : public QObject
{
public:
    SittingWatcher(QWidget *window, JournalSheet *sheet)
        : QObject(window)
        , m_sheet(sheet)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched == parent())
            m_sheet->endSitting();
        return false;
    }

private:
    JournalSheet *m_sheet;
};

namespace {
// Every sheet of the run, so that a window that records nothing finds the sitting on screen.
QList<JournalSheet *> &liveSheets()
{
    static QList<JournalSheet *> sheets;
    return sheets;
}
} // namespace

JournalSheet::JournalSheet(RecordingWindow *window, Names names)
    : m_widget(window->recordedWidget())
    , m_window(window)
    , m_names(names)
{
    window->setJournalSheet(this);
    // A problem set's attempt outlives its window being left; a sitting of its pictures before
    // the first attempt does not.
    if (m_widget)
        m_watcher = new SittingWatcher(m_widget, this);
    liveSheets().append(this);
}

JournalSheet::~JournalSheet()
{
    liveSheets().removeOne(this);
    delete m_watcher.data();
}

void JournalSheet::begin()
{
    m_fileName.clear();
    m_started = QDateTime::currentDateTime();
}

void JournalSheet::begin(const QString &pupil)
{
    // "без имени" is no name to offer the next pupil, and ends no one's sitting.
    if (pupil.trimmed() != journalrun::unnamedPupil())
        journalrun::setPupilName(pupil);
    begin();
    m_pupil = pupil.trimmed();
    m_sitting = true;
    m_attempt = true;
    m_generation = journalrun::nameGeneration();
    showPupilInTitle();
}

bool JournalSheet::sittingRuns() const
{
    if (!m_sitting)
        return false;
    // An attempt of a problem set is its window's to end; any other sitting ends with another name.
    return m_attempt || m_generation == journalrun::nameGeneration();
}

QString JournalSheet::pupilOfAnotherSitting() const
{
    for (const JournalSheet *sheet : liveSheets()) {
        if (sheet != this && sheet->m_widget && sheet->m_widget->isVisible() && sheet->sittingRuns()
            && !sheet->m_pupil.isEmpty())
            return sheet->m_pupil;
    }
    return QString();
}

void JournalSheet::startSitting()
{
    // A record of the sitting that ended is finished: the new sitting writes a new one. A record
    // begun and not yet written (the picture test's round) keeps its start.
    if (m_names == Names::Asked && (!m_fileName.isEmpty() || !m_started.isValid()))
        begin();
    // A window that keeps no record of its own belongs to the pupil whose work is on screen beside
    // it (the about window over a lab work); with none, the pupil at the keyboard is asked: the
    // name given last is the previous pupil's, who may have gone.
    const QString onScreen = m_names == Names::Asked ? QString() : pupilOfAnotherSitting();
    m_pupil = onScreen.isEmpty() ? journalrun::askSittingPupil(m_widget) : onScreen;
    m_sitting = true;
    m_generation = journalrun::nameGeneration();
    showPupilInTitle();
}

void JournalSheet::endSitting()
{
    if (m_attempt)
        return;
    m_sitting = false;
    m_fileName.clear();
    m_started = QDateTime();
    m_pupil.clear();
    if (m_widget)
        m_widget->setWindowTitle(windowTitleOf(m_widget->objectName()));
}

void JournalSheet::showPupilInTitle()
{
    if (m_widget)
        m_widget->setWindowTitle(titleWithPupil(m_widget->objectName(), m_pupil));
}

QString JournalSheet::pupilForPicture()
{
    if (!sittingRuns())
        startSitting();
    return m_pupil;
}

bool JournalSheet::startsNewRecord()
{
    if (m_names == Names::Asked && !sittingRuns())
        startSitting();
    return m_fileName.isEmpty();
}

journal::Saved JournalSheet::write(JournalRecord record, const QString &result)
{
    if (m_names == Names::Asked && !sittingRuns())
        startSitting();
    if (!m_started.isValid())
        begin();
    record.program = programDisplayName();
    record.version = programVersion();
    record.work = m_widget ? windowWork(m_widget->objectName()) : QString();
    record.pupil = m_pupil;
    record.started = m_started;
    record.finished = QDateTime::currentDateTime();
    record.computer = journal::computerName();
    record.account = accountName();
    if (m_fileName.isEmpty())
        m_fileName = journal::newRecordFileName(record.finished);
    // A share that does not answer at once tells its outcome later, in the same line.
    const QPointer<QWidget> widget = m_widget;
    RecordingWindow *window = m_window;
    const journal::Saved saved = journal::saveRecordBounded(m_fileName, recordBytes(record), [widget, window](const journal::Saved &late) {
        if (widget && !late.message.isEmpty())
            window->showNotice(late.message);
    });
    if (m_widget) {
        m_window->setLastResult(result);
        if (!saved.message.isEmpty())
            m_window->showNotice(saved.message);
    }
    return saved;
}

} // namespace lucheved
