// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Many computers write into one shared journal folder at once, without locks: fifteen writer
// processes of a hundred records each lose none and leave no partial file; and a writer killed in
// the middle of a record leaves nothing that reads as a record.

#include "journal/journal.h"
#include "model/journalrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace lucheved;

class TstJournalWriters : public QObject
{
    Q_OBJECT
private slots:
    void fifteenWritersAtOnce()
    {
        constexpr int kWriters = 15;
        constexpr int kRecords = 100;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int w = 1; w <= kWriters; ++w) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->start(QStringLiteral(JOURNAL_WRITER),
                                  {folder.path(), QString::number(kRecords), QString::number(w)});
        }
        for (auto &writer : writers) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        const QStringList names = journal::recordFiles(folder.path());
        QCOMPARE(names.size(), kWriters * kRecords);
        // Every record whole and readable, each writer's every number there once.
        QSet<QString> seen;
        for (const QString &name : names) {
            QFile file(QDir(folder.path()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto record = recordFromJson(file.readAll());
            QVERIFY2(record, qPrintable(name));
            QCOMPARE(record->items.size(), 6);
            seen.insert(record->pupil + QLatin1Char('#') + QString::number(record->variant.value_or(0)));
        }
        QCOMPARE(seen.size(), kWriters * kRecords);
        // Nothing else: no temporary or partial file, hidden or not.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 kWriters * kRecords);
    }

    void writerKilledMidwayLeavesNoRecord()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess writer;
        writer.start(QStringLiteral(JOURNAL_WRITER), {folder.path(), QStringLiteral("--stall")});
        QVERIFY(writer.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("midway") && writer.state() == QProcess::Running && writer.waitForReadyRead(30000))
            said += writer.readAllStandardOutput();
        QVERIFY2(said.contains("midway"), said.constData());
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        // Whatever the cut-off write left, none of it is a record, and no reader takes it for one.
        QVERIFY(journal::recordFiles(folder.path()).isEmpty());
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : left) {
            QVERIFY2(!name.endsWith(QLatin1String(".json")), qPrintable(name));
            QFile file(QDir(folder.path()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!recordFromJson(file.readAll()));
        }
    }
};

QTEST_GUILESS_MAIN(TstJournalWriters)
#include "tst_journalwriters.moc"
