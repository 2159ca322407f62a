// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two halves of writing one journal file, for the writing thread (boundedwrites.cpp): the
// journal folder's half, safe on any thread, and this computer's half when the folder refused.

#include "journal/journal.h"

namespace lucheved::journal::detail {

Saved recordToShared(const QString &shared, const QString &local, const QString &fileName, const QByteArray &bytes);
Saved recordKeptHere(const QString &shared, const QString &local, const QString &fileName, const QByteArray &bytes, Refusal why);
Saved pictureToShared(const QString &shared, const QString &relative, const QString &baseName, const QString &suffix,
                      const QByteArray &bytes);
Saved pictureKeptHere(const QString &shared, const QString &local, const QString &relative, const QString &baseName,
                      const QString &suffix, const QByteArray &bytes, Refusal why);
// Whether two paths name the same folder.
bool sameFolder(const QString &a, const QString &b);
// The subfolder of the journal folder that holds the pictures.
QString snapshotFolder();

} // namespace lucheved::journal::detail
