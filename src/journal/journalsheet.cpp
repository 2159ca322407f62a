#include "journalsheet.h"

#include "journal/recordingwindow.h"
#include "services/version.h"
#include "services/platform.h"

#include <QWidget>
#include "model/windowtitles.h"

namespace lucheved {

namespace journalrun {

namespace {
QString g_name;
bool g_asked = false;
} // namespace

QString pupilName()
{
    return g_name;
}

void setPupilName(const QString &name)
{
    if (!name.trimmed().isEmpty())
        g_name = name.trimmed();
}

QString namePromptText()
{
    return QStringLiteral("Ваше имя и класс");
}

QString askedPupilName(QWidget *parent)
{
    if (g_name.isEmpty() && !g_asked) {
        g_asked = true;
        setPupilName(Platform::current().prompt(parent, QString(), namePromptText()));
    }
    return g_name;
}

void reset()
{
    g_name.clear();
    g_asked = false;
}

} // namespace journalrun

JournalSheet::JournalSheet(RecordingWindow *window)
    : m_widget(window->recordedWidget())
    , m_window(window)
{
}

void JournalSheet::begin()
{
    m_fileName.clear();
    m_started = QDateTime::currentDateTime();
}

journal::Saved JournalSheet::write(JournalRecord record, bool askName, const QString &result)
{
    if (!m_started.isValid())
        begin();
    record.program = programDisplayName();
    record.version = programVersion();
    record.work = m_widget ? windowWork(m_widget->objectName()) : QString();
    if (askName)
        record.pupil = journalrun::askedPupilName(m_widget);
    record.started = m_started;
    record.finished = QDateTime::currentDateTime();
    record.computer = journal::computerName();
    record.account = accountName();
    if (m_fileName.isEmpty())
        m_fileName = journal::newRecordFileName(record.finished);
    const journal::Saved saved = journal::saveRecord(m_fileName, recordBytes(record));
    if (m_widget) {
        m_window->setLastResult(result);
        if (!saved.message.isEmpty())
            m_window->showNotice(saved.message);
    }
    return saved;
}

} // namespace lucheved
