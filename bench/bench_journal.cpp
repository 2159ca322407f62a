// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the teacher's view of the class journal on a big folder: 10 000 records written into a
// temporary folder, then reading them all, filtering by a name and a range of days, building both
// charts, and the whole window's reload with its table sorted. Prints milliseconds (a teacher
// notices about 100 ms). Run: QT_QPA_PLATFORM=offscreen bench_journal

#include "stepfigures.h"

#include "shell/application.h"
#include "journal/journalwindow.h"
#include "model/accesslock.h"
#include "model/classjournal.h"
#include "model/journalfolder.h"
#include "scriptedplatform.h"
#include "simulatedclass.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace lucheved;
using namespace lucheved::bench;

namespace {

constexpr int kRecords = 10000;
const QDate kLastDay(2026, 12, 14);

} // namespace

class BenchJournal : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QList<JournalEntry> m_entries;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
        platform.date = kLastDay;
        applyLookAndFeel();
        QVERIFY(m_dir.isValid());
        // A school year's worth for one class: 10 000 records over 60 school days.
        const QList<JournalRecord> records = simulatedClass(kRecords, kLastDay, 60);
        for (const JournalRecord &r : records)
            QVERIFY(writeRecordFile(m_dir.path(), r));
        QSettings().setValue(QLatin1String(kJournalFolderKey), m_dir.path());
    }

    void load()
    {
        timeSteps("read 10 000 records", [this] { m_entries = loadJournal(m_dir.path()).entries; });
        QCOMPARE(m_entries.size(), kRecords);
    }

    // The same records parsed from memory: what of the reading is the disk's and what is JSON's.
    void parseOnly()
    {
        QList<QByteArray> files;
        for (const JournalEntry &e : std::as_const(m_entries))
            files << recordBytes(e.record);
        int parsed = 0;
        timeSteps("parse 10 000 records from memory", [&] {
            parsed = 0;
            for (const QByteArray &bytes : std::as_const(files))
                parsed += recordFromJson(bytes) ? 1 : 0;
        });
        QCOMPARE(parsed, kRecords);
    }

    void filter()
    {
        const JournalFilter filter{QString(), kLastDay.addDays(-6), kLastDay, QStringLiteral("петр")};
        int shown = 0;
        timeSteps("filter by name and 7 days", [&] { shown = int(filterJournal(m_entries, filter).size()); });
        QVERIFY(shown > 0);
    }

    void charts()
    {
        int bars = 0;
        timeSteps("both charts of all records", [&] {
            const QMap<int, int> counts = markCounts(m_entries);
            bars = int(counts.size()) + int(problemShares(m_entries, QStringLiteral("Задачи: волновая оптика"), 1).size());
        });
        QVERIFY(bars > 0);
    }

    void csv()
    {
        qsizetype bytes = 0;
        timeSteps("CSV of all records", [&] { bytes = journalCsv(m_entries).size(); });
        QVERIFY(bytes > kRecords * 40);
    }

    void windowReload()
    {
        static_cast<ScriptedPlatform &>(Platform::current()).answers << QString::number(masterCode());
        JournalWindow *w = openJournal(nullptr);
        QVERIFY(w);
        QVERIFY(w->waitUntilRead(60000));
        QDateEdit *from = w->findChild<QDateEdit *>(QStringLiteral("dateFrom"));
        QVERIFY(from);
        from->setDate(kLastDay.addDays(-90)); // every record in the table
        timeSteps("window: reread, filter, sort", [w] {
            w->reload();
            w->waitUntilRead(60000);
        });
        QCOMPARE(int(w->state().shown.size()), kRecords);
        QLineEdit *name = w->findChild<QLineEdit *>(QStringLiteral("nameFilter"));
        timeSteps("window: type a name", [name] {
            name->setText(QStringLiteral("петр"));
            name->clear();
        });
        delete w;
    }

    void cleanupTestCase()
    {
        QSettings().remove(QLatin1String(kJournalFolderKey));
        std::printf("\nThe class journal with %d records:\n", kRecords);
        for (const auto &f : figures())
            std::printf("  %-36s %8s ms\n", qPrintable(f.first), qPrintable(QString::number(f.second, 'f', 1)));
    }
};

QTEST_MAIN(BenchJournal)
#include "bench_journal.moc"
