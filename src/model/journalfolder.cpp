#include "model/journalfolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace lucheved {

QString defaultJournalFolder()
{
    // This computer's own folder, never a roaming profile's (on Debian the two are one folder).
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("journal"));
}

QString journalFolder()
{
    const QSettings settings;
    const QString set = settings.value(QLatin1String(kJournalFolderKey)).toString().trimmed();
    return set.isEmpty() ? defaultJournalFolder() : QDir::cleanPath(set);
}

} // namespace lucheved
