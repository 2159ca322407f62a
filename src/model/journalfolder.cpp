#include "model/journalfolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace lucheved {

QString defaultJournalFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("journal"));
}

QString journalFolder()
{
    const QSettings settings;
    const QString set = settings.value(QLatin1String(kJournalFolderKey)).toString().trimmed();
    return set.isEmpty() ? defaultJournalFolder() : QDir::cleanPath(set);
}

} // namespace lucheved
