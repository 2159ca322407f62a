// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whose work the journal says it is, when the program stays open from pupil to pupil: a picture of
// a window that keeps no record of its own asks who is at the keyboard once the previous sitting
// has ended, and takes the pupil of a sitting still on screen; a problem set without a name is
// "без имени"; and every try at the extra problem is kept, in order, and shown to the teacher.

#include "testsupport.h"

#include "journal/journal.h"
#include "journal/journalsheet.h"
#include "journal/journalwindow.h"
#include "model/accesslock.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"
#include "model/problembanks.h"
#include "model/windowtitles.h"
#include "shell/formwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kNamePrompt = QStringLiteral("|Ваше имя и класс");
const QString kMasha = QStringLiteral("Иванова Маша 9А");
const QString kVasya = QStringLiteral("Петров Вася 9Б");

QList<JournalRecord> recordsIn(const QString &folder)
{
    QList<JournalRecord> found;
    for (const QString &name : journal::recordFiles(folder)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            if (const auto record = recordFromJson(file.readAll()))
                found.append(*record);
        }
    }
    return found;
}

void click(QWidget *w, const char *name)
{
    auto *b = w ? w->findChild<QAbstractButton *>(QString::fromLatin1(name)) : nullptr;
    QVERIFY2(b && b->isVisible(), name);
    b->click();
}

} // namespace

class TstJournalPupils : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;
    std::unique_ptr<QTemporaryDir> shared;

    QStringList picturesOf(const QString &pupil) const
    {
        return QDir(QDir(shared->path()).filePath(QStringLiteral("снимки/") + pupil))
            .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    }

    // A check of lab work 6 (550 nm, typed rightly), the way the pupil makes it.
    void lab6Check(QWidget *w)
    {
        const auto set = [w](const char *name, const QString &text) {
            w->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
        };
        set("Text3", QStringLiteral("0.01"));
        set("Text1", QStringLiteral("27.5"));
        set("Text6", QStringLiteral("1"));
        set("Text2", QStringLiteral("500"));
        set("Text4", QStringLiteral("0.55"));
        click(w, "Command3");
    }

    // Ctrl+S in the window, as the pupil presses it.
    void pressSnapshotKey(QWidget *w, Qt::Key key = Qt::Key_S)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, key, key == Qt::Key_S ? Qt::ControlModifier : Qt::NoModifier);
    }

    // Masha's sitting at lab work 6, ended by leaving for the menu.
    void mashaLeavesLab6()
    {
        platform->answers = {kMasha};
        WindowRegistry::get().show(QStringLiteral("Form9"));
        lab6Check(window(QStringLiteral("Form9")));
        QCOMPARE(recordsIn(shared->path()).size(), 1);
        WindowRegistry::get().hide(QStringLiteral("Form9"));
        WindowRegistry::get().show(QStringLiteral("Form3"));
        platform->promptsSeen.clear();
        platform->promptInitials.clear();
    }

private slots:
    void initTestCase() { describeProgram(); }
    void init()
    {
        platform = &freshProgram();
        platform->date = QDate::currentDate();
        shared = std::make_unique<QTemporaryDir>();
        QVERIFY(shared->isValid());
        QSettings().setValue(QLatin1String(kJournalFolderKey), shared->path());
        startApplication();
        // The research window's first display starts its construction, a loop that runs until
        // "Очистка рисунка" ends it: pressed at the loop's first wait.
        platform->onWait = [](int) {
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    auto &registry = WindowRegistry::get();
                    if (registry.createdWindows().contains(QStringLiteral("Form1")))
                        registry.instance(QStringLiteral("Form1"))->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
                },
                Qt::QueuedConnection);
        };
    }
    void cleanup()
    {
        if (JournalWindow *w = journalWindow())
            delete w;
        WindowRegistry::get().reset();
    }

    // The next pupil at a window that keeps no record of its own: the picture asks who it is, with
    // the last name filled in, and goes under that pupil, whose name the title shows until the
    // window is left; the next picture of the same sitting asks nothing.
    void aPictureAfterASittingAsksTheName_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("pupil");
        QTest::newRow("lab work 7 in the spectra window") << "Form5" << QStringList{kVasya} << kVasya;
        QTest::newRow("research window") << "Form1" << QStringList{kVasya} << kVasya;
        QTest::newRow("menu") << "Form3" << QStringList{kVasya} << kVasya;
        QTest::newRow("the same pupil presses Enter") << "Form5" << QStringList{kMasha} << kMasha;
        QTest::newRow("Cancel twice") << "Form5" << QStringList{QString(), QString()} << "без имени";
    }
    void aPictureAfterASittingAsksTheName()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, answers);
        QFETCH(QString, pupil);
        mashaLeavesLab6();
        if (form != QLatin1String("Form3"))
            WindowRegistry::get().show(QStringLiteral("Form1"));
        if (form == QLatin1String("Form5")) {
            click(window(QStringLiteral("Form1")), "Command10");   // "Лаб. работа7"
            QCOMPARE(window(form)->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("Лабораторная работа №7"));
        }
        QWidget *w = window(form);
        QVERIFY(w && w->isVisible());

        platform->answers = answers;
        pressSnapshotKey(w);
        QCOMPARE(platform->promptsSeen, QStringList(answers.size(), kNamePrompt));
        QCOMPARE(platform->promptInitials.value(0), kMasha);
        const QStringList pictures = picturesOf(pupil);
        QCOMPARE(pictures.size(), 1);
        const QString work = windowWork(form).isEmpty() ? programDisplayName() : windowWork(form);
        QVERIFY2(pictures.first().startsWith(work + QLatin1Char('_')), qPrintable(pictures.first()));
        if (pupil != kMasha)
            QVERIFY(picturesOf(kMasha).isEmpty());
        QCOMPARE(w->windowTitle(), titleWithPupil(form, pupil));

        // The same sitting: F12 asks nothing more.
        pressSnapshotKey(w, Qt::Key_F12);
        QCOMPARE(platform->promptsSeen.size(), answers.size());
        QCOMPARE(picturesOf(pupil).size(), 2);

        // Left, the window's sitting is over: its title is its own, and the next picture asks.
        WindowRegistry::get().hide(form);
        QCOMPARE(w->windowTitle(), windowTitleOf(form));
        WindowRegistry::get().show(form);
        platform->answers = {kMasha};
        pressSnapshotKey(w);
        QCOMPARE(platform->promptsSeen.size(), answers.size() + 1);
        QCOMPARE(picturesOf(kMasha).size(), pupil == kMasha ? 3 : 1);
    }

    // A window opened over a sitting that still runs on screen (the about window over lab work 6)
    // belongs to that pupil: nobody is asked.
    void aWindowOverARunningSittingTakesItsPupil()
    {
        platform->answers = {kMasha};
        WindowRegistry::get().show(QStringLiteral("Form9"));
        lab6Check(window(QStringLiteral("Form9")));
        WindowRegistry::get().show(QStringLiteral("Form11"));
        QVERIFY(window(QStringLiteral("Form9"))->isVisible());
        qobject_cast<FormWindow *>(window(QStringLiteral("Form11")))->takeSnapshot();
        QCOMPARE(platform->promptsSeen, QStringList{kNamePrompt});
        QCOMPARE(picturesOf(kMasha).size(), 1);
        QCOMPARE(window(QStringLiteral("Form11"))->windowTitle(), titleWithPupil(QStringLiteral("Form11"), kMasha));
    }

    // A problem set started without a name is "без имени", like a lab work's sitting; that is no
    // name the next pupil is offered.
    void aNamelessAttemptIsWithoutAName()
    {
        WindowRegistry::get().show(QStringLiteral("Form4"));
        QWidget *set = window(QStringLiteral("Form4"));
        platform->answers = {QString(), QStringLiteral("  "), QStringLiteral("1")};
        click(set, "Command1");
        for (int k = 1; k <= 5; ++k) {
            platform->answers = {waveOpticsBank().answerOf(1, k)};
            click(set, QStringLiteral("Option%1").arg(k).toLatin1().constData());
        }
        click(set, "Command2");
        const QList<JournalRecord> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().pupil, journalrun::unnamedPupil());
        QCOMPARE(set->windowTitle(), titleWithPupil(QStringLiteral("Form4"), journalrun::unnamedPupil()));

        WindowRegistry::get().hide(QStringLiteral("Form4"));
        platform->answers = {kMasha};
        platform->promptInitials.clear();
        WindowRegistry::get().show(QStringLiteral("Form9"));
        lab6Check(window(QStringLiteral("Form9")));
        QCOMPARE(platform->promptInitials, QStringList{QString()});
    }

    // A wrong try at the extra problem, then a right one: the record keeps both in order with their
    // verdicts, the mark counts the last, and the teacher's details show them all.
    void everyTryAtTheExtraProblemIsKept()
    {
        const ProblemBank &bank = waveOpticsBank();
        WindowRegistry::get().show(QStringLiteral("Form4"));
        QWidget *set = window(QStringLiteral("Form4"));
        platform->answers = {kVasya, QStringLiteral("2")};
        click(set, "Command1");
        for (int k = 1; k <= 5; ++k) {
            platform->answers = {k <= 3 ? bank.answerOf(2, k) : QStringLiteral("не знаю")};
            click(set, QStringLiteral("Option%1").arg(k).toLatin1().constData());
        }
        click(set, "Command2");
        const QStringList tries{QStringLiteral("0"), bank.answerOf(2, 6)};
        for (const QString &typed : tries) {
            platform->answers = {typed};
            click(set, "Command4");
            // Kept at once, before any check: a pupil who leaves now loses nothing.
            const QList<JournalRecord> records = recordsIn(shared->path());
            QCOMPARE(records.size(), 1);
            QCOMPARE(records.first().items.last().answer, typed);
            click(set, "Command2");
        }
        const QList<JournalRecord> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const JournalRecord &r = records.first();
        QCOMPARE(r.mark, std::optional<int>(4));
        QCOMPARE(r.errors, std::optional<int>(2));
        QCOMPARE(r.items.size(), 7);
        QCOMPARE(r.items[5].number, 6);
        QCOMPARE(r.items[5].answer, tries[0]);
        QCOMPARE(r.items[5].right, std::optional<bool>(false));
        QCOMPARE(r.items[6].number, 6);
        QCOMPARE(r.items[6].answer, tries[1]);
        QCOMPARE(r.items[6].right, std::optional<bool>(true));

        // The teacher's view: a double click on the row shows every try.
        platform->answers = {QString::number(masterCode())};
        JournalWindow *view = openJournal(nullptr);
        QVERIFY(view);
        QVERIFY(view->waitUntilRead(30000));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        FIND_CONTROL(table, QTableView, view, "records");
        QTRY_COMPARE(table->model()->rowCount(), 1);
        const QRect row = table->visualRect(table->model()->index(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = view->findChild<QDialog *>(QStringLiteral("JournalItems"))) != nullptr);
        FIND_CONTROL(items, QTableWidget, dialog, "items");
        QCOMPARE(items->rowCount(), 7);
        QCOMPARE(items->item(5, 0)->text(), QStringLiteral("6 (попытка 1)"));
        QCOMPARE(items->item(5, 1)->text(), tries[0]);
        QCOMPARE(items->item(5, 2)->text(), QStringLiteral("неверно"));
        QCOMPARE(items->item(6, 0)->text(), QStringLiteral("6 (попытка 2)"));
        QCOMPARE(items->item(6, 1)->text(), tries[1]);
        QCOMPARE(items->item(6, 2)->text(), QStringLiteral("верно"));
        QCOMPARE(items->item(4, 0)->text(), QStringLiteral("5"));
    }
};

// The test lives in a home folder of its own, set before anything reads the settings' or the data
// folder's place, so that runs side by side (both locales at once) never share a journal.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TstJournalPupils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journalpupils.moc"
