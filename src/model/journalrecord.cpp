// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/journalrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace lucheved {

namespace {

QJsonValue optionalInt(const std::optional<int> &value)
{
    // An empty optional becomes JSON null rather than a missing key, so variant, mark and errors
    // are present in every written record.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A whole number, null or absent; anything else makes the file foreign.
bool readOptionalInt(const QJsonObject &object, const char *key, std::optional<int> &out)
{
    // A missing key and a null both read as "no value" and succeed; only a present value of the
    // wrong kind fails the whole record.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isNull() || value.isUndefined()) {
        out.reset();
        return true;
    }
    if (!value.isDouble())
        return false;
    // The range test is written as a negation so that a NaN, which fails every comparison, is
    // rejected as well. A fraction such as 3.5 fails the truncation test, while 4.0 is accepted as
    // 4.
    const double d = value.toDouble();
    // Out of int's range (1e300 in a broken file) the conversion below would be undefined.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())
        || d != std::trunc(d))
        return false;
    out = static_cast<int>(d);
    return true;
}

bool readString(const QJsonObject &object, const char *key, QString &out)
{
    // Follows the same rule as readOptionalInt: absent or null leaves an empty string and
    // succeeds, and a number or an array where text belongs fails.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        out.clear();
        return true;
    }
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

QDateTime readTime(const QJsonObject &object, const char *key)
{
    // Never fails: a missing key, a non-string or a malformed time gives an invalid QDateTime, and
    // the caller decides whether that is acceptable.
    return QDateTime::fromString(object.value(QLatin1String(key)).toString(), Qt::ISODate);
}

} // namespace

QString isoWithOffset(const QDateTime &time)
{
    // An invalid time becomes an empty string, which readTime later reads back as invalid.
    if (!time.isValid())
        return {};
    // Qt writes a UTC time with "Z"; the journal always shows the offset, so that a teacher reads
    // every record the same way.
    const int offset = time.offsetFromUtc();
    // Converting to a fixed offset makes toString print the wall-clock time of that offset, and
    // the sign and hours:minutes are then appended by hand. For example, 10800 s gives 180 minutes
    // and "+03:00", -16200 s gives 270 minutes and "-04:30", and a UTC time gives "+00:00".
    const QDateTime local = time.toOffsetFromUtc(offset);
    const int minutes = qAbs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
           + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QJsonObject toJson(const JournalRecord &record)
{
    QJsonArray items;
    // Optional item fields are left out when empty, whereas the record-level optionals are written
    // as null. recordFromJson treats a missing field and a null alike, so both forms read back the
    // same.
    for (const JournalItem &item : record.items) {
        QJsonObject o;
        o.insert(QStringLiteral("number"), item.number);
        o.insert(QStringLiteral("answer"), item.answer);
        if (item.right)
            o.insert(QStringLiteral("right"), *item.right);
        if (item.n)
            o.insert(QStringLiteral("n"), *item.n);
        if (item.deltaN)
            o.insert(QStringLiteral("deltaN"), *item.deltaN);
        if (!item.numbers.isEmpty())
            o.insert(QStringLiteral("numbers"), QJsonArray::fromStringList(item.numbers));
        if (!item.key.isEmpty())
            o.insert(QStringLiteral("key"), item.key);
        items.append(o);
    }
    QJsonObject o;
    o.insert(QStringLiteral("program"), record.program);
    o.insert(QStringLiteral("version"), record.version);
    o.insert(QStringLiteral("work"), record.work);
    o.insert(QStringLiteral("pupil"), record.pupil);
    o.insert(QStringLiteral("variant"), optionalInt(record.variant));
    // started and finished pass through isoWithOffset, so an invalid finished time is written as
    // "" and recordFromJson then refuses the file.
    o.insert(QStringLiteral("started"), isoWithOffset(record.started));
    o.insert(QStringLiteral("finished"), isoWithOffset(record.finished));
    o.insert(QStringLiteral("computer"), record.computer);
    o.insert(QStringLiteral("account"), record.account);
    o.insert(QStringLiteral("items"), items);
    o.insert(QStringLiteral("mark"), optionalInt(record.mark));
    o.insert(QStringLiteral("errors"), optionalInt(record.errors));
    return o;
}

QByteArray recordBytes(const JournalRecord &record)
{
    return QJsonDocument(toJson(record)).toJson(QJsonDocument::Indented);
}

std::optional<JournalRecord> recordFromJson(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Each check below returns nullopt on its first failure, so a caller never receives a partly
    // filled record. Keys the reader does not know are ignored.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    JournalRecord r;
    if (!readString(o, "program", r.program) || !readString(o, "version", r.version)
        || !readString(o, "work", r.work) || !readString(o, "pupil", r.pupil)
        || !readString(o, "computer", r.computer) || !readString(o, "account", r.account))
        return std::nullopt;
    // A record with no work name is refused, although every other string may be empty.
    if (r.work.isEmpty())
        return std::nullopt;
    if (!readOptionalInt(o, "variant", r.variant) || !readOptionalInt(o, "mark", r.mark)
        || !readOptionalInt(o, "errors", r.errors))
        return std::nullopt;
    r.started = readTime(o, "started");
    r.finished = readTime(o, "finished");
    // Only finished is required: an invalid started time is kept as it is, but an invalid finished
    // time rejects the file.
    if (!r.finished.isValid())
        return std::nullopt;
    const QJsonValue items = o.value(QStringLiteral("items"));
    // A missing or null items key gives a record with no items, and anything other than an array
    // there is refused. A null or missing item number reads as 0.
    if (!items.isUndefined() && !items.isNull()) {
        if (!items.isArray())
            return std::nullopt;
        for (const QJsonValue &v : items.toArray()) {
            if (!v.isObject())
                return std::nullopt;
            const QJsonObject io = v.toObject();
            JournalItem item;
            std::optional<int> number;
            if (!readOptionalInt(io, "number", number) || !readString(io, "answer", item.answer))
                return std::nullopt;
            item.number = number.value_or(0);
            const QJsonValue right = io.value(QStringLiteral("right"));
            if (right.isBool())
                item.right = right.toBool();
            else if (!right.isUndefined() && !right.isNull())
                return std::nullopt;
            // Unlike right, numbers and key, an n or deltaN that is not a number is dropped
            // silently instead of refusing the file.
            if (io.value(QStringLiteral("n")).isDouble())
                item.n = io.value(QStringLiteral("n")).toDouble();
            if (io.value(QStringLiteral("deltaN")).isDouble())
                item.deltaN = io.value(QStringLiteral("deltaN")).toDouble();
            // A problem with the pupil's own numbers: each number as shown, and the key.
            const QJsonValue numbers = io.value(QStringLiteral("numbers"));
            if (numbers.isArray()) {
                for (const QJsonValue &n : numbers.toArray()) {
                    if (!n.isString())
                        return std::nullopt;
                    item.numbers << n.toString();
                }
            } else if (!numbers.isUndefined() && !numbers.isNull()) {
                return std::nullopt;
            }
            if (!readString(io, "key", item.key))
                return std::nullopt;
            r.items.append(item);
        }
    }
    return r;
}

namespace {

// Letters, digits, '-' and '_' survive; anything else in a computer name becomes '_'.
QString fileSafe(const QString &text)
{
    QString out;
    // For example, "kab 12/pc3" becomes "kab_12_pc3", and the result is cut to 40 characters.
    for (const QChar c : text)
        out += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return out.left(40);
}

} // namespace

// The field width of 16 with '0' fill keeps the part at a fixed length even when the high bits of
// the number are zero.
QString unguessablePart()
{
    // 64 bits from the system's own source of randomness (getrandom, or the system's generator on
    // Windows): a pupil who knows the names and the minute cannot find a file by trying.
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

QString recordFileName(const QDateTime &time, const QString &computer, qint64 processId, int counter,
                       const QString &unguessable)
{
    // fileSafe turns '%' into '_', so the later arg calls can only fill %3 and %4. A computer name
    // that reduces to nothing becomes "pc": with process 4711, counter 7 and no unguessable part,
    // the name ends "_pc_4711_7.json".
    QString name = QStringLiteral("%1_%2_%3_%4")
                       .arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")),
                            fileSafe(computer).isEmpty() ? QStringLiteral("pc") : fileSafe(computer))
                       .arg(processId)
                       .arg(counter);
    if (!unguessable.isEmpty())
        name += QLatin1Char('_') + unguessable;
    return name + QStringLiteral(".json");
}

QString safeFolderName(const QString &typed)
{
    // Holds both path separators and the other characters that Windows refuses in a file name.
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    // simplified first trims the text and folds each run of blanks, tabs or line breaks into one
    // blank. For example, " ../Иванов " becomes "../Иванов", the "/" then gives ".._Иванов", and
    // the ".." rule gives "__Иванов".
    for (const QChar c : typed.simplified()) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || kForbidden.contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    while (out.contains(QStringLiteral("..")))
        out.replace(QStringLiteral(".."), QStringLiteral("_"));
    // Strips leading dots and blanks one at a time, so ".hidden" becomes "hidden".
    while (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char(' ')))
        out.remove(0, 1);
    // Trims after the cut because the cut to 64 characters can end on a blank.
    out = out.left(64).trimmed();
    // Windows refuses a trailing dot or blank in a folder name.
    while (out.endsWith(QLatin1Char('.')))
        out.chop(1);
    return out.isEmpty() ? QStringLiteral("без имени") : out;
}

QString pictureBaseName(const QString &work, const QDateTime &time)
{
    // The regex takes any blanks around each colon with it, so "A :B" and "A: B" both give "A -
    // B"; without it, safeFolderName would turn the colon into "_".
    QString readable = work;
    // "Задачи: волновая оптика": a colon no file system everywhere takes, and "_ " reads badly.
    readable.replace(QRegularExpression(QStringLiteral("\\s*:\\s*")), QStringLiteral(" - "));
    return safeFolderName(readable) + QLatin1Char('_') + time.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

} // namespace lucheved
