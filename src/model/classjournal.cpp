// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/classjournal.h"

#include "model/numberformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <utility>

namespace lucheved {

// Works in three passes: it reads the folder's entries in name order into a list, keeps one entry
// per recordId, then orders the entries by finish time. A folder name that is empty returns the
// default contents at once, with state Read and no entries; a missing folder is not reported in
// that case.
JournalContents loadJournal(const QString &folder, const std::function<bool(int)> &onFile,
                            const std::function<QString(const QString &)> &ownerOf)
{
    JournalContents contents;
    if (folder.isEmpty())
        return contents;
    const QDir dir(folder);
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists() || !folderInfo.isDir()) {
        contents.state = FolderState::Missing;
        return contents;
    }
    // Listing a folder needs read permission, and entering it needs the execute permission, so
    // both are checked before any file is opened.
    if (!folderInfo.isReadable() || !folderInfo.isExecutable()) {
        contents.state = FolderState::Unreadable;
        return contents;
    }
    // Files and folders, no hidden ones; symbolic links are followed as what they point at.
    const QFileInfoList infos = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    contents.entries.reserve(infos.size());
    int read = 0;
    for (const QFileInfo &info : infos) {
        // The callback gets the count before this file is handled, so the first call passes 0;
        // returning false leaves the entries read so far in the contents.
        if (onFile && !onFile(read++))
            break;
        const QString name = info.fileName();
        if (info.isDir()) {
            // Any subfolder other than the snapshot folder is listed as skipped, and no subfolder
            // is entered. Because infos is sorted by name, skipped ends up in name order too.
            if (name != QString::fromUtf16(kSnapshotFolderName))
                contents.skipped << name;
            continue;
        }
        // Only finished records end in ".json": a file being written beside its final name
        // (".json.XXXXXX") is not one yet.
        if (!name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) || info.size() == 0
            || info.size() > kLargestRecordBytes) {
            contents.skipped << name;
            continue;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            contents.skipped << name;
            ++contents.unreadable;
            continue;
        }
        // Even a file that passed the size check is read only up to kLargestRecordBytes, so a file
        // that grows after it was listed cannot make this read larger.
        std::optional<JournalRecord> record = recordFromJson(file.read(kLargestRecordBytes));
        if (!record) {
            contents.skipped << name;
            continue;
        }
        JournalEntry entry;
        // The folded name is stored with the entry here, so the filter does not fold it again for
        // every search.
        entry.foldedPupil = foldedName(record->pupil);
        entry.record = std::move(*record);
        entry.fileName = name;
        if (ownerOf)
            entry.owner = ownerOf(info.filePath());
        contents.entries.append(std::move(entry));
    }
    // One record, one row: of two versions of a record the one finished last stands.
    QHash<QString, qsizetype> byId;
    // An entry keeps the place its id first took in unique, and a version finished later replaces
    // it there; a tie in finish time keeps the one that came earlier in name order. For example,
    // "a_7.json" finished at 10:00 and "a_7-2.json" finished at 10:05 share the id "a_7", and the
    // 10:05 one stands.
    QList<JournalEntry> unique;
    unique.reserve(contents.entries.size());
    for (JournalEntry &entry : contents.entries) {
        const QString id = recordId(entry.fileName);
        const auto found = byId.constFind(id);
        if (found == byId.constEnd()) {
            byId.insert(id, unique.size());
            unique.append(std::move(entry));
        } else if (unique[*found].record.finished < entry.record.finished) {
            unique[*found] = std::move(entry);
        }
    }
    contents.entries = std::move(unique);
    // The sort is stable, so records that finished at the same instant keep their name order.
    std::stable_sort(contents.entries.begin(), contents.entries.end(), [](const JournalEntry &a, const JournalEntry &b) {
        return a.record.finished < b.record.finished;
    });
    return contents;
}

QString recordId(const QString &fileName)
{
    QString id = fileName;
    if (id.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        id.chop(5);
    // A record's own name ends in "_<counter>" or "_<unguessable part>"; "-<k>" after it marks a
    // second version.
    static const QRegularExpression copySuffix(QStringLiteral("(_[0-9A-Za-z]+)-\\d+$"));
    // The "-<k>" is dropped only when it follows an underscore and a run of letters or digits.
    // "ivanov_k3-2" gives "ivanov_k3", but "report-2" has no such part before the dash and stays
    // as it is.
    id.replace(copySuffix, QStringLiteral("\\1"));
    return id;
}

QString foldedName(const QString &name)
{
    // simplified() trims the ends and reduces each run of blanks to one space, so "  Пётр   Ёлкин
    // " becomes "пётр ёлкин" and then, after the next line, "петр елкин".
    QString folded = name.simplified().toLower();
    folded.replace(QChar(0x0451), QChar(0x0435)); // ё → е
    return folded;
}

QDate recordDay(const JournalRecord &record)
{
    // A time read from the file keeps the offset it was written with: its date is the pupil's.
    return record.finished.date();
}

namespace {

// A filter with its name folded once, not once per record.
struct PreparedFilter {
    QString work;
    QDate from, to;
    QString name;
};

PreparedFilter prepare(const JournalFilter &filter)
{
    PreparedFilter p{filter.work, filter.from, filter.to, foldedName(filter.name)};
    // The swap happens only when both ends are valid. A range with one open end is used as given.
    if (p.from.isValid() && p.to.isValid() && p.from > p.to)
        std::swap(p.from, p.to);
    return p;
}

bool matchesPrepared(const JournalEntry &entry, const PreparedFilter &p)
{
    if (!p.work.isEmpty() && entry.record.work != p.work)
        return false;
    const QDate day = recordDay(entry.record);
    if (p.from.isValid() && day < p.from)
        return false;
    if (p.to.isValid() && day > p.to)
        return false;
    // A name filter matches a part of the name: a folded "ива" matches "иванов петр". The filter
    // name is folded the same way as the stored name, so "Ёлкин" finds "елкин".
    return p.name.isEmpty() || entry.foldedPupil.contains(p.name);
}

} // namespace

// A copy of the entry is made so that an entry built by hand, with no folded name, can still match
// a name filter. The entry that was passed in stays unchanged.
bool matches(const JournalEntry &entry, const JournalFilter &filter)
{
    JournalEntry e = entry;
    if (e.foldedPupil.isEmpty())
        e.foldedPupil = foldedName(e.record.pupil);
    return matchesPrepared(e, prepare(filter));
}

// The filter is prepared once for the whole list. Entries that pass keep their order.
QList<JournalEntry> filterJournal(const QList<JournalEntry> &entries, const JournalFilter &filter)
{
    const PreparedFilter p = prepare(filter);
    QList<JournalEntry> out;
    for (const JournalEntry &entry : entries) {
        if (matchesPrepared(entry, p))
            out.append(entry);
    }
    return out;
}

QStringList worksOf(const QList<JournalEntry> &entries)
{
    QStringList works;
    for (const JournalEntry &entry : entries) {
        // Duplicates are skipped by a linear search. The list is then sorted with the locale's
        // collation, so Cyrillic titles come in alphabetical order.
        if (!works.contains(entry.record.work))
            works << entry.record.work;
    }
    std::sort(works.begin(), works.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return works;
}

QList<std::optional<int>> variantsOf(const QList<JournalEntry> &entries, const QString &work)
{
    QList<std::optional<int>> variants;
    for (const JournalEntry &entry : entries) {
        if (entry.record.work == work && !variants.contains(entry.record.variant))
            variants << entry.record.variant;
    }
    // nullopt sorts before every number.
    std::sort(variants.begin(), variants.end());
    return variants;
}

QMap<int, int> markCounts(const QList<JournalEntry> &entries)
{
    QMap<int, int> counts;
    // Starting from 2 and 5 makes the marks 2 to 5 always appear, with a count of 0 if needed. A
    // mark that occurs outside that range widens the range.
    int lowest = 2;
    int highest = 5;
    for (const JournalEntry &entry : entries) {
        if (const std::optional<int> &mark = entry.record.mark) {
            ++counts[*mark];
            lowest = std::min(lowest, *mark);
            highest = std::max(highest, *mark);
        }
    }
    // The scale between has no gaps, so the bars stand where a teacher expects them.
    if (qint64(highest) - lowest <= 100) {
        // The width is computed in 64 bits, so extreme marks cannot overflow it. When a stray mark
        // makes the span larger than 100, only the marks that occur are listed, with no filling
        // between them.
        for (int m = lowest; m <= highest; ++m)
            counts.insert(m, counts.value(m));
    }
    return counts;
}

QList<ProblemShare> problemShares(const QList<JournalEntry> &entries, const QString &work,
                                  const std::optional<int> &variant)
{
    QMap<int, ProblemShare> byNumber;
    for (const JournalEntry &entry : entries) {
        if (entry.record.work != work || entry.record.variant != variant)
            continue;
        // The last answer to each problem: an earlier try at the extra problem was replaced.
        QMap<int, const JournalItem *> last;
        // Items are inserted in record order, so a later try at the same number overwrites the
        // earlier pointer. Iterating the QMap then visits the numbers in ascending order.
        for (const JournalItem &item : entry.record.items)
            last.insert(item.number, &item);
        for (const JournalItem *answer : std::as_const(last)) {
            const JournalItem &item = *answer;
            // An item with no verdict is left out of both right and answered, so it does not lower
            // the share.
            if (!item.right)
                continue;
            ProblemShare &share = byNumber[item.number];
            share.number = item.number;
            ++share.answered;
            if (*item.right)
                ++share.right;
        }
    }
    // QMap gives its values in key order, which makes the problems ordered by number.
    return byNumber.values();
}

QString journalHeader(int column)
{
    static const char16_t *const kHeaders[JournalColumnCount] = {
        u"Дата", u"Время", u"Компьютер", u"Учётная запись", u"Ученик", u"Работа", u"Вариант", u"Оценка", u"Ошибок",
    };
    // A column outside 0 to JournalColumnCount-1 gets an empty header instead of reading past the
    // array.
    return column >= 0 && column < JournalColumnCount ? QString::fromUtf16(kHeaders[column]) : QString();
}

namespace {

QString optionalNumber(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}

// A missing number sorts before every number.
QVariant optionalKey(const std::optional<int> &value)
{
    // INT_MIN minus one, taken as a 64-bit value, is below every int, so a missing value sorts
    // before even the smallest real number.
    return value ? qlonglong(*value) : qlonglong(std::numeric_limits<int>::min()) - 1;
}

} // namespace

QString journalCell(const JournalRecord &record, int column)
{
    const QDateTime &t = record.finished;
    switch (column) {
    case ColumnDate:
        // A record whose time is invalid shows empty date and time cells.
        return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case ColumnTime:
        return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString();
    case ColumnComputer:
        return record.computer;
    case ColumnAccount:
        return record.account;
    case ColumnPupil:
        return record.pupil;
    case ColumnWork:
        return record.work;
    case ColumnVariant:
        return optionalNumber(record.variant);
    case ColumnMark:
        return optionalNumber(record.mark);
    case ColumnErrors:
        return optionalNumber(record.errors);
    default:
        return QString();
    }
}

QString entryAccount(const JournalEntry &entry)
{
    return entry.owner.isEmpty() ? entry.record.account : entry.owner;
}

// An owner that is not known (empty) never counts as a dispute. This means a record whose owner is
// not known is shown just as it names itself.
bool accountDisputed(const JournalEntry &entry)
{
    // Account names are compared as the systems compare them: Windows ignores their case.
    return !entry.owner.isEmpty() && entry.owner.compare(entry.record.account, Qt::CaseInsensitive) != 0;
}

QString accountDisputeText(const JournalEntry &entry)
{
    if (!accountDisputed(entry))
        return QString();
    if (entry.record.account.isEmpty())
        return QStringLiteral("Файл записан учётной записью «%1», а в записи учётная запись не указана.").arg(entry.owner);
    return QStringLiteral("Файл записан учётной записью «%1», а в записи указана учётная запись «%2».")
        .arg(entry.owner, entry.record.account);
}

// Only the account column differs from the record's own text. The other columns are handed to the
// JournalRecord overload.
QString journalCell(const JournalEntry &entry, int column)
{
    if (column != ColumnAccount)
        return journalCell(entry.record, column);
    if (!accountDisputed(entry))
        return entryAccount(entry);
    if (entry.record.account.isEmpty())
        return QStringLiteral("⚠ %1 (в записи не указана)").arg(entry.owner);
    return QStringLiteral("⚠ %1 (в записи: %2)").arg(entry.owner, entry.record.account);
}

QVariant journalSortKey(const JournalEntry &entry, int column)
{
    // The account is sorted by the shown account (the owner when it is known), folded, and not by
    // the text with the warning mark.
    if (column == ColumnAccount)
        return foldedName(entryAccount(entry));
    return journalSortKey(entry.record, column);
}

QVariant journalSortKey(const JournalRecord &record, int column)
{
    switch (column) {
    case ColumnDate:
        // The day and, within it, the moment: the same instant everywhere, whatever the offset.
        return record.finished.toMSecsSinceEpoch();
    case ColumnTime:
        // The time of day as the pupil's clock showed it, seconds included.
        return qlonglong(record.finished.time().msecsSinceStartOfDay());
    case ColumnVariant:
        return optionalKey(record.variant);
    case ColumnMark:
        return optionalKey(record.mark);
    case ColumnErrors:
        return optionalKey(record.errors);
    case ColumnComputer:
    case ColumnAccount:
    case ColumnPupil:
    case ColumnWork:
        // Text columns sort by their folded cell text, so case and "ё" do not split names that
        // belong together.
        return foldedName(journalCell(record, column));
    default:
        return QVariant();
    }
}

QList<QStringList> journalItemRows(const JournalRecord &record)
{
    const bool own = hasOwnNumbers(record);
    // Counts each number first, so that only the numbers with more than one try get a "(попытка
    // k)" suffix. tried then numbers those tries 1, 2, … in record order.
    QMap<int, int> tries;
    for (const JournalItem &item : record.items)
        ++tries[item.number];
    QMap<int, int> tried;
    QList<QStringList> rows;
    for (const JournalItem &item : record.items) {
        QString verdict;
        if (item.right) {
            verdict = *item.right ? QStringLiteral("верно") : QStringLiteral("неверно");
        } else {
            QStringList parts;
            if (item.n)
                parts << QStringLiteral("n = ") + localeForm(*item.n);
            if (item.deltaN)
                parts << QStringLiteral("Δn = ") + localeForm(*item.deltaN);
            verdict = parts.join(QStringLiteral("; "));
        }
        QString number = QString::number(item.number);
        if (tries.value(item.number) > 1)
            number += QStringLiteral(" (попытка %1)").arg(++tried[item.number]);
        QStringList row{number, item.answer, verdict};
        // The two extra columns are added to every row when any item has own numbers. An item that
        // has none gets empty texts there, so all rows keep the same width.
        if (own)
            row << item.numbers.join(QStringLiteral("; ")) << item.key;
        rows.append(row);
    }
    return rows;
}

bool hasOwnNumbers(const JournalRecord &record)
{
    return std::any_of(record.items.cbegin(), record.items.cend(),
                       [](const JournalItem &item) { return !item.numbers.isEmpty() || !item.key.isEmpty(); });
}

QString csvField(const QString &text)
{
    QString field = text;
    // The apostrophe is added before the quote test. For example, "-5" becomes "'-5", and "=a;b"
    // becomes "\"'=a;b\"".
    if (!field.isEmpty()) {
        const QChar first = field.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            field.prepend(QLatin1Char('\''));
    }
    static const QString kQuoted = QStringLiteral(";,\t\"\n\r");
    if (std::any_of(field.cbegin(), field.cend(), [](QChar c) { return kQuoted.contains(c); })) {
        // A quote inside a field is doubled before the field is wrapped: a"b,c becomes "a""b,c".
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QByteArray journalCsv(const QList<JournalEntry> &entries, LineEnding ending)
{
    const QString newline = ending == LineEnding::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    // The reserve is only a size estimate, about 64 characters per line including the header;
    // longer lines simply make the string grow.
    text.reserve(64 * (entries.size() + 1));
    QStringList fields;
    for (int c = 0; c < JournalColumnCount; ++c)
        fields << csvField(journalHeader(c));
    text += fields.join(QLatin1Char(';')) + newline;
    for (const JournalEntry &entry : entries) {
        fields.clear();
        for (int c = 0; c < JournalColumnCount; ++c)
            fields << csvField(journalCell(entry, c));
        // Each row has exactly JournalColumnCount fields joined by ";", and the rows are in the
        // order the entries were given.
        text += fields.join(QLatin1Char(';')) + newline;
    }
    // The byte-order mark tells a spreadsheet the file is UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace lucheved
