// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class journal as the pupil meets it: a record of each of the four kinds of work written by
// the windows' own buttons and read back; the extra problem rewriting its attempt's record; a lab
// sitting kept in one record; a folder that cannot be written keeping the record on this computer,
// saying so in one line, and the next start moving it; a missing configured folder never made; a
// version kept here replacing its older one; every sitting's record under its own pupil; and the
// snapshot key with its picture, its strip, its "-2" and a pupil's name that cannot climb out.

#include "testsupport.h"

#include "shell/formwindow.h"
#include "journal/journal.h"
#include "journal/journalparts.h"
#include "journal/journalsheet.h"
#include "journal/snapshot.h"
#include "model/classjournal.h"
#include "model/windowtitles.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <memory>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kNamePrompt = QStringLiteral("|Ваше имя и класс");
// The right ticks of the picture test's five tests, and a wrong one for each.
const QString kRightTicks[6] = {{}, QStringLiteral("2"), QStringLiteral("23"), QStringLiteral("123"),
                                QStringLiteral("4"), QStringLiteral("4")};

struct Found {
    QString path;
    JournalRecord record;
};

QList<Found> recordsIn(const QString &folder)
{
    QList<Found> found;
    for (const QString &name : journal::recordFiles(folder)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const auto record = recordFromJson(file.readAll()))
            found.append({file.fileName(), *record});
    }
    return found;
}

void setJournalFolder(const QString &folder)
{
    QSettings settings;
    settings.setValue(QLatin1String(kJournalFolderKey), folder);
    settings.sync();
}

// A real click on a button's face, as the pupil's mouse does it.
void press(QWidget *w, const QString &name)
{
    QAbstractButton *b = w->findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
    // An option button takes a click on its circle and caption only.
    QPoint at = b->rect().center();
    if (auto *option = qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        at = option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option).center();
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

} // namespace

class TstJournal : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;
    std::unique_ptr<QTemporaryDir> shared;

    QWidget *open(const QString &form)
    {
        if (form == QLatin1String("Form8")) {
            // The menu's "Тесты - спектры" shows the first picture.
            window(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
        } else {
            WindowRegistry::get().show(form);
        }
        return window(form);
    }

    // Five answers of a problem set attempt, the first `right` of them right, then "Проверить".
    void problemSetAttempt(QWidget *w, const QString &name, int variant, int right)
    {
        platform->answers = {name, QString::number(variant)};
        press(w, QStringLiteral("Command1"));
        for (int k = 1; k <= 5; ++k) {
            platform->answers = {k <= right ? answerOf(w, variant, k) : QStringLiteral("не знаю")};
            press(w, QStringLiteral("Option%1").arg(k));
        }
        press(w, QStringLiteral("Command2"));
    }
    static QString answerOf(QWidget *w, int variant, int k);

    void pictureTestRound(QWidget *w, int right)
    {
        auto *scroll = w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
        for (int t = 1; t <= 5; ++t) {
            scroll->setValue(t);
            const QString ticks = t <= right ? kRightTicks[t] : (t == 1 ? QStringLiteral("1") : QStringLiteral("2"));
            for (QChar c : ticks)
                w->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(c))->setChecked(true);
            press(w, QStringLiteral("Command1"));
        }
        press(w, QStringLiteral("Command2"));
    }

    void lab6Check(QWidget *w, const QString &typed)
    {
        const auto set = [w](const char *name, const QString &text) {
            w->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
        };
        // d = 0.01 mm, b = 27.5 mm, k = 1, a = 500 mm: 550 nm.
        set("Text3", QStringLiteral("0.01"));
        set("Text1", QStringLiteral("27.5"));
        set("Text6", QStringLiteral("1"));
        set("Text2", QStringLiteral("500"));
        // A check needs an empty result box: a press after a check empties the boxes first.
        if (!w->findChild<QPlainTextEdit *>(QStringLiteral("Text5"))->toPlainText().isEmpty())
            press(w, QStringLiteral("Command3"));
        set("Text4", typed);
        press(w, QStringLiteral("Command3"));
    }

    void lab4Trial(QWidget *w, const QString &r, const QString &a, const QString &b)
    {
        w->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(r);
        w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(a);
        w->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(b);
        press(w, QStringLiteral("Command1"));
    }

    // Does the work of one kind once, the way the pupil does.
    void doWork(const QString &form)
    {
        QWidget *w = open(form);
        QVERIFY(w);
        if (form == QLatin1String("Form4"))
            problemSetAttempt(w, QStringLiteral("Петров Вася, 9А"), 1, 4);
        else if (form == QLatin1String("Form8"))
            pictureTestRound(w, 3);
        else if (form == QLatin1String("Form9"))
            lab6Check(w, QStringLiteral("0.55"));
        else
            lab4Trial(w, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
    }

private slots:
    void initTestCase()
    {
        describeProgram();
        // The test runs in a home of its own (see main), so its journal is nobody else's.
        QVERIFY(defaultJournalFolder().startsWith(QDir::homePath()));
    }
    void init()
    {
        platform = &freshProgram();
        shared = std::make_unique<QTemporaryDir>();
        QVERIFY(shared->isValid());
        setJournalFolder(shared->path());
        QDir(defaultJournalFolder()).removeRecursively();
    }
    void cleanup() { WindowRegistry::get().reset(); }

    void recordOfEachWork_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<int>("variant");   // 0: none
        QTest::addColumn<int>("mark");      // -1: none
        QTest::addColumn<int>("errors");    // -1: none
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("firstAnswer");
        QTest::newRow("problem set") << "Form4" << "Задачи: волновая оптика" << "Петров Вася, 9А" << 1 << 4 << 1 << 5
                                     << "";
        QTest::newRow("picture test") << "Form8" << "Тест: спектры" << "Сидорова Аня, 9В" << 0 << 3 << 2 << 5 << "2";
        QTest::newRow("lab work 6") << "Form9" << "Лабораторная работа №6" << "Сидорова Аня, 9В" << 0 << -1 << 0 << 1
                                    << "0.55";
        QTest::newRow("lab work 4") << "Form10" << "Лабораторная работа №4" << "Сидорова Аня, 9В" << 0 << -1 << -1 << 1
                                    << "R = 60; a = 50; b = 34";
    }
    void recordOfEachWork()
    {
        QFETCH(QString, form);
        QFETCH(QString, work);
        QFETCH(QString, pupil);
        QFETCH(int, variant);
        QFETCH(int, mark);
        QFETCH(int, errors);
        QFETCH(int, items);
        QFETCH(QString, firstAnswer);

        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        platform->answers = {QStringLiteral("Сидорова Аня, 9В")};   // for the windows that ask
        doWork(form);
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const JournalRecord &r = records.first().record;
        QCOMPARE(r.program, QStringLiteral("Лучевед"));
        QCOMPARE(r.version, programVersion());
        QCOMPARE(r.work, work);
        QCOMPARE(r.pupil, pupil);
        QCOMPARE(r.variant, variant ? std::optional<int>(variant) : std::nullopt);
        QCOMPARE(r.mark, mark >= 0 ? std::optional<int>(mark) : std::nullopt);
        QCOMPARE(r.errors, errors >= 0 ? std::optional<int>(errors) : std::nullopt);
        QCOMPARE(r.computer, QSysInfo::machineHostName());
        QCOMPARE(r.account, accountName());
        QVERIFY(r.started.isValid() && r.started >= before);
        QVERIFY(r.finished >= r.started && r.finished <= QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(r.items.size(), items);
        QCOMPARE(r.items.first().number, 1);
        if (!firstAnswer.isEmpty())
            QCOMPARE(r.items.first().answer, firstAnswer);
        if (form == QLatin1String("Form10")) {
            QVERIFY(!r.items.first().right);
            QCOMPARE(r.items.first().n, std::optional<double>(1.48));
            QVERIFY(r.items.first().deltaN && *r.items.first().deltaN > 0 && *r.items.first().deltaN < 0.5);
        } else {
            QCOMPARE(r.items.first().right, std::optional<bool>(true));
            if (form != QLatin1String("Form9"))
                QCOMPARE(r.items.last().right, std::optional<bool>(false));
        }
        // The mark or result the window shows is the one the snapshot's strip will carry.
        auto *shown = qobject_cast<FormWindow *>(window(form));
        QVERIFY(!shown->lastResult().isEmpty());
        if (form == QLatin1String("Form4"))
            QCOMPARE(shown->lastResult(), shown->findChild<QLabel *>(QStringLiteral("Label2"))->text());
        if (form == QLatin1String("Form8"))
            QCOMPARE(shown->lastResult(), shown->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText());
        // All went well: no line about a kept record.
        auto *notice = window(form)->findChild<QLabel *>(QStringLiteral("journalNotice"));
        QVERIFY(!notice || !notice->isVisible());
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    void extraProblemRewritesItsAttempt()
    {
        QWidget *w = open(QStringLiteral("Form4"));
        problemSetAttempt(w, QStringLiteral("Вася"), 2, 3);
        QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const QString file = records.first().path;
        QCOMPARE(records.first().record.mark, std::optional<int>(3));
        QCOMPARE(records.first().record.items.size(), 5);

        // The extra problem, answered rightly, and the check again: the same file, the new mark.
        platform->answers = {answerOf(w, 2, 6)};
        press(w, QStringLiteral("Command4"));
        press(w, QStringLiteral("Command2"));
        records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().path, file);
        QCOMPARE(records.first().record.mark, std::optional<int>(4));
        QCOMPARE(records.first().record.errors, std::optional<int>(2));
        QCOMPARE(records.first().record.items.size(), 6);
        QCOMPARE(records.first().record.items.last().number, 6);
        QCOMPARE(records.first().record.items.last().right, std::optional<bool>(true));

        // A new attempt is a new record.
        problemSetAttempt(w, QStringLiteral("Вася"), 1, 5);
        records = recordsIn(shared->path());
        QCOMPARE(records.size(), 2);
    }

    void labSittingIsOneRecord()
    {
        QWidget *w = open(QStringLiteral("Form9"));
        platform->answers = {QStringLiteral("Аня")};
        lab6Check(w, QStringLiteral("0.55"));
        lab6Check(w, QStringLiteral("0.7"));
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const JournalRecord &r = records.first().record;
        QCOMPARE(r.items.size(), 2);
        QCOMPARE(r.items[1].number, 2);
        QCOMPARE(r.items[1].answer, QStringLiteral("0.7"));
        QCOMPARE(r.items[1].right, std::optional<bool>(false));
        QCOMPARE(r.errors, std::optional<int>(1));
    }

    void unwritableFolderKeepsTheRecord_data()
    {
        QTest::addColumn<QString>("under");   // what stands in the folder's way
        QTest::newRow("a file where a parent folder should be") << "file/journal";
        QTest::newRow("the folder itself a file") << "file";
    }
    void unwritableFolderKeepsTheRecord()
    {
        QFETCH(QString, under);
        // A regular file in the way: no account, not even the superuser, makes a folder inside it.
        QFile blocker(QDir(shared->path()).filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setJournalFolder(QDir(shared->path()).filePath(under));

        QWidget *w = open(QStringLiteral("Form9"));
        platform->answers = {QStringLiteral("Аня")};
        lab6Check(w, QStringLiteral("0.55"));
        // The lesson goes on: the check shows its result.
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("Text5"))->toPlainText(), QStringLiteral(" .55 мкм"));
        // Kept here, and the window says so in one line.
        const QList<Found> kept = recordsIn(defaultJournalFolder());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().record.work, QStringLiteral("Лабораторная работа №6"));
        FIND_CONTROL(notice, QLabel, w, "journalNotice");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->toolTip(), journal::keptLocallyText(journal::Refusal::NotFound));
        QVERIFY(!notice->text().contains(QLatin1Char('\n')));
        QVERIFY(notice->geometry().bottom() < w->height());

        // The next check of the sitting goes the same way (the same record, two items, still here).
        lab6Check(w, QStringLiteral("0.7"));
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        const QByteArray keptBytes = [&] {
            QFile f(recordsIn(defaultJournalFolder()).first().path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // The share is back; the next start moves the record there and keeps no copy here.
        QVERIFY(blocker.remove());
        const QString back = QDir(shared->path()).filePath(QStringLiteral("back"));
        QVERIFY(QDir().mkdir(back));
        setJournalFolder(back);
        WindowRegistry::get().reset();
        startApplication();
        QTRY_COMPARE(recordsIn(back).size(), 1);
        QFile moved(recordsIn(back).first().path);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), keptBytes);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
        QCOMPARE(journal::moveKeptFiles(), 0);   // nothing left to move
    }

    void rewriteAfterTheShareCameBackLeavesNoCopy()
    {
        QFile blocker(QDir(shared->path()).filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setJournalFolder(blocker.fileName());
        QWidget *w = open(QStringLiteral("Form4"));
        problemSetAttempt(w, QStringLiteral("Вася"), 1, 3);
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        // The share comes back during the lesson; the extra problem rewrites the record there.
        setJournalFolder(shared->path());
        platform->answers = {QStringLiteral("не знаю")};
        press(w, QStringLiteral("Command4"));
        press(w, QStringLiteral("Command2"));
        QCOMPARE(recordsIn(shared->path()).size(), 1);
        QCOMPARE(recordsIn(shared->path()).first().record.items.size(), 6);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    // Every record belongs to the pupil who made it: a lab's sitting ends when another name is given
    // anywhere or its window is left, and the next record asks again with the last name filled in.
    void sittingsKeepTheirPupils_data()
    {
        QTest::addColumn<QString>("between");       // what happens between the two checks of lab 6
        QTest::addColumn<QStringList>("answers");   // to the prompts, in order
        QTest::addColumn<QStringList>("pupils");    // the lab records' pupils, in order
        QTest::addColumn<QStringList>("initials");  // the name each prompt held when it opened
        QTest::newRow("a problem set begun under another name")
            << "problem set" << QStringList{"Иванов Петя 9А", "Сидорова Аня 9В", "1", "Сидорова Аня 9В"}
            << QStringList{"Иванов Петя 9А", "Сидорова Аня 9В"} << QStringList{"", "", "", "Сидорова Аня 9В"};
        QTest::newRow("the window left for the research window")
            << "leave" << QStringList{"Иванов Петя 9А", "Петров Вася 9Б"}
            << QStringList{"Иванов Петя 9А", "Петров Вася 9Б"} << QStringList{"", "Иванов Петя 9А"};
        QTest::newRow("Cancel twice: without a name, asked again at the next sitting")
            << "leave" << QStringList{"", " ", "Петров Вася 9Б"} << QStringList{"без имени", "Петров Вася 9Б"}
            << QStringList{"", "", ""};
        QTest::newRow("nothing between: one sitting, asked once")
            << "" << QStringList{"Иванов Петя 9А"} << QStringList{"Иванов Петя 9А"} << QStringList{""};
    }
    void sittingsKeepTheirPupils()
    {
        QFETCH(QString, between);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, pupils);
        QFETCH(QStringList, initials);
        platform->answers = answers;
        platform->promptsSeen.clear();
        QWidget *lab = open(QStringLiteral("Form9"));
        lab6Check(lab, QStringLiteral("0.55"));
        // While the lab records, its title names the pupil.
        QCOMPARE(lab->windowTitle(), titleWithPupil(QStringLiteral("Form9"), pupils.first()));
        if (between == QLatin1String("problem set")) {
            // Another pupil sits down at the problem set and begins (no check yet).
            QWidget *set = open(QStringLiteral("Form4"));
            press(set, QStringLiteral("Command1"));
            QCOMPARE(set->windowTitle(), titleWithPupil(QStringLiteral("Form4"), pupils.last()));
        } else if (between == QLatin1String("leave")) {
            emit qobject_cast<FormWindow *>(lab)->backgroundClicked();   // back to the research window
            QVERIFY(!lab->isVisible());
            QCOMPARE(lab->windowTitle(), windowTitleOf(QStringLiteral("Form9")));
            lab = open(QStringLiteral("Form9"));
        }
        lab6Check(lab, QStringLiteral("0.7"));
        QCOMPARE(platform->promptInitials, initials);
        QVERIFY(platform->answers.isEmpty());

        QList<Found> records = recordsIn(shared->path());
        std::sort(records.begin(), records.end(), [](const Found &a, const Found &b) { return a.path < b.path; });
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const Found &f) { return f.record.work != QStringLiteral("Лабораторная работа №6"); }),
                      records.end());
        QCOMPARE(records.size(), pupils.size());
        QStringList answered;
        for (int k = 0; k < records.size(); ++k) {
            QCOMPARE(records[k].record.pupil, pupils[k]);
            for (const JournalItem &item : records[k].record.items)
                answered << item.answer;
            if (pupils.size() == 2)
                QCOMPARE(records[k].record.items.size(), 1);   // only its own check
        }
        QCOMPARE(answered, (QStringList{QStringLiteral("0.55"), QStringLiteral("0.7")}));
        QCOMPARE(lab->windowTitle(), titleWithPupil(QStringLiteral("Form9"), pupils.last()));
    }

    // The last name is offered, and Enter takes it: no typing for the same pupil's next sitting.
    void lastNameIsOffered()
    {
        platform->answers = {QStringLiteral("Иванов Петя 9А")};
        QWidget *lab = open(QStringLiteral("Form10"));
        lab4Trial(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        WindowRegistry::get().hide(QStringLiteral("Form10"));
        // A picture of the next sitting asks with the name in the field; the pupil presses Enter.
        platform->answers = {QStringLiteral("Иванов Петя 9А")};
        lab = open(QStringLiteral("Form10"));
        qobject_cast<FormWindow *>(lab)->takeSnapshot();
        QCOMPARE(platform->promptInitials, (QStringList{QString(), QStringLiteral("Иванов Петя 9А")}));
        QVERIFY(QFileInfo(QDir(shared->path()).filePath(QStringLiteral("снимки/Иванов Петя 9А"))).isDir());
        // The trial after the picture belongs to the same sitting: no third prompt, a second record.
        lab4Trial(lab, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        QCOMPARE(platform->promptsSeen.size(), 2);
        QCOMPARE(recordsIn(shared->path()).size(), 2);
    }

    // A configured folder that is missing (a share not mounted) is never made on the local disk:
    // the record waits here, and moves once the folder is there.
    void missingFolderIsNotCreated()
    {
        const QString missing = QDir(shared->path()).filePath(QStringLiteral("klass"));
        setJournalFolder(missing);
        QWidget *lab = open(QStringLiteral("Form9"));
        platform->answers = {QStringLiteral("Аня")};
        lab6Check(lab, QStringLiteral("0.55"));
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        FIND_CONTROL(notice, QLabel, lab, "journalNotice");
        QCOMPARE(notice->toolTip(), journal::keptLocallyText(journal::Refusal::NotFound));
        QCOMPARE(notice->toolTip(), QStringLiteral("Результат сохранён на этом компьютере: общая папка не найдена."));
        // A picture, too, waits here.
        qobject_cast<FormWindow *>(lab)->takeSnapshot();
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(notice->toolTip().endsWith(QStringLiteral(" (на этом компьютере: общая папка не найдена)")));
        QCOMPARE(journal::moveKeptFiles(), 0);
        QVERIFY(!QFileInfo::exists(missing));

        QVERIFY(QDir().mkdir(missing));
        QCOMPARE(journal::moveKeptFiles(), 2);
        QCOMPARE(recordsIn(missing).size(), 1);
        QCOMPARE(QDir(QDir(missing).filePath(QStringLiteral("снимки/Аня"))).entryList({QStringLiteral("*.png")}).size(), 1);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    // A share that vanishes between the check of the folder and the write (unmounted in that
    // moment) is not made again by the write: it fails, and the record is kept here.
    void writeNeverMakesTheVanishedFolder()
    {
        const QString gone = QDir(shared->path()).filePath(QStringLiteral("klass"));
        const QByteArray bytes("{}");
        QVERIFY(!journal::writeAtomically(QDir(gone).filePath(QStringLiteral("record.json")), bytes));
        QVERIFY(!QFileInfo::exists(gone));
        const journal::Saved kept = journal::detail::recordKeptHere(gone, defaultJournalFolder(), QStringLiteral("record.json"),
                                                                     bytes, journal::Refusal::NotFound);
        QVERIFY(kept.saved && kept.kept);
        QVERIFY(!QFileInfo::exists(gone));
        QVERIFY(QFileInfo::exists(QDir(defaultJournalFolder()).filePath(QStringLiteral("record.json"))));
    }

    // A record rewritten while the share was away replaces its older version at the next start.
    void keptVersionReplacesTheOlder()
    {
        QWidget *w = open(QStringLiteral("Form4"));
        problemSetAttempt(w, QStringLiteral("Вася"), 1, 3);
        QCOMPARE(recordsIn(shared->path()).size(), 1);
        // The share goes away; the extra problem rewrites the record, here.
        QFile blocker(QDir(shared->path()).filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setJournalFolder(blocker.fileName());
        QTest::qWait(1100);   // the rewrite is finished a second later than the first version
        platform->answers = {answerOf(w, 1, 6)};
        press(w, QStringLiteral("Command4"));
        press(w, QStringLiteral("Command2"));
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        // The share is back: one record, the rewritten version, none left here.
        setJournalFolder(shared->path());
        QCOMPARE(journal::moveKeptFiles(), 1);
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().record.items.size(), 6);
        QCOMPARE(records.first().record.mark, std::optional<int>(4));
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
        QCOMPARE(loadJournal(shared->path()).entries.size(), 1);

        // An older version kept here (its later version already in the share) only goes away.
        JournalRecord older = records.first().record;
        older.finished = older.finished.addSecs(-60);
        older.items.removeLast();
        QVERIFY(journal::writeAtomically(QDir(defaultJournalFolder()).filePath(QFileInfo(records.first().path).fileName()),
                                         recordBytes(older)));
        QCOMPARE(journal::moveKeptFiles(), 1);
        QCOMPARE(recordsIn(shared->path()).first().record.items.size(), 6);

        // Two versions side by side (as an older move left them) are one row of the view.
        QVERIFY(QFile::copy(records.first().path, records.first().path.chopped(5) + QStringLiteral("-2.json")));
        QVERIFY(journal::writeAtomically(records.first().path, recordBytes(older)));
        const JournalContents contents = loadJournal(shared->path());
        QCOMPARE(contents.entries.size(), 1);
        QCOMPARE(contents.entries.first().record.items.size(), 6);
    }

    // A share whose server has gone away blocks a write for minutes. The lesson goes on: the window
    // keeps processing events, the record is kept here after the bound with a line that says so,
    // the next write does not wait again, and once the share answers the record moves there whole.
    void hangingShareNeverFreezesTheLesson()
    {
        static std::atomic<bool> answers{false};
        answers = false;
        QSettings().setValue(QStringLiteral("journal/timeoutSeconds"), 0.5);
        journal::setGraceForTests(40);   // the program's own, not the tests' longer one
        journal::setBeforeSharedWrite([] {
            for (int k = 0; k < 300 && !answers; ++k)   // up to 30 s, as a hard-mounted share does
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
        QWidget *lab = open(QStringLiteral("Form9"));
        platform->answers = {QStringLiteral("Аня")};
        // A clock that ticks every 10 ms while the user interface is live.
        int ticks = 0;
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        connect(&ticker, &QTimer::timeout, this, [&] {
            ++ticks;
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticker.start();
        lab6Check(lab, QStringLiteral("0.55"));
        const qint64 pressTook = clock.elapsed();
        // The check shows its result at once; the record waits for the share's answer or the bound.
        QCOMPARE(lab->findChild<QPlainTextEdit *>(QStringLiteral("Text5"))->toPlainText(), QStringLiteral(" .55 мкм"));
        QTRY_COMPARE_WITH_TIMEOUT(recordsIn(defaultJournalFolder()).size(), 1, 5000);
        ticker.stop();
        qInfo("blocked share: the press took %lld ms, the record was kept here after %lld ms, the longest gap "
              "between events %lld ms", pressTook, clock.elapsed(), longestGap);
        QVERIFY2(ticks >= 5, "the window processed no events while the share hung");
        QVERIFY(recordsIn(shared->path()).isEmpty());
        FIND_CONTROL(notice, QLabel, lab, "journalNotice");
        QTRY_COMPARE(notice->toolTip(), QStringLiteral("Результат сохранён на этом компьютере: общая папка не отвечает."));

        // The next check of the sitting does not wait for the hanging share again.
        QElapsedTimer second;
        second.start();
        lab6Check(lab, QStringLiteral("0.7"));
        qInfo("the next check with the share still hanging took %lld ms", second.elapsed());
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        QCOMPARE(recordsIn(defaultJournalFolder()).first().record.items.size(), 2);

        // The share answers again: its late write is the same record, and the move leaves one,
        // the later version, there and none here.
        answers = true;
        QVERIFY(journal::waitForWritesInFlight(10000));
        journal::setBeforeSharedWrite({});
        // The late write did not take away the later version kept here.
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        QCOMPARE(journal::moveKeptFiles(), 1);
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().record.items.size(), 2);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
        QSettings().remove(QStringLiteral("journal/timeoutSeconds"));
        journal::setGraceForTests(-1);
    }

    void snapshotKey_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("focus");   // the control that has the keyboard, or none
        QTest::newRow("lab 6, typing the wavelength") << "Form9" << "Text4";
        QTest::newRow("problem set") << "Form14" << "";
        QTest::newRow("menu") << "Form3" << "";
    }
    void snapshotKey()
    {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        platform->answers = {QStringLiteral("Петя 7А")};
        auto *w = qobject_cast<FormWindow *>(open(form));
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget *target = w;
        if (!focus.isEmpty()) {
            target = w->findChild<QWidget *>(focus);
            target->setFocus();
            QTRY_VERIFY(target->hasFocus());
        }
        const QImage seen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        const QDir folder(QDir(shared->path()).filePath(QStringLiteral("снимки/Петя 7А")));
        QStringList pictures = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(pictures.size(), 1);
        const QImage picture(folder.filePath(pictures.first()));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(w->width(), w->height() + kSnapshotStripHeight));
        // The window as the pupil saw it, pixel for pixel, above the strip.
        QCOMPARE(picture.copy(0, 0, w->width(), w->height()).convertToFormat(QImage::Format_RGB32), seen);
        // The strip holds text: dark pixels on white.
        int dark = 0;
        for (int y = w->height() + 2; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        QVERIFY(dark > 50);
        // The window says where, in one line.
        FIND_CONTROL(notice, QLabel, w, "journalNotice");
        QVERIFY(notice->isVisible());
        QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(folder.filePath(pictures.first()))));

        // F12 a moment later never writes over the first picture.
        QTest::keyClick(target, Qt::Key_F12);
        QTest::keyClick(target, Qt::Key_F12);
        pictures = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(pictures.size(), 3);
        // Nothing half-written beside them.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
        QCOMPARE(platform->promptsSeen, QStringList{kNamePrompt});
    }

    void snapshotsInOneSecondAreNumbered()
    {
        auto *w = qobject_cast<FormWindow *>(open(QStringLiteral("Form12")));
        const QByteArray bytes("not really a picture");
        const journal::Saved first = journal::saveNewFile(QStringLiteral("x"), QStringLiteral("Радуга_2026"), QStringLiteral("png"), bytes);
        const journal::Saved second = journal::saveNewFile(QStringLiteral("x"), QStringLiteral("Радуга_2026"), QStringLiteral("png"), bytes);
        const journal::Saved third = journal::saveNewFile(QStringLiteral("x"), QStringLiteral("Радуга_2026"), QStringLiteral("png"), bytes);
        QVERIFY(w);
        QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("Радуга_2026.png"));
        QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("Радуга_2026-2.png"));
        QCOMPARE(QFileInfo(third.path).fileName(), QStringLiteral("Радуга_2026-3.png"));
    }

    void pupilNameStaysInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("../../x") << "../../x";
        QTest::newRow("..") << "..";
        QTest::newRow("an absolute path") << "/tmp/x";
        QTest::newRow("backslashes") << "..\\..\\x";
        QTest::newRow("a hidden folder") << ".ssh";
    }
    void pupilNameStaysInside()
    {
        QFETCH(QString, name);
        platform->answers = {name};
        auto *w = qobject_cast<FormWindow *>(open(QStringLiteral("Form8")));
        w->takeSnapshot();
        const QString pictures = QDir(shared->path()).filePath(QStringLiteral("снимки"));
        QStringList found;
        QDirIterator it(shared->path(), {QStringLiteral("*.png")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        QCOMPARE(found.size(), 1);
        const QFileInfo info(found.first());
        // One folder below "снимки", and that folder no hidden one.
        QCOMPARE(QFileInfo(info.canonicalPath()).canonicalPath(), QFileInfo(pictures).canonicalFilePath());
        QVERIFY(!info.dir().dirName().startsWith(QLatin1Char('.')));
        // Nothing was written outside the journal folder's pictures.
        QVERIFY(!QFileInfo::exists(QDir(shared->path()).filePath(QStringLiteral("x"))));
    }
};

// The answer key is the window's bank; the three windows share one engine.
#include "model/problembanks.h"
QString TstJournal::answerOf(QWidget *w, int variant, int k)
{
    const QString form = w->objectName();
    const ProblemBank &bank = form == QLatin1String("Form13") ? quantumPhysicsBank()
                              : form == QLatin1String("Form14") ? refractionBank()
                                                                : waveOpticsBank();
    return bank.answerOf(variant, k);
}

// The test lives in a home folder of its own, set before anything reads the settings' or the data
// folder's place, so that runs side by side (both locales at once) never share a journal.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TstJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
