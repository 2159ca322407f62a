// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records of a class journal made up for tests, tools and benchmarks: one record by hand, or a
// whole simulated class (pupils, several works and variants, marks that follow the errors, one
// problem the class finds hard), written into a folder the way the program writes them.

#include "model/classjournal.h"
#include "model/journalrecord.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lucheved {

// A record of a problem set finished at the given local time (offset +03:00), with one item per
// verdict (problem 1, 2, …) and the mark and errors the verdicts give.
JournalRecord sampleRecord(const QString &pupil, const QString &work, std::optional<int> variant,
                           const QDateTime &finished, const QList<bool> &verdicts);

// A time on the given day in Moscow's offset.
QDateTime schoolTime(const QDate &day, int hour, int minute);

// Writes the record under fileName (or a name of its own) into folder; false when it could not.
bool writeRecordFile(const QString &folder, const JournalRecord &record, const QString &fileName = QString());

// count records of a class over the days ending with lastDay (a school day of three lessons each),
// made from a fixed seed: the same class every time.
QList<JournalRecord> simulatedClass(int count, const QDate &lastDay, int days = 1, unsigned seed = 7);

// The surnames (the first words of the pupils' names) of the entries, in their order.
QStringList surnamesOf(const QList<JournalEntry> &entries);

} // namespace lucheved
