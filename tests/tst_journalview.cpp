// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's view of the class journal: the master code in front of every way in, broken files
// that never stop it, the filters, sorting by a header click, the charts as painted, a record's
// answers on a double click, "Обновить" and "Сохранить CSV…".

#include "testsupport.h"

#include "kit/barchart.h"
#include "journal/journalwindow.h"
#include "shell/menuwindow.h"
#include "model/accesslock.h"
#include "model/journalfolder.h"
#include "simulatedclass.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <thread>

#include <unistd.h>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QDate kToday(2026, 12, 14);
const QString kWaves = QStringLiteral("Задачи: волновая оптика");

// Types a text key by key, as a keyboard with Russian letters does (QTest::keyClicks takes Latin letters only).
void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QColor pixelOf(QWidget *w, const QPoint &p)
{
    return w->grab().toImage().pixelColor(p);
}

} // namespace

class TstJournalView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_settings;
    ScriptedPlatform *m_platform = nullptr;

    // Five records of today (marks 4, 3, 5, 4, 2; errors 1, 2, 0, 1, 10) and one of three weeks ago,
    // whose date "24.11.2026" would sort after "14.12.2026" as text.
    void writeSmallClass()
    {
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Фёдорова Алёна"), kWaves, 1, schoolTime(kToday, 9, 10), {true, true, false})));
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Петров Пётр"), kWaves, 1, schoolTime(kToday, 9, 20), {true, false, false})));
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Семенов Глеб"), kWaves, 1, schoolTime(kToday, 9, 30), {true, true, true})));
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Орлов Лев"), kWaves, 2, schoolTime(kToday, 9, 40), {false, true, true})));
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Петрова Ульяна"), QStringLiteral("Тест: спектры"), std::nullopt,
                                                           schoolTime(kToday, 11, 0), QList<bool>(10, false))));
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Иванова Анна"), kWaves, 1, schoolTime(kToday.addDays(-20), 9, 0), {true, true, true})));
    }

    JournalWindow *openWithCode()
    {
        m_platform->answers << QString::number(masterCode());
        JournalWindow *w = openJournal(nullptr);
        // The folder is read on a thread; a slow build (the sanitizers) may take longer than the
        // view's moment of waiting, and these tests look at what was read.
        if (w)
            w->waitUntilRead(30000);
        return w;
    }

private slots:
    // The program's own settings file, the one the master code and the folder are read from, in
    // a folder of this run's own: ctest runs the Russian twin of this test and others that set
    // the master code at the same time.
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        describeProgram();
    }

    void init()
    {
        m_platform = &freshProgram();
        m_platform->date = kToday;
        QVERIFY(m_dir.isValid());
        QSettings().setValue(QLatin1String(kJournalFolderKey), m_dir.path());
        QSettings().remove(QLatin1String(kMasterCodeKey));
    }

    void cleanup()
    {
        closeJournal();
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            QFileInfo(m_dir.filePath(name)).isDir() ? (void)QDir(m_dir.filePath(name)).removeRecursively()
                                                    : (void)QFile::remove(m_dir.filePath(name));
        QSettings().remove(QLatin1String(kJournalFolderKey));
        QSettings().remove(QLatin1String(kMasterCodeKey));
    }

    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // Every way in asks for the code, hidden as it is typed; only the right code opens the view.
    void masterCodeGuardsEveryWayIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        for (const QString &way : journalWays()) {
            QTest::newRow(qPrintable(way + QStringLiteral(", right code"))) << way << QStringLiteral("5") << true;
            QTest::newRow(qPrintable(way + QStringLiteral(", wrong code"))) << way << QStringLiteral("4") << false;
            QTest::newRow(qPrintable(way + QStringLiteral(", Cancel"))) << way << QString() << false;
            QTest::newRow(qPrintable(way + QStringLiteral(", code and letters"))) << way << QStringLiteral("5abc") << false;
            QTest::newRow(qPrintable(way + QStringLiteral(", the default code after a change"))) << way << QStringLiteral("9") << false;
        }
    }

    void masterCodeGuardsEveryWayIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        writeSmallClass();
        QSettings().setValue(QLatin1String(kMasterCodeKey), 5);
        m_platform->answers << answer;
        openJournalBy(way, opens);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_platform->secretPromptsSeen, QStringList{QStringLiteral("Журнал класса|Код учителя:")});
        QVERIFY(m_platform->promptsSeen.isEmpty()); // never an open prompt that shows the code
        JournalWindow *w = journalWindow();
        QCOMPARE(w != nullptr && w->isVisible(), opens);
        bool anyJournal = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            anyJournal |= top->objectName() == QLatin1String("Journal") && top->isVisible();
        QCOMPARE(anyJournal, opens);
        if (opens) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Журнал — Лучевед"));
            QCOMPARE(w->state().loaded, 6);
        }
    }

    // The desktop entry's second action starts the view alone (and so asks for the code).
    void desktopEntryOffersTheJournal()
    {
        QFile entry(QStringLiteral(LUCHEVED_SOURCE_DIR "/data/org.example.lucheved.Lucheved.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Actions=journal;")));
        const qsizetype group = lines.indexOf(QStringLiteral("[Desktop Action journal]"));
        QVERIFY(group > 0);
        QStringList action;
        for (qsizetype i = group + 1; i < lines.size() && !lines[i].startsWith(QLatin1Char('[')); ++i)
            action << lines[i];
        QVERIFY(action.contains(QStringLiteral("Name[ru]=Журнал класса")));
        QVERIFY(action.contains(QStringLiteral("Exec=lucheved --journal")));
    }

    // Opened alone by --journal, closing the view ends the program; opened from the menu, it
    // leaves the menu running.
    void closingEndsTheProgramOnlyWhenAlone_data()
    {
        QTest::addColumn<bool>("alone");
        QTest::newRow("--journal") << true;
        QTest::newRow("Ctrl+J in the menu") << false;
    }

    void closingEndsTheProgramOnlyWhenAlone()
    {
        QFETCH(bool, alone);
        int exits = 0;
        WindowRegistry::get().setExitHandler([&exits] { ++exits; });
        m_platform->answers << QString::number(masterCode());
        if (alone) {
            QVERIFY(startJournalApplication());
        } else {
            WindowRegistry::get().show(QStringLiteral("Form3"));
            QVERIFY(openJournal(window(QStringLiteral("Form3"))));
        }
        QPointer<JournalWindow> w = journalWindow();
        QVERIFY(w);
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull()); // closed is gone: the records leave memory
        QCOMPARE(exits, alone ? 1 : 0);
        QCOMPARE(Platform::quitting(), alone);
        WindowRegistry::get().setExitHandler([] {});
    }

    // The real prompt hides what is typed.
    void realPromptHidesTheCode()
    {
        int echo = -1;
        QString title;
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            title = dialog->windowTitle();
            echo = dialog->textEchoMode();
            dialog->reject();
        });
        poll->start(10);
        SystemPlatform platform;
        QCOMPARE(platform.promptSecret(nullptr, QStringLiteral("Журнал класса"), QStringLiteral("Код учителя:")), QString());
        delete poll;
        QCOMPARE(title, QStringLiteral("Журнал класса"));
        QCOMPARE(echo, int(QLineEdit::Password));
    }

    void helpListsTheJournal()
    {
        QProcess program;
        program.setProcessEnvironment([] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            return env;
        }());
        program.start(QStringLiteral(LUCHEVED_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(QStringLiteral("--journal")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("журнал класса")), qPrintable(help));
    }

    // Broken files never stop the view: the records beside them show, the others are counted
    // in one line with their names on hover.
    void brokenFilesAreCountedNeverFatal()
    {
        writeSmallClass();
        const QByteArray good = recordBytes(sampleRecord(QStringLiteral("Кто-то"), kWaves, 1, schoolTime(kToday, 9, 0), {true}));
        const QList<QPair<QString, QByteArray>> broken = {
            {QStringLiteral("обрыв.json"), good.left(good.size() - 40)},
            {QStringLiteral("мусор.json"), QByteArray("\x00\x01\x02\xff\xfe\xfd binary", 13)},
            {QStringLiteral("пусто.json"), QByteArray()},
            {QStringLiteral("массив.json"), QByteArray("[{\"work\": \"Тест\"}]")},
        };
        for (const auto &file : broken) {
            QFile f(m_dir.filePath(file.first));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file.second);
        }
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        QCOMPARE(w->state().loaded, 6);
        QCOMPARE(w->state().shown.size(), 5); // today's
        FIND_CONTROL(line, QLabel, w, "skippedFiles");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QStringLiteral("Пропущено файлов: 4"));
        for (const auto &file : broken)
            QVERIFY2(line->toolTip().contains(file.first), qPrintable(line->toolTip()));
    }

    void noSkippedLineWhenAllAreRecords()
    {
        writeSmallClass();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("снимки/Петров Пётр")));
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        FIND_CONTROL(line, QLabel, w, "skippedFiles");
        QVERIFY(!line->isVisible());
    }

    void emptyOrMissingFolder()
    {
        QSettings().setValue(QLatin1String(kJournalFolderKey), m_dir.filePath(QStringLiteral("нет такой папки")));
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        QCOMPARE(w->state().loaded, 0);
        FIND_CONTROL(marks, BarChart, w, "marksChart");
        QVERIFY(marks->showsMessage());
        FIND_CONTROL(count, QLabel, w, "countLine");
        QCOMPARE(count->text(), QStringLiteral("Записей: 0 из 0"));
        // Not as if nobody had handed anything in: the view says the folder is not there.
        FIND_CONTROL(message, QLabel, w, "messageLine");
        QCOMPARE(message->text(), QStringLiteral("Папка журнала не найдена: проверьте, подключена ли общая папка."));
        QCOMPARE(w->state().folderState, FolderState::Missing);
        // The window still fits a small screen with the line in it.
        QVERIFY(w->minimumSizeHint().width() <= 1000);
    }

    // A folder this account may not read says so in one line (the superuser reads every folder).
    void unreadableFolderSaysSo()
    {
        if (::geteuid() == 0)
            QSKIP("run as root: the superuser may read every folder; run this test under an ordinary account");
        writeSmallClass();
        QVERIFY(QFile(m_dir.path()).setPermissions(QFileDevice::WriteOwner));
        JournalWindow *w = openWithCode();
        QVERIFY(QFile(m_dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(w);
        FIND_CONTROL(message, QLabel, w, "messageLine");
        QCOMPARE(message->text(), QStringLiteral("Нет прав на чтение папки журнала."));
    }

    // A slow share: the view says it is reading and how far, can be closed at once, and a finished
    // read fills the table.
    void slowFolderIsReadWhileTheViewLives()
    {
        writeSmallClass();
        JournalWindow::setReadHookForTests([] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); });
        m_platform->answers << QString::number(masterCode());
        JournalWindow *w = openJournal(nullptr);
        QVERIFY(w);
        FIND_CONTROL(count, QLabel, w, "countLine");
        QVERIFY2(count->text().startsWith(QStringLiteral("Чтение журнала…")), qPrintable(count->text()));
        QTRY_VERIFY(count->text().startsWith(QStringLiteral("Чтение журнала… прочитано файлов: ")));
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("Записей: 5 из 6"), 5000);
        QCOMPARE(w->state().loaded, 6);

        // "Обновить" reads again the same way; a close meanwhile is at once, and nothing follows it.
        FIND_CONTROL(refresh, QPushButton, w, "refreshButton");
        QTest::mouseClick(refresh, Qt::LeftButton);
        QVERIFY(count->text().startsWith(QStringLiteral("Чтение журнала…")));
        QPointer<JournalWindow> view(w);
        QElapsedTimer closing;
        closing.start();
        QVERIFY(w->close());
        qInfo("the view closed %lld ms after the request, while reading", closing.elapsed());
        QTRY_VERIFY(view.isNull());
        JournalWindow::setReadHookForTests({});
        QTest::qWait(500);   // the reading thread ends and hands its result to nobody
    }

    // The weakest attempts and the extra problem's 6 are bars too, in the marks' colours.
    void marksChartHidesNoMark()
    {
        int minute = 0;
        for (int right : {0, 1, 5, 6}) {
            JournalRecord r = sampleRecord(QStringLiteral("Ученик %1").arg(right), kWaves, 1, schoolTime(kToday, 9, minute += 5), {true});
            r.mark = right;
            QVERIFY(writeRecordFile(m_dir.path(), r));
        }
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        FIND_CONTROL(marks, BarChart, w, "marksChart");
        QStringList labels;
        QStringList counts;
        for (const BarChart::Bar &bar : marks->bars()) {
            labels << bar.label;
            counts << bar.text;
        }
        QCOMPARE(labels, (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
        QCOMPARE(counts, (QStringList{"1", "1", "0", "0", "0", "1", "1"}));
        QCOMPARE(marks->bars().first().colour, QColor(214, 48, 39));
        QCOMPARE(marks->bars().last().colour, QColor(30, 140, 60));
    }

    // The save dialog starts in a folder that exists: Documents where the account has it, else home.
    void saveStartsInAFolderThatExists()
    {
        // A fresh account: a home folder, no Documents in it.
        QVERIFY(QDir().mkpath(QDir::homePath()));
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(QStringLiteral("Documents"))));
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        FIND_CONTROL(save, QPushButton, w, "saveCsvButton");
        QTest::mouseClick(save, Qt::LeftButton); // Cancel
        QCOMPARE(m_platform->saveSuggestions.size(), 1);
        const QString suggested = m_platform->saveSuggestions.first().section(QLatin1Char('|'), 0, 0);
        QCOMPARE(QFileInfo(suggested).absolutePath(), QDir::homePath());
    }

    // The filters as a teacher uses them: typing a part of a name, choosing a work, a range of days.
    void filtersInTheWindow()
    {
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        QCOMPARE(surnamesOf(w->state().shown), (QStringList{"Фёдорова", "Петров", "Семенов", "Орлов", "Петрова"}));

        FIND_CONTROL(name, QLineEdit, w, "nameFilter");
        typeText(name, QStringLiteral("пётр"));
        QCOMPARE(surnamesOf(w->state().shown), (QStringList{"Петров", "Петрова"}));
        name->clear();

        FIND_CONTROL(work, QComboBox, w, "workFilter");
        QCOMPARE(work->itemText(0), QStringLiteral("Все работы"));
        QCOMPARE(work->count(), 3);
        work->setCurrentIndex(work->findText(kWaves));
        QCOMPARE(surnamesOf(w->state().shown), (QStringList{"Фёдорова", "Петров", "Семенов", "Орлов"}));

        FIND_CONTROL(from, QDateEdit, w, "dateFrom");
        FIND_CONTROL(to, QDateEdit, w, "dateTo");
        QCOMPARE(from->date(), kToday);
        QCOMPARE(to->date(), kToday);
        from->setDate(kToday.addDays(-30));
        QCOMPARE(surnamesOf(w->state().shown), (QStringList{"Иванова", "Фёдорова", "Петров", "Семенов", "Орлов"}));
        FIND_CONTROL(count, QLabel, w, "countLine");
        QCOMPARE(count->text(), QStringLiteral("Записей: 5 из 6"));
    }

    // A click on a header sorts by that column, a second click the other way; numbers and dates
    // sort as such, not as text. Ties show the same text, so the texts are compared.
    void headerClickSorts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("mark") << int(ColumnMark) << QStringList{"2", "3", "4", "4", "5", "5"};
        QTest::newRow("errors, 10 after 2") << int(ColumnErrors) << QStringList{"0", "0", "1", "1", "2", "10"};
        QTest::newRow("pupil") << int(ColumnPupil)
                               << QStringList{"Иванова Анна", "Орлов Лев", "Петров Пётр", "Петрова Ульяна", "Семенов Глеб", "Фёдорова Алёна"};
        QTest::newRow("date, November before December")
            << int(ColumnDate)
            << QStringList{"24.11.2026 09:00", "14.12.2026 09:10", "14.12.2026 09:20", "14.12.2026 09:30", "14.12.2026 09:40", "14.12.2026 11:00"};
    }

    void headerClickSorts()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        FIND_CONTROL(from, QDateEdit, w, "dateFrom");
        from->setDate(kToday.addDays(-30));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto shownCells = [w, column] {
            QStringList cells;
            for (const JournalEntry &e : w->state().shown)
                cells << (column == ColumnDate ? journalCell(e.record, ColumnDate) + QLatin1Char(' ') + journalCell(e.record, ColumnTime)
                                               : journalCell(e.record, column));
            return cells;
        };
        FIND_CONTROL(table, QTableView, w, "records");
        QHeaderView *header = table->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        // The table opens sorted by date, oldest first; a click on another column sorts by it.
        if (column != ColumnDate) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(header->sortIndicatorSection(), column);
        }
        QStringList expected = ascending;
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(shownCells(), expected);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(shownCells(), expected);
    }

    // A double click on a row opens that record's answers.
    void doubleClickShowsTheAnswers()
    {
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        FIND_CONTROL(table, QTableView, w, "records");
        const QRect row = table->visualRect(table->model()->index(1, ColumnPupil)); // Петров Пётр: T F F
        QVERIFY(!row.isEmpty());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = w->findChild<QDialog *>(QStringLiteral("JournalItems"))) != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Петров Пётр — ") + kWaves);
        FIND_CONTROL(items, QTableWidget, dialog, "items");
        QCOMPARE(items->rowCount(), 3);
        QCOMPARE(items->item(0, 2)->text(), QStringLiteral("верно"));
        QCOMPARE(items->item(1, 2)->text(), QStringLiteral("неверно"));
        QCOMPARE(items->item(2, 0)->text(), QStringLiteral("3"));
        FIND_CONTROL(heading, QLabel, dialog, "itemsHeading");
        QVERIFY2(heading->text().contains(QStringLiteral("оценка 3")), qPrintable(heading->text()));
        dialog->close();
    }

    // The marks chart counts the shown records; its bars are painted in their colours, side by
    // side, as high as their counts.
    void marksChartAsPainted()
    {
        writeSmallClass(); // today: marks 4, 3, 5, 4, 2
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        FIND_CONTROL(marks, BarChart, w, "marksChart");
        QCOMPARE(marks->bars().size(), 4);
        const QList<int> expected = {1, 1, 2, 1};
        const QList<QColor> colours = {QColor(214, 48, 39), QColor(244, 150, 30), QColor(120, 186, 60), QColor(30, 140, 60)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(marks->bars()[i].label, QString::number(i + 2));
            QCOMPARE(marks->bars()[i].text, QString::number(expected[i]));
            const QRect bar = marks->barRect(i);
            QVERIFY(!bar.isEmpty());
            QCOMPARE(pixelOf(marks, bar.center()), colours[i]);
            if (i > 0)
                QVERIFY2(marks->barRect(i - 1).right() + 4 < bar.left(), "bars overlap");
        }
        // Mark 4 twice as high as mark 2, and reaching the top of the plot.
        QVERIFY(qAbs(marks->barRect(2).height() - 2 * marks->barRect(0).height()) <= 1);
        QCOMPARE(marks->barRect(2).top(), marks->plotArea().top());

        // Filtering a name leaves one record: one bar.
        FIND_CONTROL(name, QLineEdit, w, "nameFilter");
        typeText(name, QStringLiteral("семен"));
        QCOMPARE(marks->bars()[3].text, QStringLiteral("1"));
        QVERIFY(marks->barRect(0).isEmpty());
    }

    // The share chart asks for a work until one is chosen, then shows the variant's problems; the
    // problem most got wrong is painted red.
    void shareChartForOneWorkAndVariant()
    {
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        FIND_CONTROL(chart, BarChart, w, "problemsChart");
        QVERIFY(chart->showsMessage());
        QCOMPARE(chart->message(), QStringLiteral("Выберите работу и вариант"));
        {
            // The message is painted, in the middle of the chart.
            const QImage image = chart->grab().toImage();
            const QColor base = chart->palette().color(QPalette::Base);
            int ink = 0;
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, image.height() / 2 + 4) != base || image.pixelColor(x, image.height() / 2) != base;
            QVERIFY(ink > 20);
        }

        FIND_CONTROL(work, QComboBox, w, "workFilter");
        work->setCurrentIndex(work->findText(kWaves));
        FIND_CONTROL(variant, QComboBox, w, "variantFilter");
        QCOMPARE(variant->count(), 2);
        QCOMPARE(variant->currentText(), QStringLiteral("вариант 1"));
        // Variant 1 today: Фёдорова TTF, Петров TFF, Семенов TTT.
        QCOMPARE(chart->bars().size(), 3);
        QCOMPARE(chart->bars()[0].text, QStringLiteral("100 %"));
        QCOMPARE(chart->bars()[1].text, QStringLiteral("67 %"));
        QCOMPARE(chart->bars()[2].text, QStringLiteral("33 %"));
        QCOMPARE(pixelOf(chart, chart->barRect(2).center()), QColor(214, 48, 39));
        QCOMPARE(pixelOf(chart, chart->barRect(0).center()), QColor(30, 140, 60));
        QVERIFY(chart->barRect(0).height() > 2 * chart->barRect(2).height());

        variant->setCurrentIndex(1); // Орлов FTT
        QCOMPARE(chart->bars()[0].text, QStringLiteral("0 %"));
        QVERIFY(chart->barRect(0).isEmpty());
        QCOMPARE(chart->bars()[1].text, QStringLiteral("100 %"));

        // The test was done today only: three weeks back there is nothing to chart.
        work->setCurrentIndex(work->findText(QStringLiteral("Тест: спектры")));
        FIND_CONTROL(from, QDateEdit, w, "dateFrom");
        FIND_CONTROL(to, QDateEdit, w, "dateTo");
        from->setDate(kToday.addDays(-21));
        to->setDate(kToday.addDays(-14));
        QVERIFY(chart->showsMessage());
        QCOMPARE(chart->message(), QStringLiteral("Нет записей этой работы за выбранные дни"));

        work->setCurrentIndex(0);
        QVERIFY(chart->showsMessage());
        QCOMPARE(chart->message(), QStringLiteral("Выберите работу и вариант"));
        QVERIFY(!variant->isEnabled());
    }

    void refreshRereadsTheFolder()
    {
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->state().shown.size(), 5);
        QVERIFY(writeRecordFile(m_dir.path(), sampleRecord(QStringLiteral("Новиков Максим"), kWaves, 2, schoolTime(kToday, 12, 0), {true})));
        FIND_CONTROL(refresh, QPushButton, w, "refreshButton");
        QTest::mouseClick(refresh, Qt::LeftButton);
        QVERIFY(w->waitUntilRead(30000));
        QCOMPARE(w->state().shown.size(), 6);
        QCOMPARE(surnamesOf(w->state().shown).last(), QStringLiteral("Новиков"));
    }

    // "Сохранить CSV…" writes what the table shows, in its order; Cancel writes nothing.
    void saveCsvWritesTheShownRecords()
    {
        writeSmallClass();
        JournalWindow *w = openWithCode();
        QVERIFY(w);
        FIND_CONTROL(name, QLineEdit, w, "nameFilter");
        name->setText(QStringLiteral("петр"));
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("журнал.csv"));
        FIND_CONTROL(save, QPushButton, w, "saveCsvButton");
        QTest::mouseClick(save, Qt::LeftButton); // Cancel
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m_platform->saveSuggestions.size(), 1);
        QVERIFY(m_platform->saveSuggestions[0].endsWith(QStringLiteral("журнал-2026-12-14.csv|Таблица CSV (*.csv)")));

        m_platform->saveFileAnswers << path;
        QTest::mouseClick(save, Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, journalCsv(w->state().shown));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), 3); // header and two pupils
        FIND_CONTROL(message, QLabel, w, "messageLine");
        QVERIFY(message->text().startsWith(QStringLiteral("Сохранено: ")));

        // A folder that cannot be written says so in the window's line.
        m_platform->saveFileAnswers << out.filePath(QStringLiteral("нет такой папки/журнал.csv"));
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(message->text().startsWith(QStringLiteral("Не удалось сохранить файл")), qPrintable(message->text()));
    }
};

QTEST_MAIN(TstJournalView)
#include "tst_journalview.moc"
