// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three problem sets: starting an attempt with a name and a variant, the attempt limit per
// pupil and variant, the problems with their verdicts, the check with the mark, the extra problem, the help
// and constants labels, exact comparison of answers, the banks' contents and recomputed keys, and
// the mends (a variant prompt that cannot trap, problem buttons before any start).

#include "testsupport.h"

#include "kit/controls.h"
#include "drawing/fonts.h"
#include "model/problembanks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// The introductions name the start button as the window captions it: "Начать" in wave optics,
// "Начало" in the other two sets.
QString startCaptionOf(const QString &form)
{
    return form == QLatin1String("Form4") ? QStringLiteral("Начать") : QStringLiteral("Начало");
}
QString loadIntroOf(const QString &form)
{
    return QStringLiteral("При нажатии кнопки '") + startCaptionOf(form)
        + QStringLiteral("', введите своё имя, выберите № задачи, решите её, введите ответ в требуемых "
                         "единицах без наименования, затем смотрите результат.");
}
QString startIntroOf(const QString &form)
{
    return QStringLiteral("При нажатии кнопки '") + startCaptionOf(form)
        + QStringLiteral("', введите своё имя, № варианта, выберите № задачи, решите её, введите ответ в "
                         "требуемых единицах без наименования, затем смотрите результат.");
}
const QString kHelp = QStringLiteral("Если нет специальных указаний, ответы вводить без пробелов. Желаю успехов!");
const QString kNamePrompt = QStringLiteral("|Ваше имя?");
const QString kVariantPrompt = QStringLiteral("|выберите № варианта (1 или 2) или введите 3");
const QString kDoneForToday = QStringLiteral("На сегодня всё! Жми 'Выход'");

const ProblemBank &bankOf(const QString &form)
{
    if (form == QLatin1String("Form13"))
        return quantumPhysicsBank();
    if (form == QLatin1String("Form14"))
        return refractionBank();
    return waveOpticsBank();
}

QString variantLabelOf(const QString &form)
{
    return form == QLatin1String("Form4") ? QStringLiteral("Label3") : QStringLiteral("Label4");
}

QString constantsLabelOf(const QString &form)
{
    return form == QLatin1String("Form4") ? QStringLiteral("Label4") : QStringLiteral("Label3");
}

} // namespace

class TstProblemSets : public QObject
{
    Q_OBJECT
    ScriptedPlatform *platform = nullptr;
    QWidget *w = nullptr;
    QString form;

    // Opens the problem set as a pupil does: the menu button and the master code.
    void open(const QString &name)
    {
        form = name;
        WindowRegistry::get().show(name);
        w = window(name);
    }
    QAbstractButton *button(const QString &name) const { return w->findChild<QAbstractButton *>(name); }
    void click(const QString &name)
    {
        QAbstractButton *b = button(name);
        QVERIFY2(b, qPrintable(name));
        QVERIFY2(b->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
        b->click();
    }
    QPlainTextEdit *text1() const { return w->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    QLabel *label(const QString &name) const { return w->findChild<QLabel *>(name); }
    QString label2() const { return label(QStringLiteral("Label2"))->text(); }
    bool visible(const QString &name) const { return w->findChild<QWidget *>(name)->isVisible(); }

    void start(const QString &name, const QString &variant)
    {
        platform->answers = {name, variant};
        click(QStringLiteral("Command1"));
    }
    void answer(int k, const QString &typed)
    {
        platform->answers = {typed};
        click(QStringLiteral("Option%1").arg(k));
    }
    // Answers problems 1 … 5 of variant v, the first `right` of them rightly.
    void answerFive(int v, int right)
    {
        const ProblemBank &bank = bankOf(form);
        for (int k = 1; k <= 5; ++k)
            answer(k, k <= right ? bank.answerOf(v, k) : QStringLiteral("не знаю"));
    }
    void checkText1Style(ColorRef colour, double points)
    {
        QCOMPARE(textColourOf(text1()), colour);
        QCOMPARE(text1()->palette().color(QPalette::Text), toQColor(colour));
        QCOMPARE(text1()->font().pixelSize(), pointsToPixels(points));
    }

private slots:
    void init()
    {
        platform = &freshProgram();
        startApplication();
        w = nullptr;
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void threeWindows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("wave optics") << "Form4";
        QTest::newRow("quantum physics") << "Form13";
        QTest::newRow("refraction") << "Form14";
    }

    void loading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QString>("constantsCaption");
        QTest::addColumn<QRect>("text1Place");
        QTest::newRow("wave optics") << "Form4" << "Начать" << "Константы, кликай мышкой" << QRect(8, 16, 561, 249);
        QTest::newRow("quantum physics") << "Form13" << "Начало" << "Константы, кликай мышкой" << QRect(8, 8, 553, 257);
        QTest::newRow("refraction") << "Form14" << "Начало" << " Константы, кликай мышкой" << QRect(8, 8, 553, 257);
    }
    void loading()
    {
        QFETCH(QString, name);
        QFETCH(QString, startCaption);
        QFETCH(QString, constantsCaption);
        QFETCH(QRect, text1Place);
        open(name);
        QCOMPARE(text1()->toPlainText(), loadIntroOf(name));
        QCOMPARE(text1()->geometry(), text1Place);
        checkText1Style(colours::Black, 14);
        QVERIFY(text1()->font().bold());
        QVERIFY(!visible(QStringLiteral("Command2")));
        QVERIFY(!visible(QStringLiteral("Command4")));
        for (int k = 1; k <= 5; ++k)
            QVERIFY(visible(QStringLiteral("Option%1").arg(k)));
        QCOMPARE(button(QStringLiteral("Command1"))->text(), startCaption);
        QCOMPARE(button(QStringLiteral("Command2"))->text(), QStringLiteral("Проверить"));
        QCOMPARE(button(QStringLiteral("Command3"))->text(), QStringLiteral("Выход"));
        QCOMPARE(button(QStringLiteral("Command4"))->text(), QStringLiteral("Дополнительная задача"));
        QCOMPARE(button(QStringLiteral("Command5"))->text(), QStringLiteral("Справка"));
        QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("Результат ответа"));
        QCOMPARE(label(variantLabelOf(name))->text(), QStringLiteral("Вариант"));
        QCOMPARE(textColourOf(label(variantLabelOf(name))), colours::Red);
        QCOMPARE(label(constantsLabelOf(name))->text(), constantsCaption);
        QCOMPARE(backgroundColourOf(label(constantsLabelOf(name))), colours::White);
        QCOMPARE(label2(), QString());
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Image1")));
        // The option buttons sit inside the frame "Задачи".
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("Option3"))->parentWidget()->objectName(), QStringLiteral("Frame1"));
    }

    // All five right: "Верно!" in red after each, the check button after the fifth, the mark 5.
    void aWholeAttemptToFive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("variant");
        for (const char *f : {"Form4", "Form13", "Form14"}) {
            for (int v = 1; v <= 2; ++v)
                QTest::addRow("%s variant %d", f, v) << QString::fromLatin1(f) << v;
        }
    }
    void aWholeAttemptToFive()
    {
        QFETCH(QString, name);
        QFETCH(int, variant);
        open(name);
        start(QStringLiteral("Иван"), QString::number(variant));
        QCOMPARE(text1()->toPlainText(), startIntroOf(name));
        QCOMPARE(label(variantLabelOf(name))->text(), QStringLiteral("Вариант %1").arg(variant));
        const ProblemBank &bank = bankOf(name);
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(!visible(QStringLiteral("Command2")));
            answer(k, bank.answerOf(variant, k));
            QCOMPARE(text1()->toPlainText(), bank.problem(variant, k));
            QCOMPARE(label2(), QStringLiteral("Верно!"));
            QCOMPARE(textColourOf(label(QStringLiteral("Label2"))), colours::Red);
            QVERIFY(!visible(QStringLiteral("Option%1").arg(k)));
        }
        QVERIFY(visible(QStringLiteral("Command2")));
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    5; ошибок -  0"));
        QCOMPARE(textColourOf(label(QStringLiteral("Label2"))), colours::Red);
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Иван Оценка    5; ошибок -  0"));
        checkText1Style(colours::Red, 28);
        QVERIFY(!visible(QStringLiteral("Command4")));
        QCOMPARE(platform->promptsSeen,
                 (QStringList{kNamePrompt, kVariantPrompt, QStringLiteral("|Ответ к задаче № 1"),
                              QStringLiteral("|Ответ к задаче № 2"), QStringLiteral("|Ответ к задаче № 3"),
                              QStringLiteral("|Ответ к задаче № 4"), QStringLiteral("|Ответ к задаче № 5")}));
    }

    // A new attempt takes the previous pupil's mark off the screen; a start refused by Cancel
    // leaves the attempt, and its mark, as they were.
    void aNewAttemptClearsThePreviousMark_data() { threeWindows_data(); }
    void aNewAttemptClearsThePreviousMark()
    {
        QFETCH(QString, name);
        open(name);
        start(QStringLiteral("Петя"), QStringLiteral("1"));
        answerFive(1, 2);
        click(QStringLiteral("Command2"));
        const QString mark = label2();
        QVERIFY(mark.startsWith(QStringLiteral("Оценка")));
        start(QStringLiteral("Маша"), QString());
        QCOMPARE(label2(), mark);
        start(QStringLiteral("Маша"), QStringLiteral("2"));
        QCOMPARE(label2(), QString());
        QCOMPARE(text1()->toPlainText(), startIntroOf(name));
    }

    // Errors, then a right extra problem raises the mark by one; a second try replaces the first.
    void errorsThenTheExtraProblem_data() { threeWindows_data(); }
    void errorsThenTheExtraProblem()
    {
        QFETCH(QString, name);
        open(name);
        const ProblemBank &bank = bankOf(name);
        start(QStringLiteral("Оля"), QStringLiteral("2"));
        answerFive(2, 3);
        QCOMPARE(label2(), QStringLiteral("Ошибка"));
        QCOMPARE(textColourOf(label(QStringLiteral("Label2"))), colours::Black);
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    3; ошибок -  2"));
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Оля Оценка    3; ошибок -  2"));
        QVERIFY(visible(QStringLiteral("Command4")));

        platform->answers = {bank.answerOf(2, 6)};
        click(QStringLiteral("Command4"));
        QCOMPARE(platform->promptsSeen.last(), QStringLiteral("|Ответ к задаче № 6"));
        QCOMPARE(text1()->toPlainText(), bank.problem(2, 6));
        checkText1Style(colours::Black, 14);
        QCOMPARE(label2(), QStringLiteral("Верно!"));
        QVERIFY(!visible(QStringLiteral("Command4")));
        QVERIFY(visible(QStringLiteral("Command2")));
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    4; ошибок -  2"));
        QVERIFY(visible(QStringLiteral("Command4")));

        // A second try at the extra problem, wrong this time: only the second answer counts.
        platform->answers = {QStringLiteral("0")};
        click(QStringLiteral("Command4"));
        QCOMPARE(label2(), QStringLiteral("Ошибка"));
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    3; ошибок -  3"));
        // The check may be repeated; it counts afresh.
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    3; ошибок -  3"));
    }

    // A new attempt after a check hides the check and extra buttons until they are earned again.
    void aNewAttemptHidesCheckAndExtra()
    {
        open(QStringLiteral("Form4"));
        start(QStringLiteral("Оля"), QStringLiteral("1"));
        answerFive(1, 2);
        click(QStringLiteral("Command2"));
        QVERIFY(visible(QStringLiteral("Command4")));
        start(QStringLiteral("Оля"), QStringLiteral("2"));
        QVERIFY(!visible(QStringLiteral("Command2")));
        QVERIFY(!visible(QStringLiteral("Command4")));
        checkText1Style(colours::Black, 14);
        for (int k = 1; k <= 5; ++k)
            QVERIFY(visible(QStringLiteral("Option%1").arg(k)));
        answerFive(2, 5);
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    5; ошибок -  0"));
    }

    // Each variant twice per run for one pupil; the third choice is refused and the prompt repeats.
    // The same pupil is the same name however it is typed (case, ё, blanks).
    void theAttemptLimitPerVariant_data() { threeWindows_data(); }
    void theAttemptLimitPerVariant()
    {
        QFETCH(QString, name);
        open(name);
        start(QStringLiteral("Алёна"), QStringLiteral("1"));
        start(QStringLiteral("Алёна"), QStringLiteral("1"));
        platform->promptsSeen.clear();
        platform->answers = {QStringLiteral(" алена "), QStringLiteral("1"), QStringLiteral("2")};
        click(QStringLiteral("Command1"));
        QCOMPARE(platform->promptsSeen, (QStringList{kNamePrompt, kVariantPrompt, kVariantPrompt}));
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Вы использовали все попытки для варианта 1"));
        QCOMPARE(label(variantLabelOf(name))->text(), QStringLiteral("Вариант 2"));
        answer(1, bankOf(name).answerOf(2, 1));
        QCOMPARE(label2(), QStringLiteral("Верно!"));

        // Variant 2 once more, then both are used up: the message shows the choice as typed, and
        // only 3 or more (or Cancel) ends the prompt.
        start(QStringLiteral("АЛЁНА"), QStringLiteral("2"));
        platform->promptsSeen.clear();
        platform->answers = {QStringLiteral("Алёна"), QStringLiteral("2"), QStringLiteral("1.0"), QStringLiteral("3")};
        click(QStringLiteral("Command1"));
        QCOMPARE(platform->promptsSeen, (QStringList{kNamePrompt, kVariantPrompt, kVariantPrompt, kVariantPrompt}));
        QCOMPARE(text1()->toPlainText(), kDoneForToday);
        QCOMPARE(label(variantLabelOf(name))->text(), QStringLiteral("Вариант 3"));

        platform->answers = {QStringLiteral("Алёна"), QStringLiteral("1.0")};
        click(QStringLiteral("Command1"));
        // Refused for the limit, then Cancel (no more answers): the window is as it was.
        QCOMPARE(text1()->toPlainText(), kDoneForToday);
    }

    // The program stays open from pupil to pupil: the next pupil starts both variants twice, while
    // each name stays held to two of each.
    void theNextPupilCanStart()
    {
        open(QStringLiteral("Form13"));
        for (const QString &pupil : {QStringLiteral("Оля"), QStringLiteral("Петя")}) {
            for (const char *variant : {"1", "1", "2", "2"}) {
                platform->promptsSeen.clear();
                start(pupil, QString::fromLatin1(variant));
                QCOMPARE(platform->promptsSeen, (QStringList{kNamePrompt, kVariantPrompt}));
                QCOMPARE(text1()->toPlainText(), startIntroOf(form));
            }
        }
        for (const QString &pupil : {QStringLiteral("Оля"), QStringLiteral("Петя")}) {
            platform->answers = {pupil, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")};
            click(QStringLiteral("Command1"));
            QCOMPARE(text1()->toPlainText(), kDoneForToday);
        }
    }

    // A choice of 3 or more closes for today and leaves the problem buttons as they were.
    void aChoiceOfThreeOrMore_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("caption");
        QTest::newRow("3") << "3" << "Вариант 3";
        QTest::newRow("5") << "5" << "Вариант 5";
        QTest::newRow("3.5") << "3.5" << "Вариант 3.5";
    }
    void aChoiceOfThreeOrMore()
    {
        QFETCH(QString, choice);
        QFETCH(QString, caption);
        open(QStringLiteral("Form13"));
        start(QStringLiteral("Петя"), QStringLiteral("1"));
        answer(1, QStringLiteral("0.55"));
        QVERIFY(!visible(QStringLiteral("Option1")));
        start(QStringLiteral("Петя"), choice);
        QCOMPARE(text1()->toPlainText(), kDoneForToday);
        QCOMPARE(label(variantLabelOf(QStringLiteral("Form13")))->text(), caption);
        QVERIFY(!visible(QStringLiteral("Option1")));
        QVERIFY(visible(QStringLiteral("Option2")));
        QVERIFY(!visible(QStringLiteral("Command2")));
        // A problem button left over judges against nothing: it asks for a start.
        const int promptsBefore = platform->promptsSeen.size();
        click(QStringLiteral("Option2"));
        QCOMPARE(platform->promptsSeen.size(), promptsBefore);
        QCOMPARE(text1()->toPlainText(),
                 QStringLiteral("Сначала нажмите кнопку 'Начало', введите своё имя и № варианта."));
        QVERIFY(visible(QStringLiteral("Option2")));
    }

    // Typed answers are judged as a teacher reads them: blanks around and repeated blanks do not
    // count, a decimal comma is a point, equal values are equal, case and ё do not count, the Latin
    // E of a power of ten is the Cyrillic one; a different value, precision or word stays wrong.
    void answersJudgedAsATeacherReads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("1.49") << "Form4" << 1 << 4 << "1.49" << true;
        QTest::newRow("1.49 with a trailing blank") << "Form4" << 1 << 4 << "1.49 " << true;
        QTest::newRow("1.49 with a leading blank") << "Form4" << 1 << 4 << " 1.49" << true;
        QTest::newRow("1,49 with a comma") << "Form4" << 1 << 4 << "1,49" << true;
        QTest::newRow("1.490") << "Form4" << 1 << 4 << "1.490" << true;
        QTest::newRow("1.5 is another precision") << "Form4" << 1 << 4 << "1.5" << false;
        QTest::newRow("1.48") << "Form4" << 1 << 4 << "1.48" << false;
        QTest::newRow("1.49.0") << "Form4" << 1 << 4 << "1.49.0" << false;
        QTest::newRow("1 49") << "Form4" << 1 << 4 << "1 49" << false;
        QTest::newRow("1.49 м") << "Form4" << 1 << 4 << "1.49 м" << false;
        QTest::newRow("0,45") << "Form4" << 1 << 3 << "0,45" << true;
        QTest::newRow("0.450") << "Form4" << 1 << 3 << "0.450" << true;
        QTest::newRow(",45") << "Form4" << 1 << 3 << ",45" << true;
        QTest::newRow("0.46") << "Form4" << 1 << 3 << "0.46" << false;
        QTest::newRow("0.45e0 is no plain number") << "Form4" << 1 << 3 << "0.45e0" << false;
        QTest::newRow("400.0") << "Form4" << 1 << 2 << "400.0" << true;
        QTest::newRow("+400") << "Form4" << 1 << 2 << "+400" << false;
        QTest::newRow("550 зелёный") << "Form4" << 1 << 6 << "550 зелёный" << true;
        QTest::newRow("550 зеленый without ё") << "Form4" << 1 << 6 << "550 зеленый" << true;
        QTest::newRow("550 and two blanks") << "Form4" << 1 << 6 << "550  зелёный" << true;
        QTest::newRow("550 Зелёный capital") << "Form4" << 1 << 6 << "550 Зелёный" << true;
        QTest::newRow("550,0 ЗЕЛЕНЫЙ") << "Form4" << 1 << 6 << "550,0 ЗЕЛЕНЫЙ" << true;
        QTest::newRow("550 жёлтый") << "Form4" << 1 << 6 << "550 жёлтый" << false;
        QTest::newRow("550зелёный glued") << "Form4" << 1 << 6 << "550зелёный" << false;
        QTest::newRow("550 only") << "Form4" << 1 << 6 << "550" << false;
        QTest::newRow("965 7*Е-36 Cyrillic Е") << "Form13" << 2 << 2 << "965 7*Е-36" << true;
        QTest::newRow("965 7*E-36 Latin E") << "Form13" << 2 << 2 << "965 7*E-36" << true;
        QTest::newRow("965 7*e-36 small Latin e") << "Form13" << 2 << 2 << "965 7*e-36" << true;
        QTest::newRow("965 7*E-35") << "Form13" << 2 << 2 << "965 7*E-35" << false;
        QTest::newRow("966 7*Е-36") << "Form13" << 2 << 2 << "966 7*Е-36" << false;
        QTest::newRow("0,55") << "Form13" << 1 << 1 << "0,55" << true;
        QTest::newRow("0.6 for 0.55") << "Form13" << 1 << 1 << "0.6" << false;
        QTest::newRow("увеличивается") << "Form14" << 2 << 4 << "увеличивается" << true;
        QTest::newRow("Увеличивается capital") << "Form14" << 2 << 4 << "Увеличивается" << true;
        QTest::newRow("уменьшается") << "Form14" << 2 << 4 << "уменьшается" << false;
        QTest::newRow("Cancel") << "Form14" << 2 << 4 << "" << false;
        QTest::newRow("blanks only") << "Form14" << 2 << 4 << "   " << false;
    }
    void answersJudgedAsATeacherReads()
    {
        QFETCH(QString, name);
        QFETCH(int, variant);
        QFETCH(int, k);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        open(name);
        start(QStringLiteral("Ира"), QString::number(variant));
        if (k == 6) {
            answerFive(variant, 0);
            click(QStringLiteral("Command2"));
            platform->answers = {typed};
            click(QStringLiteral("Command4"));
        } else {
            answer(k, typed);
            QVERIFY(!visible(QStringLiteral("Option%1").arg(k)));
        }
        QCOMPARE(label2(), right ? QStringLiteral("Верно!") : QStringLiteral("Ошибка"));
        QCOMPARE(textColourOf(label(QStringLiteral("Label2"))), right ? colours::Red : colours::Black);
    }

    // After a check Text1 is red and 28 pt; the next help, start or extra problem returns it to
    // black and 14 pt. (After a check the five problem buttons are answered and hidden until the
    // next start, which already returns it.)
    void theMarkStyleAndItsReturn_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("help") << "Command5";
        QTest::newRow("start") << "Command1";
        QTest::newRow("extra problem") << "Command4";
    }
    void theMarkStyleAndItsReturn()
    {
        QFETCH(QString, what);
        open(QStringLiteral("Form14"));
        start(QStringLiteral("Коля"), QStringLiteral("1"));
        answerFive(1, 1);
        click(QStringLiteral("Command2"));
        checkText1Style(colours::Red, 28);
        platform->answers = {QStringLiteral("Коля"), QStringLiteral("2"), QStringLiteral("x")};
        click(what);
        checkText1Style(colours::Black, 14);
        if (what == QLatin1String("Command5"))
            QCOMPARE(text1()->toPlainText(), kHelp);
    }

    void theConstantsToggle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("wave optics") << "Form4" << "Модуль заряда электрона=1.6*Е-19 Кл. Константы, кликай мышкой"
                                     << " Скорость света в вакууме=3*Е8 м/с, масса электрона=9.1*Е-31 кг ";
        QTest::newRow("quantum physics")
            << "Form13"
            << "Постоянная Планка h=6.63*Е-34 Дж*с, модуль заряда электрона=1.6*Е-19 Кл.         Константы, кликай мышкой"
            << " Скорость света в вакууме=3*Е8 м/с,          масса электрона=9.1*Е-31 кг.            Константы, кликай мышкой";
        QTest::newRow("refraction") << "Form14" << " Абсолютные показатели преломления: воды=1.33, стекла=1.6, алмаза=2.42"
                                    << " Скорость света в вакууме=3*Е8 м/с  Константы, кликай мышкой";
    }
    void theConstantsToggle()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, second);
        open(name);
        QLabel *constants = label(constantsLabelOf(name));
        QTest::mouseClick(constants, Qt::LeftButton);
        QCOMPARE(constants->text(), first);
        QTest::mouseClick(constants, Qt::LeftButton);
        QCOMPARE(constants->text(), second);
        QTest::mouseClick(constants, Qt::LeftButton);
        QCOMPARE(constants->text(), first);
    }

    // A few problems of each bank, as the pupil sees them, with their keys.
    void theBanks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("wave optics 1.2") << "Form4" << 1 << 2
            << " Длина электромагнитной волны (в вакууме) равна 750 нм. Определите, какова ее частота колебаний? Результат выразите в ТГц"
            << "400";
        QTest::newRow("wave optics 1.5") << "Form4" << 1 << 5
            << " Угол между зеркалом и отражённым от него лучом равен 40°. Чему равен угол между зеркалом и падающим на него лучом?"
            << "40";
        QTest::newRow("wave optics 2.3") << "Form4" << 2 << 3
            << " Найдите длину волны монохроматического света, если при нормальном падении на дифракционную решетку разность хода волн, образующих максимум третьего порядка, равна 2,35 мкм. (Ответ выразить в мкм, с точностью до сотых)"
            << "0.78";
        QTest::newRow("wave optics 2.6") << "Form4" << 2 << 6
            << "6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом 0.01 мм до щели = 0.5 м, расстояние до измеряемой линии = 49 мм в спектре 2-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм без наименования, через пробел написать цвет)"
            << "490 голубой";
        QTest::newRow("quantum physics 1.2") << "Form13" << 1 << 2
            << " Красная граница фотоэффекта для вольфрама равна 2,76 *Е-7 м. Рассчитайте работу выхода электрона из вольфрама. (Ответ выразить в эВ)"
            << "4.5";
        QTest::newRow("quantum physics 1.6") << "Form13" << 1 << 6
            << "6. Человеческий глаз может воспринимать световой поток мощностью P=2*Е-17 Вт. Найти число фотонов света с длиной волны λ=0,5 мкм, попадающих в глаз за время t=1 с при указанной мощности."
            << "50";
        QTest::newRow("quantum physics 2.3") << "Form13" << 2 << 3
            << " Какова максимальная скорость электронов, вырванных с поверхности платины при облучении ее светом с длиной волны 100 нм? Работа выхода электронов из платины равна 5,3 эВ. (Ответ дать в Мм/с с точностью до десятых)"
            << "1.6";
        QTest::newRow("quantum physics 2.6") << "Form13" << 2 << 6
            << "6. Источник света мощностью 40 Вт испускает 56 *Е17 фотонов в 1 с. Какова длина волны излучения, если световая отдача источника составляет 5% ? (Ответ выразить в нм целым числом)"
            << "557";
        QTest::newRow("refraction 1.1 three leading blanks") << "Form14" << 1 << 1
            << "   Во сколько раз изменится длина световой волны при переходе из воздуха в воду, если скорость света в воде равна 2,25 * Е8 м/с? (Е = 10, ответ выразить с точностью до сотых)"
            << "1.33";
        QTest::newRow("refraction 1.4") << "Form14" << 1 << 4
            << "  Какова скорость света в алмазе? Абсолютный показатель преломления алмаза равен 2.42. (Ответ выразить в км/с)"
            << "123967";
        QTest::newRow("refraction 2.2") << "Form14" << 2 << 2
            << " Луч света падает на поверхность воды под углом 40 град. Под каким углом должен упасть луч на поверхность стекла, чтобы угол преломления оказался таким же? (Ответ выразить с точностью до десятых)"
            << "50.6";
        QTest::newRow("refraction 2.4") << "Form14" << 2 << 4
            << " С повышением температуры воды показатель преломления несколько уменьшается. Как при этом изменяется предельный угол полного внутреннего отражения? (Ответ выразить словом с маленькой буквы)"
            << "увеличивается";
    }
    void theBanks()
    {
        QFETCH(QString, name);
        QFETCH(int, variant);
        QFETCH(int, k);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(bankOf(name).problem(variant, k), text);
        QCOMPARE(bankOf(name).answerOf(variant, k), key);
        // And through the window: the text shown exactly, the key judged right.
        open(name);
        start(QStringLiteral("Ира"), QString::number(variant));
        if (k == 6) {
            answerFive(variant, 0);
            click(QStringLiteral("Command2"));
            platform->answers = {key};
            click(QStringLiteral("Command4"));
        } else {
            answer(k, key);
        }
        QCOMPARE(text1()->toPlainText(), text);
        QCOMPARE(label2(), QStringLiteral("Верно!"));
    }

    // The variant prompt cannot trap a pupil: a choice that is no variant ends the start without an
    // attempt, and the window stays as it was (here: after a marked attempt) but for a short line
    // that says why, where something was typed.
    void aChoiceThatIsNoVariant_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("Cancel") << "";
        QTest::newRow("blanks") << "  ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("2abc") << "2abc";
        QTest::newRow("0") << "0";
        QTest::newRow("-1") << "-1";
        QTest::newRow("1.5") << "1.5";
        QTest::newRow("2,0 with a comma") << "2,0";
        QTest::newRow("inf") << "inf";
    }
    void aChoiceThatIsNoVariant()
    {
        QFETCH(QString, choice);
        open(QStringLiteral("Form4"));
        start(QStringLiteral("Даша"), QStringLiteral("1"));
        answerFive(1, 4);
        click(QStringLiteral("Command2"));
        const QString markText = text1()->toPlainText();
        const QString markLabel = label2();
        platform->promptsSeen.clear();
        start(QStringLiteral("Чужое имя"), choice);
        QCOMPARE(platform->promptsSeen, (QStringList{kNamePrompt, kVariantPrompt}));
        // Cancel (or blanks) says nothing; anything typed is told in one short line.
        if (choice.trimmed().isEmpty()) {
            QCOMPARE(text1()->toPlainText(), markText);
            checkText1Style(colours::Red, 28);
        } else {
            QCOMPARE(text1()->toPlainText(), QStringLiteral("Такого варианта нет: введите 1 или 2."));
            checkText1Style(colours::Black, 14);
        }
        QCOMPARE(label2(), markLabel);
        QCOMPARE(label(QStringLiteral("Label3"))->text(), QStringLiteral("Вариант 1"));
        QVERIFY(visible(QStringLiteral("Command2")));
        QVERIFY(visible(QStringLiteral("Command4")));
        // The attempt goes on: the extra problem is still the first attempt's, with its name.
        platform->answers = {waveOpticsBank().answerOf(1, 6)};
        click(QStringLiteral("Command4"));
        click(QStringLiteral("Command2"));
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Даша Оценка    5; ошибок -  1"));
        // No try was counted: variant 1 can still be started once more, variant 2 twice.
        start(QStringLiteral("Даша"), QStringLiteral("1"));
        QCOMPARE(text1()->toPlainText(), startIntroOf(QStringLiteral("Form4")));
        start(QStringLiteral("Даша"), QStringLiteral("2"));
        start(QStringLiteral("Даша"), QStringLiteral("2"));
        QCOMPARE(text1()->toPlainText(), startIntroOf(QStringLiteral("Form4")));
    }

    // Problem buttons pressed before any start ask for a start in the window's own words.
    void problemButtonsBeforeAnyStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("startCaption");
        QTest::newRow("wave optics") << "Form4" << "Начать";
        QTest::newRow("quantum physics") << "Form13" << "Начало";
        QTest::newRow("refraction") << "Form14" << "Начало";
    }
    void problemButtonsBeforeAnyStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, startCaption);
        open(name);
        for (int k = 1; k <= 5; ++k) {
            click(QStringLiteral("Option%1").arg(k));
            QCOMPARE(text1()->toPlainText(),
                     QStringLiteral("Сначала нажмите кнопку '%1', введите своё имя и № варианта.").arg(startCaption));
            checkText1Style(colours::Black, 14);
            QVERIFY(visible(QStringLiteral("Option%1").arg(k)));
        }
        QVERIFY(platform->promptsSeen.isEmpty());
        QCOMPARE(label2(), QString());
        QVERIFY(!visible(QStringLiteral("Command2")));
        // A start afterwards is a whole attempt of five.
        start(QStringLiteral("Ира"), QStringLiteral("1"));
        answerFive(1, 5);
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    5; ошибок -  0"));
    }

    // An empty name (or Cancel) is asked once more, then the attempt is "без имени", as in the lab
    // works; a name given at the second prompt is the pupil's.
    void anEmptyNameIsAskedAgain_data()
    {
        QTest::addColumn<QStringList>("names");   // the answers to "Ваше имя?"
        QTest::addColumn<QString>("pupil");
        QTest::newRow("a name") << QStringList{"Вася"} << "Вася";
        QTest::newRow("Cancel, then a name") << QStringList{"", "Вася"} << "Вася";
        QTest::newRow("blanks, then Cancel") << QStringList{"   ", ""} << "без имени";
    }
    void anEmptyNameIsAskedAgain()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, pupil);
        open(QStringLiteral("Form4"));
        platform->answers = names + QStringList{QStringLiteral("1")};
        click(QStringLiteral("Command1"));
        QStringList prompts(names.size(), kNamePrompt);
        QCOMPARE(platform->promptsSeen, prompts << kVariantPrompt);
        answerFive(1, 5);
        click(QStringLiteral("Command2"));
        QCOMPARE(text1()->toPlainText(), pupil + QStringLiteral(" Оценка    5; ошибок -  0"));
    }

    // Cancel at an answer stores an empty answer, judged wrong.
    void cancelAtTheNameAndAtAnAnswer()
    {
        open(QStringLiteral("Form14"));
        platform->answers = {QString(), QString(), QStringLiteral("1")};
        click(QStringLiteral("Command1"));
        platform->answers.clear();
        click(QStringLiteral("Option1")); // Cancel: an empty answer, judged wrong
        QCOMPARE(label2(), QStringLiteral("Ошибка"));
        QVERIFY(!visible(QStringLiteral("Option1")));
        for (int k = 2; k <= 5; ++k)
            answer(k, refractionBank().answerOf(1, k));
        click(QStringLiteral("Command2"));
        QCOMPARE(text1()->toPlainText(), QStringLiteral("без имени Оценка    4; ошибок -  1"));
    }

    // The window keeps its state while hidden, and "Выход" returns to the menu.
    void stateSurvivesLeavingAndComingBack()
    {
        open(QStringLiteral("Form13"));
        start(QStringLiteral("Лена"), QStringLiteral("2"));
        answer(1, QStringLiteral("0.6"));
        answer(2, QStringLiteral("0"));
        click(QStringLiteral("Command3"));
        QVERIFY(!w->isVisible());
        QVERIFY(window(QStringLiteral("Form3"))->isVisible());
        platform->answers = {QStringLiteral("9")};
        window(QStringLiteral("Form3"))->findChild<QAbstractButton *>(QStringLiteral("Command9"))->click();
        QVERIFY(w->isVisible());
        QCOMPARE(text1()->toPlainText(), quantumPhysicsBank().problem(2, 2));
        QCOMPARE(label2(), QStringLiteral("Ошибка"));
        QVERIFY(!visible(QStringLiteral("Option1")));
        QVERIFY(!visible(QStringLiteral("Option2")));
        QVERIFY(visible(QStringLiteral("Option3")));
        for (int k = 3; k <= 5; ++k)
            answer(k, quantumPhysicsBank().answerOf(2, k));
        click(QStringLiteral("Command2"));
        QCOMPARE(label2(), QStringLiteral("Оценка    4; ошибок -  1"));
    }
};

QTEST_MAIN(TstProblemSets)
#include "tst_problemsets.moc"
