// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's table as a spreadsheet reads it: the exported file imported by LibreOffice Calc
// (headless, with the import's options spelt out as a teacher picks them in its dialog) and
// written back with tabs, cell by cell. With ";" as the separator, alone or with ",", every field
// is one cell: a name with a comma stays whole, the Cyrillic intact, a name that looks like a
// formula stays text. With "," alone a file separated by ";" cannot keep its fields; the README
// tells the teacher which separator to choose. Skipped where LibreOffice is not installed.

#include "model/classjournal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace lucheved;

namespace {

JournalEntry entryOf(const QString &pupil, const QString &account, int mark)
{
    JournalEntry entry;
    JournalRecord &r = entry.record;
    r.program = QStringLiteral("Лучевед");
    r.version = QStringLiteral("0.1.0");
    r.work = QStringLiteral("Тест: спектры");
    r.pupil = pupil;
    r.variant = 2;
    r.finished = QDateTime(QDate(2026, 12, 14), QTime(9, 5), QTimeZone(3 * 3600));
    r.started = r.finished.addSecs(-600);
    r.computer = QStringLiteral("kab12-pc3");
    r.account = account;
    r.mark = mark;
    r.errors = 1;
    entry.fileName = QStringLiteral("x.json");
    return entry;
}

// A line of the tab-separated file LibreOffice writes: its cells, quotes taken off.
QStringList cellsOf(const QString &line)
{
    QStringList cells = line.split(QLatin1Char('\t'));
    for (QString &cell : cells) {
        if (cell.size() >= 2 && cell.startsWith(QLatin1Char('"')) && cell.endsWith(QLatin1Char('"')))
            cell = cell.mid(1, cell.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return cells;
}

} // namespace

class TstCsvImport : public QObject
{
    Q_OBJECT

    QString m_office;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        for (const char *name : {"soffice", "libreoffice", "localc"}) {
            m_office = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (!m_office.isEmpty())
                break;
        }
        if (m_office.isEmpty())
            QSKIP("LibreOffice is not installed (package libreoffice-calc-nogui); the import is not tried");
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath(QStringLiteral("journal.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QList<JournalEntry> entries{entryOf(QStringLiteral("Петров Иван, 9Б"), QStringLiteral("petrov"), 4),
                                          entryOf(QStringLiteral("=1+1"), QStringLiteral("ivanova"), 5)};
        file.write(journalCsv(entries));
    }

    void eachFieldIsOneCell_data()
    {
        QTest::addColumn<QString>("separators"); // as LibreOffice's import takes them: codes, "/" between
        QTest::newRow("semicolon") << QStringLiteral("59");
        QTest::newRow("semicolon and comma") << QStringLiteral("59/44");
        QTest::newRow("comma only") << QStringLiteral("44");
    }
    void eachFieldIsOneCell()
    {
        QFETCH(QString, separators);
        const QString out = m_dir.filePath(QStringLiteral("out-") + QString(separators).replace(QLatin1Char('/'), QLatin1Char('-')));
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        // A profile of this test's own (made by the first row, reused by the next): no first-start
        // dialog, no lock shared with another run.
        // The import: the separators, '"' around text, UTF-8 (76), from line 1; the export: tabs.
        office.start(m_office, {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("profile")),
                                QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                QStringLiteral("--infilter=Text - txt - csv (StarCalc):") + separators + QStringLiteral(",34,76,1"),
                                QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76,1"),
                                QStringLiteral("--outdir"), out, m_dir.filePath(QStringLiteral("journal.csv"))});
        QVERIFY(office.waitForFinished(280000));
        const QString said = QString::fromUtf8(office.readAll());
        QFile converted(QDir(out).filePath(QStringLiteral("journal.csv")));
        QVERIFY2(converted.open(QIODevice::ReadOnly), qPrintable(said));
        QStringList lines = QString::fromUtf8(converted.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
            lines.first().remove(0, 1);
        QCOMPARE(lines.size(), 3);

        QStringList header;
        for (int c = 0; c < JournalColumnCount; ++c)
            header << journalHeader(c);
        QEXPECT_FAIL("comma only", "a file separated by \";\" read at commas alone cannot keep its fields: the README "
                     "tells the teacher to choose \";\"", Abort);
        QCOMPARE(cellsOf(lines.at(0)), header);
        const QStringList first = cellsOf(lines.at(1));
        QCOMPARE(first.size(), int(JournalColumnCount));
        QCOMPARE(first.at(ColumnPupil), QStringLiteral("Петров Иван, 9Б"));
        QCOMPARE(first.at(ColumnAccount), QStringLiteral("petrov"));
        QCOMPARE(first.at(ColumnWork), QStringLiteral("Тест: спектры"));
        QCOMPARE(first.at(ColumnMark), QStringLiteral("4"));
        // The name that looks like a formula stays text, with the apostrophe it was written with:
        // never evaluated ("2").
        const QStringList second = cellsOf(lines.at(2));
        QCOMPARE(second.size(), int(JournalColumnCount));
        QCOMPARE(second.at(ColumnPupil), QStringLiteral("'=1+1"));
    }
};

QTEST_GUILESS_MAIN(TstCsvImport)
#include "tst_csvimport.moc"
