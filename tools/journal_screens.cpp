// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture of the teacher's view of the class journal, for review: some 200 records of a
// simulated class over a school week, one work chosen so both charts show.
//   xvfb-run -a build/tools/journal_screens --locale ru_RU.UTF-8 screens/
// journalview.png      the wave-optics problems of the week, variant 1, both charts
// journalview-all.png  every work of the week: the share chart asks for a work
// journalview-numbers.png  a double click on an attempt with the pupil's own numbers

#include "shell/application.h"
#include "journal/journalwindow.h"
#include "model/accesslock.h"
#include "model/classjournal.h"
#include "model/journalfolder.h"
#include "model/ownnumbers.h"
#include "model/windownames.h"
#include "scriptedplatform.h"
#include "simulatedclass.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "screentool.h"

using namespace lucheved;

int main(int argc, char *argv[])
{
    const ScreenTool tool(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the tool never touches a teacher's settings
    const QDir folder(tool.folder(QStringLiteral("screens")));
    describeProgram();
    applyLookAndFeel();

    const QDate today(2026, 12, 18); // a Friday
    auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
    platform.date = today;
    QTemporaryDir journal;
    for (const JournalRecord &r : simulatedClass(200, today, 5))
        writeRecordFile(journal.path(), r);
    // A few files that are not records, as a shared folder collects them.
    QFile(journal.filePath(QStringLiteral("Thumbs.db"))).open(QIODevice::WriteOnly);
    QFile half(journal.filePath(QStringLiteral("20261218-101500-000_kab12-pc4_812_3.json")));
    if (half.open(QIODevice::WriteOnly))
        half.write("{\"program\": \"Лучевед\", \"work\": \"Тест");
    half.close();
    QDir(journal.path()).mkpath(QStringLiteral("снимки"));
    // An attempt with the pupil's own numbers, one problem wrong and the extra problem right.
    JournalRecord own;
    own.program = QStringLiteral("Лучевед");
    own.work = QStringLiteral("Задачи: волновая оптика");
    own.pupil = QStringLiteral("Яковлева Ясна 9Б");
    own.variant = 1;
    own.started = QDateTime(today, QTime(11, 40));
    own.finished = QDateTime(today, QTime(11, 58));
    own.computer = QStringLiteral("kab12-pc7");
    const auto drawn = drawVariant(windows::waveOpticsProblems, 1, own.pupil, today);
    for (int k = 1; k <= 6; ++k) {
        JournalItem item(k, k == 4 ? QStringLiteral("1.5") : drawn[k - 1].keyText, k != 4);
        item.numbers = drawn[k - 1].numbersForJournal();
        item.key = drawn[k - 1].keyText;
        own.items << item;
    }
    own.mark = 5;
    own.errors = 1;
    writeRecordFile(journal.path(), own);
    QSettings().setValue(QLatin1String(kJournalFolderKey), journal.path());

    platform.answers << QString::number(masterCode());
    JournalWindow *w = openJournal(nullptr);
    if (!w)
        return 1;
    w->waitUntilRead(60000);
    w->resize(1264, 980);
    w->move(8, 8);
    w->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(today.addDays(-6));
    int saved = 0;
    auto save = [&](const char *file) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (w->grab().save(folder.filePath(QString::fromLatin1(file))))
            ++saved;
    };
    save("journalview-all.png");
    auto *work = w->findChild<QComboBox *>(QStringLiteral("workFilter"));
    work->setCurrentIndex(work->findText(QStringLiteral("Задачи: волновая оптика")));
    save("journalview.png");
    // The attempt with own numbers, opened as the teacher does: a double click on its row.
    auto *table = w->findChild<QTableView *>(QStringLiteral("records"));
    for (int row = 0; table && row < table->model()->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, ColumnPupil);
        if (index.data().toString() != own.pupil)
            continue;
        emit table->doubleClicked(index);
        if (auto *dialog = w->findChild<QDialog *>(QStringLiteral("JournalItems"))) {
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            if (dialog->grab().save(folder.filePath(QStringLiteral("journalview-numbers.png"))))
                ++saved;
        }
        break;
    }
    QSettings().remove(QLatin1String(kJournalFolderKey));
    std::printf("%d pictures in %s\n", saved, qPrintable(folder.path()));
    delete w;
    return saved == 3 ? 0 : 1;
}
