// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A record of the class journal as JSON: every kind of work read back field for field, a foreign
// or broken file refused, the times written with their UTC offset, file names that never collide,
// and a pupil's typed name made into one safe folder name.

#include "model/classjournal.h"
#include "model/journalrecord.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QFileInfo>
#include <QRegularExpression>

using namespace lucheved;

// Registering JournalRecord as a metatype is what lets roundTrip_data use it as a QTest column and
// lets roundTrip take it back out with QFETCH.
Q_DECLARE_METATYPE(lucheved::JournalRecord)

namespace {

// Builds a time on one fixed day with the seconds always 5 and a fixed UTC offset in whole hours.
// For example, at(9, 0, 3) is 2026-12-13 09:00:05+03:00, and at(23, 59, -5) uses an offset of
// -18000 seconds, five hours west.
QDateTime at(int hour, int minute, int offsetHours)
{
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute, 5), Qt::OffsetFromUTC, offsetHours * 3600);
}

// Fills every field shared by all kinds of work, so each data row sets only what its kind adds.
// The sitting runs from 09:00:05 to 09:20:05, both at +03:00.
JournalRecord base(const QString &work)
{
    JournalRecord r;
    r.program = QStringLiteral("Лучевед");
    r.version = QStringLiteral("0.1.0");
    r.work = work;
    r.pupil = QStringLiteral("Иванова Маша, 9Б");
    r.started = at(9, 0, 3);
    r.finished = at(9, 20, 3);
    r.computer = QStringLiteral("kab12-pc3");
    r.account = QStringLiteral("pupil");
    return r;
}

} // namespace

class TstJournalRecord : public QObject
{
    Q_OBJECT
private slots:
    // Each row covers a different shape of record: a variant with verdicts, items carrying shown
    // numbers and a computed key, no variant, an empty pupil with no mark, and trials with n and
    // Δn but no verdict.
    void roundTrip_data()
    {
        QTest::addColumn<JournalRecord>("record");

        JournalRecord problems = base(QStringLiteral("Задачи: волновая оптика"));
        problems.variant = 2;
        // The third answer holds quotes, a semicolon and a leading equals sign, and it must come
        // back from the JSON unchanged.
        problems.items = {{1, QStringLiteral("1.5"), true, {}, {}}, {2, QStringLiteral("не знаю"), false, {}, {}},
                          {6, QStringLiteral("=2+2;\"x\""), true, {}, {}}};
        problems.mark = 4;
        problems.errors = 1;
        QTest::newRow("problem set") << problems;

        // Each pupil's own numbers: every problem keeps the numbers shown and the key computed.
        JournalRecord own = base(QStringLiteral("Задачи: волновая оптика"));
        own.variant = 1;
        // The three-argument item sets only number, answer and verdict. numbers and key are filled
        // in afterwards, so they are present only where this row sets them.
        JournalItem first(1, QStringLiteral("0"), true);
        first.numbers = QStringList{QStringLiteral("разность хода = 2,31 мкм"), QStringLiteral("длина волны = 660 нм")};
        first.key = QStringLiteral("0");
        JournalItem sixth(6, QStringLiteral("433 фиолетовый"), true);
        sixth.numbers = QStringList{QStringLiteral("период решётки = 0.01 мм"), QStringLiteral("порядок спектра = 3")};
        sixth.key = QStringLiteral("433 фиолетовый");
        own.items = {first, JournalItem(2, QStringLiteral("не знаю"), false), sixth};
        own.mark = 2;
        own.errors = 1;
        QTest::newRow("problem set with the pupil's own numbers") << own;

        JournalRecord pictures = base(QStringLiteral("Тест: спектры"));
        pictures.items = {{1, QStringLiteral("2"), true, {}, {}}, {3, QString(), false, {}, {}}};
        pictures.mark = 3;
        pictures.errors = 2;
        QTest::newRow("picture test, no variant") << pictures;

        JournalRecord lab6 = base(QStringLiteral("Лабораторная работа №6"));
        // An empty pupil must be read back as empty. The roundTrip comparison fails if reading
        // substitutes any name for it.
        lab6.pupil.clear();   // the name prompt cancelled
        lab6.items = {{1, QStringLiteral("0,55"), true, {}, {}}, {2, QStringLiteral("0.7"), false, {}, {}}};
        lab6.errors = 1;
        QTest::newRow("lab 6, no name, no mark") << lab6;

        JournalRecord lab4 = base(QStringLiteral("Лабораторная работа №4"));
        lab4.items = {{1, QStringLiteral("R = 60; a = 50; b = 34"), {}, 1.48, 0.13},
                      {2, QStringLiteral("R = 60; a = 34; b = 50"), {}, 0.68, 0.06}};
        // A negative offset on the finishing time only. roundTrip checks this offset on its own,
        // because QDateTime equality compares the instant, and a time shifted to another offset
        // would still compare equal.
        lab4.finished = at(23, 59, -5);   // a negative offset
        QTest::newRow("lab 4, trials with n and Δn") << lab4;
    }
    // Writes the record with recordBytes, reads it with recordFromJson and compares every field
    // and every item. It then parses the same bytes as plain JSON to check the outward form.
    void roundTrip()
    {
        QFETCH(JournalRecord, record);
        const std::optional<JournalRecord> back = recordFromJson(recordBytes(record));
        QVERIFY(back);
        QCOMPARE(back->program, record.program);
        QCOMPARE(back->version, record.version);
        QCOMPARE(back->work, record.work);
        QCOMPARE(back->pupil, record.pupil);
        QCOMPARE(back->variant, record.variant);
        QCOMPARE(back->started, record.started);
        QCOMPARE(back->finished, record.finished);
        // Equality above ignores the offset, so this line is what catches a finishing time that
        // comes back at the same instant in a different zone.
        QCOMPARE(back->finished.offsetFromUtc(), record.finished.offsetFromUtc());
        QCOMPARE(back->computer, record.computer);
        QCOMPARE(back->account, record.account);
        QCOMPARE(back->mark, record.mark);
        QCOMPARE(back->errors, record.errors);
        QCOMPARE(back->items.size(), record.items.size());
        for (int i = 0; i < record.items.size(); ++i) {
            QCOMPARE(back->items[i].number, record.items[i].number);
            QCOMPARE(back->items[i].answer, record.items[i].answer);
            QCOMPARE(back->items[i].right, record.items[i].right);
            QCOMPARE(back->items[i].n, record.items[i].n);
            QCOMPARE(back->items[i].deltaN, record.items[i].deltaN);
            QCOMPARE(back->items[i].numbers, record.items[i].numbers);
            QCOMPARE(back->items[i].key, record.items[i].key);
        }
        // What a teacher's spreadsheet or another program reads: English names, nulls, offsets.
        const QJsonObject o = QJsonDocument::fromJson(recordBytes(record)).object();
        // All twelve keys must be written even when their value is empty, so a reader never has to
        // guess whether a field was left out.
        for (const char *key : {"program", "version", "work", "pupil", "variant", "started", "finished",
                                "computer", "account", "items", "mark", "errors"})
            QVERIFY2(o.contains(QLatin1String(key)), key);
        // An unset variant or mark is written as JSON null rather than dropped, which the key
        // check above already requires to be present.
        QCOMPARE(o.value(QStringLiteral("variant")).isNull(), !record.variant.has_value());
        QCOMPARE(o.value(QStringLiteral("mark")).isNull(), !record.mark.has_value());
        // The finishing time must be exactly seconds precision followed by a ±hh:mm offset. This
        // shape has no fraction and no trailing Z.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                    .match(o.value(QStringLiteral("finished")).toString()).hasMatch());
    }

    // UTC must be written as +00:00 rather than Z. The half-hour row is 19800 seconds, which is
    // 5.5 hours and so prints as +05:30.
    void isoWithOffset_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("Moscow") << at(9, 5, 3) << "2026-12-13T09:05:05+03:00";
        QTest::newRow("UTC is +00:00, not Z") << QDateTime(QDate(2026, 12, 13), QTime(9, 5, 5), Qt::UTC)
                                             << "2026-12-13T09:05:05+00:00";
        QTest::newRow("west of Greenwich") << at(23, 59, -5) << "2026-12-13T23:59:05-05:00";
        QTest::newRow("half an hour") << QDateTime(QDate(2026, 1, 2), QTime(7, 0), Qt::OffsetFromUTC, 19800)
                                      << "2026-01-02T07:00:00+05:30";
    }
    void isoWithOffset()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(lucheved::isoWithOffset(time), text);
    }

    // Every row here must be refused. "cut off halfway" is the first half of a valid record's own
    // bytes. The rows show that a missing work, a missing finishing time, or a field of the wrong
    // JSON type each make the whole file foreign. That includes a mark of 1e300, which fits no
    // int.
    void foreignFilesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = recordBytes(base(QStringLiteral("Тест: спектры")));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("Оценка 5");
        QTest::newRow("cut off halfway") << good.left(good.size() / 2);
        QTest::newRow("an array") << QByteArray("[1, 2]");
        QTest::newRow("an empty object") << QByteArray("{}");
        QTest::newRow("work missing") << QByteArray(R"({"finished":"2026-12-13T09:00:00+03:00","items":[]})");
        QTest::newRow("work a number") << QByteArray(R"({"work":5,"finished":"2026-12-13T09:00:00+03:00"})");
        QTest::newRow("numbers not a list") << QByteArray(R"({"work":"w","finished":"2026-12-13T09:00:00+03:00","items":[{"number":1,"answer":"1","numbers":"2,25"}]})");
        QTest::newRow("a number among the numbers") << QByteArray(R"({"work":"w","finished":"2026-12-13T09:00:00+03:00","items":[{"number":1,"answer":"1","numbers":[2.25]}]})");
        QTest::newRow("a key that is no text") << QByteArray(R"({"work":"w","finished":"2026-12-13T09:00:00+03:00","items":[{"number":1,"answer":"1","key":1}]})");
        QTest::newRow("no finishing time") << QByteArray(R"({"work":"Тест: спектры"})");
        QTest::newRow("a mark of 4.5") << QByteArray(R"({"work":"Тест: спектры","finished":"2026-12-13T09:00:00+03:00","mark":4.5})");
        QTest::newRow("a mark beyond any whole number") << QByteArray(R"({"work":"Тест: спектры","finished":"2026-12-13T09:00:00+03:00","mark":1e300})");
        QTest::newRow("a mark as text") << QByteArray(R"({"work":"Тест: спектры","finished":"2026-12-13T09:00:00+03:00","mark":"5"})");
        QTest::newRow("items not a list") << QByteArray(R"({"work":"Тест: спектры","finished":"2026-12-13T09:00:00+03:00","items":"1"})");
        QTest::newRow("an item not an object") << QByteArray(R"({"work":"Тест: спектры","finished":"2026-12-13T09:00:00+03:00","items":[3]})");
        QTest::newRow("right as text") << QByteArray(R"({"work":"Тест: спектры","finished":"2026-12-13T09:00:00+03:00","items":[{"number":1,"right":"да"}]})");
    }
    // Refusal is an empty optional, not a partly filled record.
    void foreignFilesRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!recordFromJson(bytes));
    }

    // The same timestamp with 2 computers × 2 process ids × 50 counters must give 200 distinct
    // names. Computer, pid and counter therefore all have to reach the name.
    void fileNamesNeverCollide()
    {
        // Two computers of the same class, two processes on one, many records in one millisecond.
        const QDateTime t = at(9, 5, 3);
        QSet<QString> names;
        for (const QString &computer : {QStringLiteral("kab12-pc3"), QStringLiteral("kab12-pc4")})
            for (qint64 pid : {4711, 4712})
                for (int counter = 1; counter <= 50; ++counter)
                    names.insert(recordFileName(t, computer, pid, counter));
        QCOMPARE(names.size(), 2 * 2 * 50);
        // A computer's name cannot reach outside the folder or make a foreign file name.
        const QString odd = recordFileName(t, QStringLiteral("../x/y:z"), 1, 1);
        QVERIFY(!odd.contains(QLatin1Char('/')));
        QVERIFY(!odd.contains(QLatin1Char(':')));
        QVERIFY(odd.endsWith(QLatin1String(".json")));
    }

    // The part of a name nobody can guess: 64 bits, never the same twice in practice, and a record
    // named with it is still known as one record across its versions ("-2" of an older move).
    void unguessableNames()
    {
        // A thousand draws, each exactly 16 lowercase hex digits, with no repeats among them.
        QSet<QString> parts;
        for (int i = 0; i < 1000; ++i) {
            const QString part = unguessablePart();
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(part).hasMatch(), qPrintable(part));
            parts.insert(part);
        }
        QCOMPARE(parts.size(), 1000);
        // The expected layout is date-time-milliseconds, computer, pid, counter and the
        // unguessable part, joined by underscores. Here 09:05:05 with no milliseconds becomes
        // 20261213-090505-000.
        const QString name = recordFileName(at(9, 5, 3), QStringLiteral("kab12-pc3"), 4711, 7, QStringLiteral("9f3c0a61d2b84e57"));
        QCOMPARE(name, QStringLiteral("20261213-090505-000_kab12-pc3_4711_7_9f3c0a61d2b84e57.json"));
        // recordId strips .json and also a trailing -N copy suffix. Both the plain and the "-2"
        // file therefore name the same record.
        QCOMPARE(recordId(name), QStringLiteral("20261213-090505-000_kab12-pc3_4711_7_9f3c0a61d2b84e57"));
        QCOMPARE(recordId(QStringLiteral("20261213-090505-000_kab12-pc3_4711_7_9f3c0a61d2b84e57-2.json")),
                 QStringLiteral("20261213-090505-000_kab12-pc3_4711_7_9f3c0a61d2b84e57"));
        // Names written before the part existed keep their identity.
        QCOMPARE(recordId(QStringLiteral("20261213-090505-000_kab12-pc3_4711_7-3.json")),
                 QStringLiteral("20261213-090505-000_kab12-pc3_4711_7"));
    }

    // An empty expected value means no exact result is compared and only the invariants in
    // safeFolderName are checked. The 100-character row shows that names are cut to 64 characters.
    void safeFolderName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");   // empty: only the rules below are checked
        QTest::newRow("an ordinary name") << "Иванова Маша 9Б" << "Иванова Маша 9Б";
        QTest::newRow("climbing out") << "../../x" << "";
        QTest::newRow("the parent folder") << ".." << "";
        QTest::newRow("a hidden folder") << ".x" << "x";
        QTest::newRow("control characters") << QStringLiteral("Маша\t\x01\x1b[31m\n9Б") << "";
        QTest::newRow("100 characters") << QString(100, QChar(u'Ж')) << QString(64, QChar(u'Ж'));
        QTest::newRow("a slash") << "/" << "";
        QTest::newRow("a backslash") << "\\" << "";
        QTest::newRow("a Windows path") << "C:\\Windows\\..\\x" << "";
        QTest::newRow("an absolute path") << "/etc/passwd" << "";
        QTest::newRow("empty") << "" << "без имени";
        QTest::newRow("only blanks") << "   " << "без имени";
        QTest::newRow("only dots") << "...." << "";
    }
    void safeFolderName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // Whatever the input, the result is non-empty, at most 64 characters, free of slashes,
        // backslashes, "..", a leading dot and control characters.
        const QString safe = lucheved::safeFolderName(typed);
        if (!expected.isEmpty())
            QCOMPARE(safe, expected);
        QVERIFY(!safe.isEmpty());
        QVERIFY(safe.size() <= 64);
        QVERIFY(!safe.contains(QLatin1Char('/')));
        QVERIFY(!safe.contains(QLatin1Char('\\')));
        QVERIFY(!safe.contains(QLatin1String("..")));
        QVERIFY(!safe.startsWith(QLatin1Char('.')));
        for (const QChar c : safe)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(safe));
        // Whatever was typed, the folder is one level inside the journal's picture folder.
        const QString root = QStringLiteral("/journal/снимки");
        const QString path = QDir::cleanPath(root + QLatin1Char('/') + safe);
        QCOMPARE(QFileInfo(path).path(), root);
    }

    // A picture's file name reads as the pupil would write it: the title's colon as a dash.
    void pictureBaseName_data()
    {
        // A colon becomes " - " even when no blanks surround it, as in "a:b" giving "a - b". The
        // time is appended after an underscore as yyyy-MM-dd_HH-mm-ss.
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a problem set") << "Задачи: волновая оптика" << "Задачи - волновая оптика_2026-12-14_09-10-05";
        QTest::newRow("the picture test") << "Тест: спектры" << "Тест - спектры_2026-12-14_09-10-05";
        QTest::newRow("a lab work") << "Лабораторная работа №6" << "Лабораторная работа №6_2026-12-14_09-10-05";
        QTest::newRow("a colon without blanks") << "a:b" << "a - b_2026-12-14_09-10-05";
    }
    void pictureBaseName()
    {
        QFETCH(QString, work);
        QFETCH(QString, expected);
        // The time has no zone given, so it is local time. The expected text is its clock reading
        // exactly as constructed.
        QCOMPARE(lucheved::pictureBaseName(work, QDateTime(QDate(2026, 12, 14), QTime(9, 10, 5))), expected);
    }
};

// The guiless main runs these tests without a widget application, since nothing here shows a
// window.
QTEST_GUILESS_MAIN(TstJournalRecord)
#include "tst_journalrecord.moc"
