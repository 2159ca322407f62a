// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class journal as the teacher reads it: every record of a journal folder, the files that are
// not records, a filter (work, a range of days, a part of a name), the two charts (how many of each
// mark; the share of right answers per problem) and the export for a spreadsheet. No widgets here:
// the teacher's window shows what these functions give.

#include "model/journalrecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace lucheved {

// One record and the file it came from.
struct JournalEntry {
    JournalRecord record;
    QString fileName;
    QString foldedPupil; // the pupil's name for searching (see foldedName)
    QString owner;       // the account that owns the file, as the file system says; "" when unknown
};

// The account a record is shown under: the file's owner, which no pupil can forge; the account the
// record names when the owner is unknown.
QString entryAccount(const JournalEntry &entry);
// Whether the record names another account than the one that owns its file (a forged claim, or a
// file copied from another pupil's).
bool accountDisputed(const JournalEntry &entry);
// The note for the teacher on a disputed record: who wrote the file, and whom it names.
QString accountDisputeText(const JournalEntry &entry);

// Whether the journal folder itself could be read.
enum class FolderState { Read, Missing, Unreadable };

// What a journal folder holds.
struct JournalContents {
    QList<JournalEntry> entries; // oldest first, one per record (its latest version)
    QStringList skipped;         // names of the files that are not records or cannot be opened, sorted
    int unreadable = 0;          // how many of the skipped files could not be opened
    FolderState state = FolderState::Read;
};

// A record's identity: the name of the file it was first written under, without ".json" and
// without the "-2", "-3" … that an older move gave a second version of it.
QString recordId(const QString &fileName);

// The snapshot folder the program keeps beside the records; not a record, and not counted either.
inline constexpr const char16_t *kSnapshotFolderName = u"снимки";

// A file larger than this is no record of ours and is not read (a film or a disk image someone
// dropped into the share must not stall the view).
inline constexpr qint64 kLargestRecordBytes = 1024 * 1024;

// Reads every file of the folder (not its subfolders). A file that is not a record (not JSON, a
// foreign JSON, a file being written, an empty or binary file) and any subfolder but the snapshot
// folder is skipped and named in `skipped`; hidden files are the system's own and are passed over.
// A missing or unreadable folder gives nothing and says so in `state`. Two versions of one record
// (see recordId) give one entry: the one finished last.
// onFile, when given, runs after each file with the count read so far, on the reading thread;
// false from it stops the reading (the view was closed). ownerOf, when given, names the account
// that owns a record's file (see JournalEntry::owner).
JournalContents loadJournal(const QString &folder, const std::function<bool(int)> &onFile = {},
                            const std::function<QString(const QString &)> &ownerOf = {});

// A name folded for searching: lower case, "ё" read as "е", blanks squeezed.
QString foldedName(const QString &name);

// The teacher's filter. An empty work means every work; an invalid date leaves that end open;
// a range given backwards is read the right way round; the name is a part of the pupil's name.
struct JournalFilter {
    QString work;
    QDate from;
    QDate to;
    QString name;
};

// The day and time a record was finished, as the pupil's computer showed them.
QDate recordDay(const JournalRecord &record);

bool matches(const JournalEntry &entry, const JournalFilter &filter);
QList<JournalEntry> filterJournal(const QList<JournalEntry> &entries, const JournalFilter &filter);

// The works present, sorted.
QStringList worksOf(const QList<JournalEntry> &entries);
// The variants of one work present (an absent variant as std::nullopt, listed first).
QList<std::optional<int>> variantsOf(const QList<JournalEntry> &entries, const QString &work);

// How many records have each mark, for every mark from 2 to 5 and every other mark that occurs
// (0 and 1 of a weak attempt, 6 with the extra problem), lowest first; a record without a mark
// counts nowhere.
QMap<int, int> markCounts(const QList<JournalEntry> &entries);

// The share of right answers to one problem over the records of one work and variant.
struct ProblemShare {
    int number = 0;
    int right = 0;
    int answered = 0;
    double share() const { return answered > 0 ? double(right) / answered : 0.0; }
};
// Problems in order of their number; an item with no verdict (a trial of lab 4) counts nowhere. Of
// a problem tried more than once in a record (the extra problem), the last try counts, as in the mark.
QList<ProblemShare> problemShares(const QList<JournalEntry> &entries, const QString &work,
                                  const std::optional<int> &variant);

// The table's columns, in order; the same in the window and in the exported file.
enum JournalColumn { ColumnDate, ColumnTime, ColumnComputer, ColumnAccount, ColumnPupil, ColumnWork,
                     ColumnVariant, ColumnMark, ColumnErrors, JournalColumnCount };

QString journalHeader(int column);
// The text of a cell as the teacher reads it ("13.12.2026", "09:05", "4", "" for no mark).
QString journalCell(const JournalRecord &record, int column);
// The same for a record read from its file: the account column shows the file's owner, marked
// "⚠ … (в записи: …)" when the record names another account.
QString journalCell(const JournalEntry &entry, int column);
// What a column sorts by: numbers as numbers, the date with its time, texts folded; a missing
// number sorts before every number.
QVariant journalSortKey(const JournalRecord &record, int column);
QVariant journalSortKey(const JournalEntry &entry, int column);

// The items of a record, one row of three texts each: number, answer, and "верно"/"неверно" or,
// for a trial of lab 4, "n = 1,52; Δn = 0,04". An attempt with the pupil's own numbers has two
// more: the numbers as shown ("разность хода = 2,25 мкм; длина волны = 750 нм") and the key. A
// problem answered more than once (the extra problem, tried again while the mark stayed below 5)
// has a row for each try, in order, numbered "6 (попытка 1)", "6 (попытка 2)" …
QList<QStringList> journalItemRows(const JournalRecord &record);

// Whether the record is an attempt with the pupil's own numbers (some item holds numbers or a key).
bool hasOwnNumbers(const JournalRecord &record);

// One field for a spreadsheet: a field that begins with "=", "+", "-", "@" (or a tab or a carriage
// return) gets a leading apostrophe, so it stays text and never becomes a formula; a field with a
// ";", a ",", a tab, a quote or a line break is put in quotes with its quotes doubled, so that a
// spreadsheet that splits at commas too (as an import dialog offers by default) keeps it whole.
QString csvField(const QString &text);

enum class LineEnding { CrLf, Lf };
// The records as a table for a spreadsheet: UTF-8 with a byte-order mark, ";" between fields, a
// header row, one line per record.
QByteArray journalCsv(const QList<JournalEntry> &entries, LineEnding ending = LineEnding::CrLf);

} // namespace lucheved
