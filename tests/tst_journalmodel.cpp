// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class journal as the teacher reads it, without a window: which files of a folder are records,
// the filters, the two charts, the sort keys, a record's answers and the file for a spreadsheet.

#include "model/classjournal.h"
#include "model/numberformat.h"
#include "simulatedclass.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace lucheved;

namespace {

const QDate kToday(2026, 12, 14);

// Wraps a bare record as a journal entry, with the folded pupil name as the third field and empty
// text in the other two. Tests that need an owner set `owner` on the result themselves.
JournalEntry entryOf(const JournalRecord &record)
{
    return JournalEntry{record, QString(), foldedName(record.pupil), QString()};
}

// A reader of the exported file as a spreadsheet reads it (RFC 4180 with any of separators between
// fields: ";" alone, or ";" and "," as a spreadsheet's import dialog offers by default): quoted
// fields may hold separators, doubled quotes and line breaks; a line ends with CRLF or LF.
QList<QStringList> readCsv(const QString &text, const QString &separators = QStringLiteral(";"))
{
    // Rows are built field by field. A row is pushed only at a line feed or at the end of the
    // text, so a quoted line break stays inside its field.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // Tells an empty quoted field (`""`) from no field at all. This matters only at the end of the
    // text, where the row is flushed only if something was started.
    bool fieldStarted = false;
    // An index loop rather than a range loop, because doubled quotes and CRLF both need a look at
    // the next character.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote yields one quote and skips its twin. A single quote
            // closes the quoting; the characters after it are added to the same field as plain
            // text.
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens quoting only at the start of a field. A quote in the middle of unquoted
        // text is kept as a literal character.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (separators.contains(c)) {
            row << field;
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // A last line with no line break still becomes a row, while text ending in a break adds no
    // empty row. For example, "a;b\n" gives one row [a, b], "a;" gives [a, ""], and a lone `""`
    // gives [""] thanks to fieldStarted.
    if (fieldStarted || !field.isEmpty() || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

// Six records of two days: who, work, variant, day, mark.
QList<JournalEntry> smallClass()
{
    // The list order is the order the filter tests expect their survivors in. Four records fall on
    // kToday, one on the day before and one a week before.
    const QString waves = QStringLiteral("Задачи: волновая оптика");
    const QString test = QStringLiteral("Тест: спектры");
    QList<JournalEntry> list;
    // The boolean lists are the verdicts of problems 1, 2, 3… in turn. The three variant-1 wave
    // records give the 3/2/2 right answers checked in shareOfRightAnswersPerProblem.
    list << entryOf(sampleRecord(QStringLiteral("Фёдорова Алёна, 9А"), waves, 1, schoolTime(kToday, 9, 10), {true, true, true}));
    list << entryOf(sampleRecord(QStringLiteral("Петров Пётр, 9А"), waves, 1, schoolTime(kToday, 9, 20), {true, false, true}));
    list << entryOf(sampleRecord(QStringLiteral("Семенов Глеб, 9Б"), waves, 2, schoolTime(kToday, 10, 5), {false, false, true}));
    // This test record carries four verdicts and Орлов's only one, so problem 1 of the test is
    // answered twice and problems 2 to 4 once each.
    list << entryOf(sampleRecord(QStringLiteral("Петрова Ульяна, 9Б"), test, std::nullopt, schoolTime(kToday, 11, 0), {false, false, false, true}));
    list << entryOf(sampleRecord(QStringLiteral("Иванова Анна, 9А"), waves, 1, schoolTime(kToday.addDays(-1), 9, 0), {true, true, false}));
    list << entryOf(sampleRecord(QStringLiteral("Орлов Лев, 9А"), test, std::nullopt, schoolTime(kToday.addDays(-7), 12, 0), {true}));
    return list;
}

} // namespace

// Each test builds its records in memory or in its own temporary folder, so no test depends on the
// state another one leaves.
class TstJournalModel : public QObject
{
    Q_OBJECT
private slots:
    // Each kind of file that is not a record is skipped and named; the records beside it load.
    void foreignFilesAreSkippedAndNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Whether the added name must come back in `skipped`. Rows with false must be passed over
        // silently.
        QTest::addColumn<bool>("counted");
        // A valid record's bytes, which the rows below cut or edit into files that are almost
        // records.
        const QByteArray good = recordBytes(sampleRecord(QStringLiteral("Иванова Анна"), QStringLiteral("Тест: спектры"),
                                                         std::nullopt, schoolTime(kToday, 9, 0), {true}));
        // Half the bytes of a valid record gives JSON that ends mid-object.
        QTest::newRow("cut-off JSON") << "обрыв.json" << good.left(good.size() / 2) << true;
        // The length is given explicitly because the bytes hold NUL characters, which would end a
        // C string early.
        QTest::newRow("binary file") << "картинка.json" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << true;
        QTest::newRow("empty file") << "пусто.json" << QByteArray() << true;
        QTest::newRow("JSON array") << "массив.json" << QByteArray("[1, 2, 3]") << true;
        QTest::newRow("foreign JSON object") << "настройки.json" << QByteArray("{\"theme\": \"dark\"}") << true;
        // Turns the work field from a string into a number while the rest of the JSON stays valid.
        QTest::newRow("work of the wrong type") << "число.json" << QByteArray(good).replace("\"work\": \"Тест: спектры\"", "\"work\": 6") << true;
        // A record name followed by a suffix after ".json" must also be skipped and named, even
        // though its content is a valid record.
        QTest::newRow("record being written") << "20261214-090000-000_pc_1_1.json.Ab12Cd" << good << true;
        QTest::newRow("text note") << "заметки.txt" << QByteArray("не забыть проверить") << true;
        // A name ending in "/" makes the test create a folder instead of a file. An unknown folder
        // is named, while the snapshot folder and a hidden desktop file are not.
        QTest::newRow("foreign folder") << "старое/" << QByteArray() << true;
        QTest::newRow("the snapshot folder") << "снимки/" << QByteArray() << false;
        QTest::newRow("hidden file of the desktop") << ".directory" << QByteArray("[Dolphin]") << false;
    }

    void foreignFilesAreSkippedAndNamed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, counted);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeRecordFile(dir.path(), sampleRecord(QStringLiteral("Иванова Анна"), QStringLiteral("Тест: спектры"),
                                                         std::nullopt, schoolTime(kToday, 9, 0), {true, false})));
        QVERIFY(writeRecordFile(dir.path(), sampleRecord(QStringLiteral("Петров Пётр"), QStringLiteral("Тест: спектры"),
                                                         std::nullopt, schoolTime(kToday, 9, 5), {true, true})));
        // The slash is only a marker in the data. It is chopped off so that the name compared with
        // `skipped` is the plain folder name.
        if (name.endsWith(QLatin1Char('/'))) {
            name.chop(1);
            QVERIFY(QDir(dir.path()).mkpath(name));
            // A record inside a subfolder is not read: the folder is skipped whole.
            QVERIFY(writeRecordFile(dir.filePath(name), sampleRecord(QStringLiteral("Чужой"), QStringLiteral("Тест: спектры"),
                                                                      std::nullopt, schoolTime(kToday, 9, 0), {true})));
        } else {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        // Two good records and one added item are in the folder, so anything beyond the two
        // surnames would mean the added item was read as a record.
        const JournalContents contents = loadJournal(dir.path());
        // Иванова at 9:00 comes before Петров at 9:05. The comparison also checks that the record
        // inside a subfolder ("Чужой") is never loaded.
        QCOMPARE(surnamesOf(contents.entries), (QStringList{QStringLiteral("Иванова"), QStringLiteral("Петров")}));
        QCOMPARE(contents.skipped, counted ? QStringList{name} : QStringList{});
    }

    void missingFolderGivesNothing()
    {
        QTemporaryDir dir;
        // The temporary folder exists, but the subpath under it does not, which gives the Missing
        // state.
        const JournalContents contents = loadJournal(dir.filePath(QStringLiteral("нет такой")));
        QVERIFY(contents.entries.isEmpty());
        QVERIFY(contents.skipped.isEmpty());
        QCOMPARE(contents.state, FolderState::Missing);
        // An empty path yields no entries. The existing but empty temporary folder is Read, not
        // Missing.
        QVERIFY(loadJournal(QString()).entries.isEmpty());
        QCOMPARE(loadJournal(dir.path()).state, FolderState::Read);
    }

    // A folder this account may not read says so; a record it may not open is counted as skipped.
    // The superuser reads everything, so this runs under a pupil's or teacher's account only.
    void unreadableFolderAndFilesAreCounted()
    {
        // The effective user id is checked because root ignores permission bits, so both denials
        // below would not happen.
        if (::geteuid() == 0)
            QSKIP("run as root: the superuser may read every folder; run this test under an ordinary account");
        QTemporaryDir dir;
        QFile locked(dir.filePath(QStringLiteral("20261214-091000-000_pc_1_1.json")));
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.write("{}");
        locked.close();
        // An empty permission set removes every bit, so the file can be listed but not opened.
        QVERIFY(locked.setPermissions(QFileDevice::Permissions()));
        JournalContents contents = loadJournal(dir.path());
        QCOMPARE(contents.state, FolderState::Read);
        // The unopenable file is counted in `unreadable` and also named in `skipped`.
        QCOMPARE(contents.unreadable, 1);
        QCOMPARE(contents.skipped, QStringList{QFileInfo(locked).fileName()});
        // With only the write bit, the owner can no longer list the folder, so the whole folder is
        // reported Unreadable.
        QVERIFY(QFile(dir.path()).setPermissions(QFileDevice::WriteOwner));
        contents = loadJournal(dir.path());
        QCOMPARE(contents.state, FolderState::Unreadable);
        // Read and execute are given back so that QTemporaryDir can empty and remove the folder
        // when it goes out of scope.
        QVERIFY(QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pupils");
        const QString waves = QStringLiteral("Задачи: волновая оптика");
        QTest::newRow("today, every work") << QString() << kToday << kToday << QString()
                                           << QStringList{"Фёдорова", "Петров", "Семенов", "Петрова"};
        QTest::newRow("today, one work") << waves << kToday << kToday << QString()
                                         << QStringList{"Фёдорова", "Петров", "Семенов"};
        QTest::newRow("a week") << QString() << kToday.addDays(-7) << kToday << QString()
                                << QStringList{"Фёдорова", "Петров", "Семенов", "Петрова", "Иванова", "Орлов"};
        // From today to yesterday yields both days, so reversed bounds are treated as the range
        // between them.
        QTest::newRow("range typed backwards") << QString() << kToday << kToday.addDays(-1) << QString()
                                               << QStringList{"Фёдорова", "Петров", "Семенов", "Петрова", "Иванова"};
        QTest::newRow("yesterday only") << QString() << kToday.addDays(-1) << kToday.addDays(-1) << QString()
                                        << QStringList{"Иванова"};
        // Invalid dates leave both ends open, so records from any day pass.
        QTest::newRow("open range") << QString() << QDate() << QDate() << QString()
                                    << QStringList{"Фёдорова", "Петров", "Семенов", "Петрова", "Иванова", "Орлов"};
        // The name is matched as a case-insensitive substring of the pupil string. "ПЕТР" catches
        // both Петров and Петрова.
        QTest::newRow("part of a name, other case") << QString() << kToday << kToday << QStringLiteral("ПЕТР")
                                                    << QStringList{"Петров", "Петрова"};
        QTest::newRow("ё typed, е written") << QString() << kToday << kToday << QStringLiteral("семён")
                                            << QStringList{"Семенов"};
        QTest::newRow("е typed, ё written") << QString() << kToday << kToday << QStringLiteral("алена")
                                            << QStringList{"Фёдорова"};
        // The class after the comma is part of the pupil string, so "9б" selects both 9Б pupils.
        QTest::newRow("class letter") << QString() << kToday << kToday << QStringLiteral("9б")
                                      << QStringList{"Семенов", "Петрова"};
        // After trimming, "пётр" also matches Петрова. Only the work filter, set to the wave
        // problems, leaves Петров alone.
        QTest::newRow("blanks around the name") << waves << kToday << kToday << QStringLiteral("  пётр  ")
                                                << QStringList{"Петров"};
        QTest::newRow("nobody") << QString() << kToday << kToday << QStringLiteral("Сидоров") << QStringList{};
    }

    void filters()
    {
        QFETCH(QString, work);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, name);
        QFETCH(QStringList, pupils);
        // The aggregate order is work, first day, last day, name.
        const JournalFilter filter{work, from, to, name};
        const QList<JournalEntry> shown = filterJournal(smallClass(), filter);
        QCOMPARE(surnamesOf(shown), pupils);
        // The single-entry predicate must agree with the list filter for every record, including
        // those the filter drops.
        for (const JournalEntry &e : smallClass())
            QCOMPARE(matches(e, filter), pupils.contains(surnamesOf({e}).first()));
    }

    // The day of a record is the pupil's day: a record finished at 00:30 Moscow time is of that
    // day, even though it is still the day before in UTC.
    void dayIsThePupilsDay()
    {
        JournalRecord r = sampleRecord(QStringLiteral("Сова"), QStringLiteral("Тест: спектры"), std::nullopt,
                                       schoolTime(kToday, 0, 30), {true});
        // The record goes through its JSON bytes and back, so the day is checked on what a saved
        // file gives.
        const std::optional<JournalRecord> read = recordFromJson(recordBytes(r));
        QVERIFY(read);
        QCOMPARE(recordDay(*read), kToday);
        // The table shows the date as day.month.year and the time as hours:minutes.
        QCOMPARE(journalCell(*read, ColumnDate), QStringLiteral("14.12.2026"));
        QCOMPARE(journalCell(*read, ColumnTime), QStringLiteral("00:30"));
    }

    void worksAndVariantsPresent()
    {
        const QList<JournalEntry> all = smallClass();
        QCOMPARE(worksOf(all), (QStringList{QStringLiteral("Задачи: волновая оптика"), QStringLiteral("Тест: спектры")}));
        // Wave records carry variants 1 and 2. Test records carry none, which comes back as a
        // single nullopt.
        QCOMPARE(variantsOf(all, QStringLiteral("Задачи: волновая оптика")), (QList<std::optional<int>>{1, 2}));
        QCOMPARE(variantsOf(all, QStringLiteral("Тест: спектры")), (QList<std::optional<int>>{std::nullopt}));
        QVERIFY(variantsOf(all, QStringLiteral("Радуга")).isEmpty());
    }

    void markCountsShowEveryMark_data()
    {
        QTest::addColumn<QList<int>>("marks");   // -1: a record without a mark
        QTest::addColumn<QList<int>>("scale");   // the bars, lowest first
        QTest::addColumn<QList<int>>("counts");
        // With no marks at all, the chart still has bars for 2 to 5, each at zero.
        QTest::newRow("none: the school scale, empty") << QList<int>{} << QList<int>{2, 3, 4, 5} << QList<int>{0, 0, 0, 0};
        // Marks outside 2 to 5 widen the scale to cover them. Marks 0, 1, 5 and 6 give bars 0 to
        // 6, with zero at 2, 3 and 4.
        QTest::newRow("the weakest and the extra problem")
            << QList<int>{0, 1, 5, 6} << QList<int>{0, 1, 2, 3, 4, 5, 6} << QList<int>{1, 1, 0, 0, 0, 1, 1};
        QTest::newRow("a lab without a mark counts nowhere")
            << QList<int>{-1, 4, 4, -1} << QList<int>{2, 3, 4, 5} << QList<int>{0, 0, 2, 0};
        QTest::newRow("a class of 2 to 5") << QList<int>{5, 4, 3, 2, 4, 5} << QList<int>{2, 3, 4, 5} << QList<int>{1, 1, 2, 2};
    }
    void markCountsShowEveryMark()
    {
        QFETCH(QList<int>, marks);
        QFETCH(QList<int>, scale);
        QFETCH(QList<int>, counts);
        QList<JournalEntry> entries;
        // One record is reused for every entry and only its mark changes between them.
        JournalRecord r = smallClass().first().record;
        for (int mark : marks) {
            r.mark = mark >= 0 ? std::optional<int>(mark) : std::nullopt;
            entries << entryOf(r);
        }
        const QMap<int, int> shown = markCounts(entries);
        // QMap keeps its keys in ascending order, which gives the lowest-first bar order.
        QCOMPARE(shown.keys(), scale);
        QCOMPARE(shown.values(), counts);
    }

    void shareOfRightAnswersPerProblem_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<int>("variant"); // 0: none
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QList<int>>("answered");
        // Variant 1 of the wave problems: Фёдорова TTT, Петров TFT, Иванова TTF.
        QTest::newRow("wave problems, variant 1") << "Задачи: волновая оптика" << 1 << QList<int>{3, 2, 2} << QList<int>{3, 3, 3};
        // Only Семенов did variant 2, with verdicts F F T, hence 0, 0, 1 out of 1 each.
        QTest::newRow("wave problems, variant 2") << "Задачи: волновая оптика" << 2 << QList<int>{0, 0, 1} << QList<int>{1, 1, 1};
        // Орлов's T and Петрова's F on problem 1 give 1 out of 2. Petrova alone answers problems 2
        // to 4, with F, F, T.
        QTest::newRow("test without a variant") << "Тест: спектры" << 0 << QList<int>{1, 0, 0, 1} << QList<int>{2, 1, 1, 1};
        QTest::newRow("a work nobody did") << "Радуга" << 0 << QList<int>{} << QList<int>{};
    }

    void shareOfRightAnswersPerProblem()
    {
        QFETCH(QString, work);
        QFETCH(int, variant);
        QFETCH(QList<int>, right);
        QFETCH(QList<int>, answered);
        // A variant of 0 in the data stands for records with no variant.
        const QList<ProblemShare> shares = problemShares(smallClass(), work, variant ? std::optional<int>(variant) : std::nullopt);
        QCOMPARE(shares.size(), right.size());
        for (int i = 0; i < shares.size(); ++i) {
            QCOMPARE(shares[i].number, i + 1);
            QCOMPARE(shares[i].right, right[i]);
            QCOMPARE(shares[i].answered, answered[i]);
            // The share is right divided by answered. The "nobody" row has no shares, so it never
            // reaches this division.
            QCOMPARE(shares[i].share(), double(right[i]) / answered[i]);
        }
    }

    // Trials of lab 4 carry n and Δn and no verdict: they make no bar, and no division by zero.
    void trialsWithoutVerdictMakeNoBar()
    {
        JournalRecord lab = sampleRecord(QStringLiteral("Орлов Лев"), QStringLiteral("Лабораторная работа №4"), std::nullopt,
                                         schoolTime(kToday, 10, 0), {});
        JournalItem trial;
        trial.number = 1;
        trial.answer = QStringLiteral("1.52");
        trial.n = 1.52;
        trial.deltaN = 0.04;
        lab.items << trial;
        // An empty ProblemShare has zero answers, and its share must be 0.0 rather than the result
        // of dividing by zero.
        QVERIFY(problemShares({entryOf(lab)}, lab.work, std::nullopt).isEmpty());
        QCOMPARE(ProblemShare{}.share(), 0.0);

        // A trial row shows its number, the typed answer, and n and Δn joined by "; " in place of
        // a verdict.
        const QList<QStringList> rows = journalItemRows(lab);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value(0), QStringLiteral("1"));
        QCOMPARE(rows[0].value(1), QStringLiteral("1.52"));
        const QStringList parts = rows[0].value(2).split(QStringLiteral("; "));
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0].startsWith(QStringLiteral("n = ")));
        QVERIFY(parts[1].startsWith(QStringLiteral("Δn = ")));
        // mid(4) and mid(5) drop the prefixes "n = " and "Δn = ", which are four and five
        // characters long.
        QCOMPARE(typedNumber(parts[0].mid(4)), 1.52);
        QCOMPARE(typedNumber(parts[1].mid(5)), 0.04);
    }

    void itemsOfAProblemSet()
    {
        // Petrov's wave record, whose second verdict is false.
        const JournalRecord r = smallClass().at(1).record; // T F T
        const QList<QStringList> rows = journalItemRows(r);
        QCOMPARE(rows.size(), 3);
        // The third column is the verdict written as a word.
        QCOMPARE(rows[0], (QStringList{"1", "100", "верно"}));
        QCOMPARE(rows[1], (QStringList{"2", "117", "неверно"}));
        QCOMPARE(rows[2], (QStringList{"3", "134", "верно"}));
    }

    // The extra problem tried twice: a row for each try in the details, in order; the share of
    // right answers counts the last try, the one the mark counts.
    void triesAtTheExtraProblem()
    {
        const QString waves = QStringLiteral("Задачи: волновая оптика");
        JournalRecord r = sampleRecord(QStringLiteral("Петров Пётр"), waves, 1, schoolTime(kToday, 9, 20), {true, false});
        // Two tries at problem 6: the first wrong, the second right.
        r.items << JournalItem(6, QStringLiteral("643 красный"), false) << JournalItem(6, QStringLiteral("643 оранжевый"), true);
        const QList<QStringList> rows = journalItemRows(r);
        QCOMPARE(rows.size(), 4);
        // Only the verdict of problem 2 is checked; its answer is compared with itself.
        QCOMPARE(rows[1], (QStringList{"2", rows[1].value(1), "неверно"}));
        // Repeated tries at one number get a try index in the number column, in the order they
        // appear in `items`.
        QCOMPARE(rows[2], (QStringList{"6 (попытка 1)", "643 красный", "неверно"}));
        QCOMPARE(rows[3], (QStringList{"6 (попытка 2)", "643 оранжевый", "верно"}));
        const QList<ProblemShare> shares = problemShares({entryOf(r)}, waves, 1);
        // Shares exist only for numbers the record holds, here 1, 2 and 6.
        QCOMPARE(shares.size(), 3);
        QCOMPARE(shares[2].number, 6);
        // Only the last try is counted, so problem 6 has one answer and it is right.
        QCOMPARE(shares[2].answered, 1);
        QCOMPARE(shares[2].right, 1);
    }

    // The sort key orders as the teacher expects where text order would not.
    void sortKeysOrderNumbersAsNumbers_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QDateTime>("earlierTime");
        QTest::addColumn<QDateTime>("laterTime");
        QTest::addColumn<int>("smallerErrors");
        QTest::addColumn<int>("largerErrors");
        // "02.01.2027" comes before "31.12.2026" as text.
        QTest::newRow("date across a new year") << int(ColumnDate) << schoolTime(QDate(2026, 12, 31), 9, 0)
                                                << schoolTime(QDate(2027, 1, 2), 9, 0) << 0 << 0;
        // On the same day the date key must still order by time of day.
        QTest::newRow("date within a day") << int(ColumnDate) << schoolTime(kToday, 9, 5) << schoolTime(kToday, 10, 0) << 0 << 0;
        // "10" comes before "9" as text.
        QTest::newRow("errors 9 and 10") << int(ColumnErrors) << schoolTime(kToday, 9, 0) << schoolTime(kToday, 9, 0) << 9 << 10;
        // An error count of -1 leaves `errors` unset. A record with no count must sort before one
        // with 0 errors.
        QTest::newRow("no errors and some") << int(ColumnErrors) << schoolTime(kToday, 9, 0) << schoolTime(kToday, 9, 0) << -1 << 0;
    }

    void sortKeysOrderNumbersAsNumbers()
    {
        QFETCH(int, column);
        QFETCH(QDateTime, earlierTime);
        QFETCH(QDateTime, laterTime);
        QFETCH(int, smallerErrors);
        QFETCH(int, largerErrors);
        JournalRecord a = sampleRecord(QStringLiteral("А"), QStringLiteral("Тест: спектры"), std::nullopt, earlierTime, {true});
        JournalRecord b = sampleRecord(QStringLiteral("Б"), QStringLiteral("Тест: спектры"), std::nullopt, laterTime, {true});
        a.errors = smallerErrors >= 0 ? std::optional<int>(smallerErrors) : std::nullopt;
        // The later record always has a count, since only the first one may be unset.
        b.errors = largerErrors;
        const QVariant ka = journalSortKey(a, column);
        const QVariant kb = journalSortKey(b, column);
        // Both directions are checked, so keys that compared equal would fail as well.
        QCOMPARE(QVariant::compare(ka, kb), QPartialOrdering::Less);
        QCOMPARE(QVariant::compare(kb, ka), QPartialOrdering::Greater);
    }

    void marksAndVariantsSortAsNumbers()
    {
        // A copy of Петрова's record with both mark and variant cleared, which must sort before
        // any set value.
        JournalRecord none = smallClass().at(3).record;
        none.mark.reset();
        none.variant.reset();
        const JournalRecord two = smallClass().at(3).record;   // mark 2, no variant
        const JournalRecord five = smallClass().at(0).record;  // mark 5, variant 1
        const JournalRecord three = smallClass().at(2).record; // mark 3, variant 2
        QCOMPARE(QVariant::compare(journalSortKey(none, ColumnMark), journalSortKey(two, ColumnMark)), QPartialOrdering::Less);
        QCOMPARE(QVariant::compare(journalSortKey(two, ColumnMark), journalSortKey(five, ColumnMark)), QPartialOrdering::Less);
        QCOMPARE(QVariant::compare(journalSortKey(none, ColumnVariant), journalSortKey(five, ColumnVariant)), QPartialOrdering::Less);
        QCOMPARE(QVariant::compare(journalSortKey(five, ColumnVariant), journalSortKey(three, ColumnVariant)), QPartialOrdering::Less);
        // Names sort without regard to case or ё.
        JournalRecord lower = five;
        lower.pupil = QStringLiteral("ёжиков");
        JournalRecord upper = five;
        upper.pupil = QStringLiteral("Ежиков");
        // The pupil keys of "ёжиков" and "Ежиков" must be identical, not merely close in order.
        QCOMPARE(journalSortKey(lower, ColumnPupil), journalSortKey(upper, ColumnPupil));
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Иванова Анна" << "Иванова Анна";
        QTest::newRow("empty") << "" << "";
        // A field starting with =, +, - or @ gets a leading apostrophe, so a spreadsheet keeps it
        // as text.
        QTest::newRow("formula") << "=СУММ(A1)" << "'=СУММ(A1)";
        QTest::newRow("plus") << "+7" << "'+7";
        QTest::newRow("minus") << "-x" << "'-x";
        QTest::newRow("at") << "@y" << "'@y";
        // Only the first character is checked; an equals sign later in the text is left alone.
        QTest::newRow("formula later on is harmless") << "а=б" << "а=б";
        // A field holding the separator is quoted, and a quote inside a field is doubled.
        QTest::newRow("separator") << "Иванов; Пётр" << "\"Иванов; Пётр\"";
        QTest::newRow("quotes") << "Пётр \"Умник\"" << "\"Пётр \"\"Умник\"\"\"";
        QTest::newRow("line break") << "раз\nдва" << "\"раз\nдва\"";
        // The apostrophe is added first and the result is then quoted, so it ends up inside the
        // quotes.
        QTest::newRow("formula with separator") << "=1;2" << "\"'=1;2\"";
        // A comma is quoted as well, so an import that also splits at commas keeps the field
        // whole.
        QTest::newRow("comma") << "Петров Иван, 9Б" << "\"Петров Иван, 9Б\"";
        QTest::newRow("tab inside") << "Иван\t9Б" << "\"Иван\t9Б\"";
    }

    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
    }

    // The file a spreadsheet opens: names that look like formulas stay text, names with the
    // separator, quotes and line breaks come back whole, every row has eight fields.
    void csvReadsBack_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("separators");   // what the reading spreadsheet splits at
        QTest::newRow("CRLF lines") << int(LineEnding::CrLf) << ";";
        QTest::newRow("LF lines") << int(LineEnding::Lf) << ";";
        QTest::newRow("split at ; and , as an import dialog offers") << int(LineEnding::CrLf) << ";,";
    }

    void csvReadsBack()
    {
        QFETCH(int, ending);
        QFETCH(QString, separators);
        // Formula-like names, names with separators, quotes and a line break, and names with
        // commas. Nine names, so every row kind is covered in one file.
        const QStringList names = {QStringLiteral("=СУММ(A1)"), QStringLiteral("+7"), QStringLiteral("-x"), QStringLiteral("@y"),
                                   QStringLiteral("Иванов; Пётр \"Умник\"\nвторая строка"), QStringLiteral("Ёлкина Юлия, 9А"),
                                   QStringLiteral("Петров Иван, 9Б"), QStringLiteral("Пётр \"Петя\"; Ёжиков"),
                                   QStringLiteral("=1+1")};
        QList<JournalEntry> entries;
        for (int i = 0; i < names.size(); ++i)
            entries << entryOf(sampleRecord(names[i], QStringLiteral("Задачи: волновая оптика"), 2,
                                            schoolTime(kToday, 9, 10 + i), {true, i % 2 == 0, false}));
        // The first record has no mark, so its mark field must come out empty, not as 0.
        entries[0].record.mark.reset(); // an empty field stays empty
        for (int i = 0; i < names.size(); ++i)
            entries[i].record.account = QStringLiteral("uchenik%1").arg(i);

        const QByteArray bytes = journalCsv(entries, LineEnding(ending));
        // The file starts with the UTF-8 byte order mark, which is skipped before parsing.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        if (LineEnding(ending) == LineEnding::CrLf) {
            QVERIFY(text.endsWith(QStringLiteral("\r\n")));
            QCOMPARE(text.count(QStringLiteral("\r\n")), int(names.size()) + 1); // the name's own break is bare
        } else {
            QVERIFY(!text.contains(QLatin1Char('\r')));
        }
        // Rows are parsed the way the given spreadsheet would split them.
        const QList<QStringList> rows = readCsv(text, separators);
        // Nine records plus one header row.
        QCOMPARE(rows.size(), names.size() + 1);
        QCOMPARE(rows[0].join(QLatin1Char(';')),
                 QStringLiteral("Дата;Время;Компьютер;Учётная запись;Ученик;Работа;Вариант;Оценка;Ошибок"));
        for (int i = 0; i < names.size(); ++i) {
            const QStringList &row = rows[i + 1];
            // Each row has nine fields, as many as the header.
            QCOMPARE(row.size(), 9);
            QCOMPARE(row[ColumnAccount], entries[i].record.account);
            const bool formulaLike = QStringLiteral("=+-@").contains(names[i].front());
            // Only names whose first character is =, +, - or @ come back with an apostrophe in
            // front.
            QCOMPARE(row[ColumnPupil], formulaLike ? QLatin1Char('\'') + names[i] : names[i]);
            QCOMPARE(row[ColumnDate], QStringLiteral("14.12.2026"));
            // With i from 0 to 8 the minutes run from 10 to 18, always two digits, so no padding
            // is needed.
            QCOMPARE(row[ColumnTime], QStringLiteral("09:%1").arg(10 + i));
            QCOMPARE(row[ColumnWork], QStringLiteral("Задачи: волновая оптика"));
            QCOMPARE(row[ColumnVariant], QStringLiteral("2"));
            QCOMPARE(row[ColumnMark], i == 0 ? QString() : QString::number(*entries[i].record.mark));
            QCOMPARE(row[ColumnErrors], QString::number(*entries[i].record.errors));
            // No field of any row may start with a formula character, including the quoted pupil
            // names.
            for (const QString &field : row)
                QVERIFY2(field.isEmpty() || !QStringLiteral("=+-@").contains(field.front()), qPrintable(field));
        }
    }

    // The account column is the file's owner, which a pupil cannot write into a record; a record
    // that names someone else is marked, in the table and in the exported file alike.
    void theAccountIsTheFilesOwner_data()
    {
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("disputed");
        // With no known owner, the account claimed in the record is shown without a warning.
        QTest::newRow("owner unknown: the record's word") << "ivanov" << "" << "ivanov" << false;
        QTest::newRow("owner and record agree") << "ivanov" << "ivanov" << "ivanov" << false;
        // Account names that differ only in letter case count as the same, and the owner's
        // spelling is the one shown.
        QTest::newRow("Windows ignores the letter case of an account") << "Ivanov" << "ivanov" << "ivanov" << false;
        // On a mismatch the owner is shown after a warning sign, with the claim in brackets.
        QTest::newRow("another pupil's account claimed") << "ivanov" << "petrov" << "⚠ petrov (в записи: ivanov)" << true;
        QTest::newRow("no account claimed") << "" << "petrov" << "⚠ petrov (в записи не указана)" << true;
    }
    void theAccountIsTheFilesOwner()
    {
        QFETCH(QString, claimed);
        QFETCH(QString, owner);
        QFETCH(QString, cell);
        QFETCH(bool, disputed);
        JournalEntry entry = entryOf(sampleRecord(QStringLiteral("Иванов Петя"), QStringLiteral("Тест: спектры"), 1,
                                                  schoolTime(kToday, 9, 10), {true, true}));
        entry.record.account = claimed;
        entry.owner = owner;
        QCOMPARE(journalCell(entry, ColumnAccount), cell);
        QCOMPARE(accountDisputed(entry), disputed);
        // The dispute text is non-empty exactly when the account is disputed.
        QCOMPARE(accountDisputeText(entry).isEmpty(), !disputed);
        // The pupil column is not touched by an account dispute.
        QCOMPARE(journalCell(entry, ColumnPupil), QStringLiteral("Иванов Петя"));
        // Sorted by the account shown, not by the claim.
        QCOMPARE(journalSortKey(entry, ColumnAccount).toString(), foldedName(owner.isEmpty() ? claimed : owner));
        // The default line ending is used, and mid(3) drops the byte order mark before parsing.
        const QList<QStringList> rows = readCsv(QString::fromUtf8(journalCsv({entry}).mid(3)), QStringLiteral(";"));
        QCOMPARE(rows.size(), 2);
        // The exported cell matches the table cell, warning sign included.
        QCOMPARE(rows[1][ColumnAccount], cell);
    }
};

// The model is tested without windows, so no GUI application object is created.
QTEST_GUILESS_MAIN(TstJournalModel)
#include "tst_journalmodel.moc"
