// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each pupil's own numbers in the problem-set windows: with the teacher's setting on, a pupil who
// works every problem out from the numbers the window shows (by a route of the test's own) gets
// the mark 5, also through the extra problem, and the journal keeps each problem's numbers and
// key, which the teacher's view shows on a double click. The same pupil on the same day gets the
// same numbers after a restart. With the setting off the windows show the banks' texts.

#include "ownnumberroutes.h"
#include "testsupport.h"

#include "journal/journalwindow.h"
#include "model/accesslock.h"
#include "model/classjournal.h"
#include "model/journalfolder.h"
#include "model/ownnumbers.h"
#include "model/problembanks.h"
#include "model/problemtemplates.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const ProblemBank &bankOf(const QString &set)
{
    if (set == QLatin1String("Form13"))
        return quantumPhysicsBank();
    if (set == QLatin1String("Form14"))
        return refractionBank();
    return waveOpticsBank();
}

// A number written to the given decimals, a half rounded up as a pupil rounds it (0.765 is 0.77;
// the binary form of 0.765 lies a hair below it).
QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double counts = std::round(value * scale * (1 + 1e-12));
    return QString::number(counts / scale, 'f', decimals);
}

// The answer a pupil works out from the problem as shown: its numbers read off the text, the
// physics by the test's own route, written at the precision the text asks (where it asks none, as
// many decimals as the bank's key for that problem; a colour word; a mass as n*Е-36).
QString answerFromText(const QString &set, int v, int k, const QString &shown)
{
    const ProblemBank &bank = bankOf(set);
    const ProblemTemplate *t = problemTemplate(set, v, k);
    if (!t)
        return bank.answerOf(v, k);
    const TextNumbers numbers = numbersOf(shown);
    const QList<int> places = slotPlaces(QString::fromUtf16(t->text), int(t->numbers.size()));
    QList<double> values;
    for (int place : places)
        values << valueOf(numbers.numbers.value(place));
    const RouteResult route = secondRoutes().at(routeId(t->set, v, k))(values);
    QStringList words;
    int next = 0;
    for (const QString &word : bank.answerOf(v, k).split(QLatin1Char(' '))) {
        if (word.contains(QStringLiteral("*Е"))) {
            words << fixed(route.numbers.value(next++), 0) + QStringLiteral("*Е-36");
        } else if (word.front().isDigit()) {
            const qsizetype point = word.indexOf(QLatin1Char('.'));
            const int asked = askedDecimals(shown);
            const int decimals = asked >= 0 ? asked : point < 0 ? 0 : int(word.size() - point - 1);
            words << fixed(route.numbers.value(next++), decimals);
        } else {
            words << route.word;
        }
    }
    return words.join(QLatin1Char(' '));
}

// The scripted platform, with a pupil who answers each problem from the text in front of them.
class SolvingPlatform : public ScriptedPlatform
{
public:
    std::function<QString(int problem)> solve;   // none: answers come from the queue
    QString prompt(QWidget *parent, const QString &title, const QString &text, const QString &initial) override
    {
        static const QString kAnswer = QStringLiteral("Ответ к задаче № ");
        if (solve && text.startsWith(kAnswer)) {
            promptsSeen << title + QLatin1Char('|') + text;
            return solve(text.mid(kAnswer.size()).toInt());
        }
        return ScriptedPlatform::prompt(parent, title, text, initial);
    }
};

} // namespace

class TstOwnNumbersWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;
    QTemporaryDir m_journal;
    SolvingPlatform *platform = nullptr;
    QWidget *w = nullptr;
    QString set;
    int variant = 0;
    QStringList shownTexts;   // [k - 1]: the problem texts the window showed

    void fresh()
    {
        freshProgram();
        platform = static_cast<SolvingPlatform *>(&Platform::install(std::make_unique<SolvingPlatform>()));
        platform->date = QDate::currentDate();   // the journal's view lists today's records
        startApplication();
    }
    void open(const QString &name)
    {
        set = name;
        WindowRegistry::get().show(name);
        w = window(name);
    }
    QPlainTextEdit *text1() const { return w->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    QString label2() const { return w->findChild<QLabel *>(QStringLiteral("Label2"))->text(); }
    void click(const QString &name)
    {
        auto *b = w->findChild<QAbstractButton *>(name);
        QVERIFY2(b && b->isVisible(), qPrintable(name));
        b->click();
    }
    void start(const QString &pupil, int v)
    {
        variant = v;
        platform->answers = {pupil, QString::number(v)};
        click(QStringLiteral("Command1"));
    }
    // Answers problem k: rightly from the text shown, or with a wrong answer.
    void answer(int k, bool right)
    {
        platform->solve = [this, right](int problem) {
            shownTexts[problem - 1] = text1()->toPlainText();
            return right ? answerFromText(set, variant, problem, shownTexts[problem - 1]) : QStringLiteral("не знаю");
        };
        click(k <= 5 ? QStringLiteral("Option%1").arg(k) : QStringLiteral("Command4"));
        platform->solve = nullptr;
    }
    void setOwnNumbers(bool on)
    {
        if (on)
            QSettings().setValue(QLatin1String(kOwnNumbersKey), true);
        else
            QSettings().remove(QLatin1String(kOwnNumbersKey));
    }
    JournalRecord lastRecord() const
    {
        const JournalContents contents = loadJournal(m_journal.path());
        return contents.entries.isEmpty() ? JournalRecord{} : contents.entries.last().record;
    }
    // The record's item k holds every number the window showed for problem k, and a key.
    void checkItemNumbers(const JournalRecord &record, int k)
    {
        const JournalItem &item = record.items.at(k - 1);
        QCOMPARE(item.number, k);
        const ProblemTemplate *t = problemTemplate(set, variant, k);
        if (!t) {
            QVERIFY(item.numbers.isEmpty());
            QVERIFY(item.key.isEmpty());
            return;
        }
        QCOMPARE(item.numbers.size(), t->numbers.size());
        const TextNumbers shown = numbersOf(shownTexts[k - 1]);
        const QList<int> places = slotPlaces(QString::fromUtf16(t->text), int(t->numbers.size()));
        for (int i = 0; i < places.size(); ++i)
            QVERIFY2(item.numbers[i].contains(QStringLiteral(" = ") + shown.numbers[places[i]]), qPrintable(item.numbers[i]));
        QCOMPARE(item.key, answerFromText(set, variant, k, shownTexts[k - 1]));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_journal.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        describeProgram();
    }
    void init()
    {
        fresh();
        QSettings().setValue(QLatin1String(kJournalFolderKey), m_journal.path());
        shownTexts = QStringList(6, QString());
    }
    void cleanup()
    {
        setOwnNumbers(false);
        QSettings().remove(QLatin1String(kJournalFolderKey));
        for (const QString &name : QDir(m_journal.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QFileInfo(m_journal.filePath(name)).isDir() ? (void)QDir(m_journal.filePath(name)).removeRecursively()
                                                         : (void)QFile::remove(m_journal.filePath(name));
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void setsAndVariants_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("v");
        for (const char *form : {"Form4", "Form13", "Form14"})
            for (int v = 1; v <= 2; ++v)
                QTest::newRow(qPrintable(QStringLiteral("%1 variant %2").arg(QLatin1String(form)).arg(v))) << form << v;
    }

    // Every problem worked out from the numbers shown: mark 5, and the record holds each
    // problem's numbers and key.
    void rightFromTheShownNumbers_data() { setsAndVariants_data(); }
    void rightFromTheShownNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, v);
        setOwnNumbers(true);
        open(name);
        start(QStringLiteral("Иванов Пётр 9А"), v);
        for (int k = 1; k <= 5; ++k) {
            answer(k, true);
            QCOMPARE(label2(), QStringLiteral("Верно!"));
        }
        // Not the bank's numbers: at least one of the five problems reads otherwise.
        bool own = false;
        for (int k = 1; k <= 5; ++k)
            own = own || shownTexts[k - 1] != bankOf(name).problem(v, k);
        QVERIFY(own);
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    5; ошибок -  0"));
        const JournalRecord record = lastRecord();
        QCOMPARE(record.pupil, QStringLiteral("Иванов Пётр 9А"));
        QCOMPARE(record.variant, std::optional<int>(v));
        QCOMPARE(record.mark, std::optional<int>(5));
        QCOMPARE(record.items.size(), 5);
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(record.items[k - 1].right.value_or(false));
            checkItemNumbers(record, k);
        }
    }

    // The extra problem has its own numbers too; worked out from them it raises the mark.
    void theExtraProblem_data() { setsAndVariants_data(); }
    void theExtraProblem()
    {
        QFETCH(QString, name);
        QFETCH(int, v);
        setOwnNumbers(true);
        open(name);
        start(QStringLiteral("Петрова Анна"), v);
        for (int k = 1; k <= 5; ++k)
            answer(k, k != 3);
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    4; ошибок -  1"));
        answer(6, true);
        QCOMPARE(label2(), QStringLiteral("Верно!"));
        QCOMPARE(shownTexts[5], drawProblem(name, v, 6, QStringLiteral("Петрова Анна"), QDate::currentDate()).text);
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    5; ошибок -  1"));
        const JournalRecord record = lastRecord();
        QCOMPARE(record.mark, std::optional<int>(5));
        QCOMPARE(record.items.size(), 6);
        QVERIFY(!record.items[2].right.value_or(true));
        checkItemNumbers(record, 6);
    }

    // The same pupil, the same day, after a restart of the program: the same numbers; another
    // pupil: other numbers. The name counts as typed apart from case, ё and blanks.
    void sameNumbersAfterARestart()
    {
        setOwnNumbers(true);
        QStringList first;
        for (const QString &pupil : {QStringLiteral("Сидоров Семён"), QStringLiteral("  сидоров  СЕМЕН "),
                                     QStringLiteral("Кузнецова Ольга")}) {
            fresh();
            open(QStringLiteral("Form13"));
            start(pupil, 2);
            QStringList texts;
            for (int k = 1; k <= 5; ++k) {
                answer(k, false);
                texts << shownTexts[k - 1];
            }
            if (first.isEmpty())
                first = texts;
            else if (pupil.contains(QStringLiteral("Ольга")))
                QVERIFY(texts != first);
            else
                QCOMPARE(texts, first);
        }
    }

    // With the setting off (or set to anything but on) the windows show the banks' texts and
    // judge the banks' keys; the record has no numbers.
    void offShowsTheBanks_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("false") << QVariant(QStringLiteral("false"));
    }
    void offShowsTheBanks()
    {
        QFETCH(QVariant, stored);
        if (stored.isValid())
            QSettings().setValue(QLatin1String(kOwnNumbersKey), stored);
        for (const QString &name : {QStringLiteral("Form4"), QStringLiteral("Form13"), QStringLiteral("Form14")}) {
            open(name);
            start(QStringLiteral("Иванов Пётр 9А"), 1);
            for (int k = 1; k <= 5; ++k) {
                platform->answers = {bankOf(name).answerOf(1, k)};
                click(QStringLiteral("Option%1").arg(k));
                QCOMPARE(text1()->toPlainText(), bankOf(name).problem(1, k));
            }
            click(QStringLiteral("Command2"));
            QCOMPARE(label2(), QStringLiteral("Оценка    5; ошибок -  0"));
            const JournalRecord record = lastRecord();
            QVERIFY(!hasOwnNumbers(record));
            QCOMPARE(journalItemRows(record).first().size(), 3);
        }
    }

    // The teacher's view: a double click on the attempt's row shows each problem's numbers and key.
    void teachersViewShowsNumbersAndKeys()
    {
        setOwnNumbers(true);
        open(QStringLiteral("Form4"));
        start(QStringLiteral("Иванов Пётр 9А"), 1);
        for (int k = 1; k <= 5; ++k)
            answer(k, true);
        click(QStringLiteral("Command2"));

        platform->answers << QString::number(masterCode());
        JournalWindow *view = openJournal(nullptr);
        QVERIFY(view);
        QVERIFY(view->waitUntilRead(30000));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        FIND_CONTROL(table, QTableView, view, "records");
        QCOMPARE(table->model()->rowCount(), 1);
        const QRect row = table->visualRect(table->model()->index(0, ColumnPupil));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = view->findChild<QDialog *>(QStringLiteral("JournalItems"))) != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        FIND_CONTROL(items, QTableWidget, dialog, "items");
        QCOMPARE(items->columnCount(), 5);
        QCOMPARE(items->horizontalHeaderItem(3)->text(), QStringLiteral("Числа задачи"));
        QCOMPARE(items->horizontalHeaderItem(4)->text(), QStringLiteral("Ключ"));
        QCOMPARE(items->rowCount(), 5);
        const JournalRecord record = lastRecord();
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(items->item(k - 1, 3)->text(), record.items[k - 1].numbers.join(QStringLiteral("; ")));
            QCOMPARE(items->item(k - 1, 4)->text(), answerFromText(set, 1, k, shownTexts[k - 1]));
            QVERIFY(items->item(k - 1, 3)->text().contains(QStringLiteral(" = ")));
        }
        dialog->close();
        view->close();
    }
};

QTEST_MAIN(TstOwnNumbersWindow)
#include "tst_ownnumberswindow.moc"
