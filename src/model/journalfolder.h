// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the class journal lives. A teacher points every computer of the class at one network
// share through the setting `journal/folder`; without it, each account keeps its own journal in
// the program's data folder.

#include <QString>

namespace lucheved {

// The QSettings key of the journal folder (the same settings file as the master code).
inline constexpr const char *kJournalFolderKey = "journal/folder";

// The account's own journal folder: the program's data folder, subfolder "journal". Records the
// shared folder could not take are kept here and moved on the next start.
QString defaultJournalFolder();

// The folder records go to: the setting when it is set and not blank, else the default folder.
// Read afresh on every call, so a teacher's change needs no restart.
QString journalFolder();

} // namespace lucheved
