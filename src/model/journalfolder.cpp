// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/journalfolder.h"
#include "model/managedsettings.h"

#include <QDir>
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
    const QString set = settingValue(QLatin1String(kJournalFolderKey)).toString().trimmed();
    return set.isEmpty() ? defaultJournalFolder() : QDir::cleanPath(set);
}

} // namespace lucheved
