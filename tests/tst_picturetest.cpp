// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture test on spectra: the answer key of each test, the verdicts and their colour, the
// result with its exact text, the counts of a round (each test counted once, nothing after the
// fifth answer), the scroll bar, and the way out to the menu and back in.

#include "testsupport.h"

#include "kit/controls.h"
#include "assets/pictures.h"
#include "model/picturetestkeys.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kInstruction = QStringLiteral(
    "С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку");
const QString kRight = QStringLiteral("Верно!");
const QString kWrong = QStringLiteral("Ошибка!");
const QString kAllFiveIn = QStringLiteral("Ответы на все пять тестов введены. Нажмите 'Результат'");

// The right ticks of each test (box 4 of test 3 left empty).
const QString kRightTicks[6] = {{}, QStringLiteral("2"), QStringLiteral("23"), QStringLiteral("123"),
                                QStringLiteral("4"), QStringLiteral("4")};

} // namespace

class TstPictureTest : public QObject
{
    Q_OBJECT

    QWidget *test = nullptr;

    QWidget *menu() { return window(QStringLiteral("Form3")); }
    template <class T> T *get(const char *name)
    {
        return test->findChild<T *>(QString::fromLatin1(name));
    }
    QWidget *picture(int t) { return test->findChild<QWidget *>(QStringLiteral("Image%1").arg(t)); }
    QPlainTextEdit *text1() { return get<QPlainTextEdit>("Text1"); }
    QScrollBar *scroll() { return get<QScrollBar>("HScroll1"); }
    QPushButton *answerButton() { return get<QPushButton>("Command1"); }
    QPushButton *resultButton() { return get<QPushButton>("Command2"); }
    QCheckBox *box(int k) { return get<QCheckBox>(QStringLiteral("Check%1").arg(k).toLatin1().constData()); }

    // The menu's "Тесты - спектры".
    void openFromMenu()
    {
        menu()->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
        test = window(QStringLiteral("Form8"));
    }
    void clickBackground()
    {
        QTest::mouseClick(test, Qt::LeftButton, {}, QPoint(test->width() - 3, 3));
    }
    // Ticks the listed boxes ("23": boxes 2 and 3) and enters the answer.
    void answer(const QString &ticks)
    {
        for (QChar c : ticks)
            box(c.digitValue())->setChecked(true);
        answerButton()->click();
    }
    void answerTest(int t, bool right)
    {
        scroll()->setValue(t);
        answer(right ? kRightTicks[t] : (t == 1 ? QStringLiteral("1") : QStringLiteral("2")));
    }
    QList<int> visiblePictures()
    {
        QList<int> shown;
        for (int t = 1; t <= 5; ++t) {
            if (picture(t)->isVisibleTo(test))
                shown << t;
        }
        return shown;
    }

private slots:
    void init()
    {
        freshProgram();
        startApplication();
        openFromMenu();
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void keyTableOfTheModel()
    {
        using namespace picturetest;
        QVERIFY(isRight(3, {true, true, true, true}));
        QVERIFY(isRight(3, {true, true, true, false}));
        QVERIFY(!isRight(2, {true, true, true, true}));
        QCOMPARE(keyOf(4), keyOf(5));
        QVERIFY(!isRight(0, {false, true, false, false}));
        QVERIFY(!isRight(6, {false, false, false, true}));
        // No key is empty: nothing ticked is wrong for every test.
        for (int t = 1; t <= kTestCount; ++t)
            QVERIFY(!isRight(t, {false, false, false, false}));
    }

    void openingFromTheMenu()
    {
        QVERIFY(test->isVisible());
        QVERIFY(!menu()->isVisible());
        QCOMPARE(test->windowTitle(), QStringLiteral("Тест: спектры — Лучевед"));
        QCOMPARE(test->size(), QSize(848, 586));
        QCOMPARE(text1()->toPlainText(), kInstruction);
        QCOMPARE(visiblePictures(), QList<int>{1});
        QCOMPARE(scroll()->value(), 1);
        QCOMPARE(scroll()->minimum(), 1);
        QCOMPARE(scroll()->maximum(), 5);
        QVERIFY(scroll()->isVisible());
        QVERIFY(answerButton()->isVisible());
        QVERIFY(!resultButton()->isVisible());
        QCOMPARE(answerButton()->text(), QStringLiteral("Ввод ответа"));
        QCOMPARE(resultButton()->text(), QStringLiteral("Результат"));
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(box(k)->text(), QString::number(k));
            QVERIFY(!box(k)->isChecked());
        }
        const QSize sizes[6] = {{}, {545, 409}, {548, 411}, {576, 432}, {560, 420}, {560, 420}};
        for (int t = 1; t <= 5; ++t)
            QCOMPARE(picture(t)->size(), sizes[t]);
        QVERIFY(get<QWidget>("Image6")->isVisible());
        QCOMPARE(get<QWidget>("Image6")->geometry(), QRect(656, 320, 176, 33));
        QVERIFY(get<QWidget>("Image7")->isVisible());
    }

    // The boxes' faces as the pupil sees them: light grey for 1 and 3, grey for 2 and 4.
    void boxFacesAreFilled()
    {
        const ColorRef expected[5] = {0, colorRef(224, 224, 224), colorRef(192, 192, 192),
                                      colorRef(224, 224, 224), colorRef(192, 192, 192)};
        for (int k = 1; k <= 4; ++k) {
            const QImage face = box(k)->grab().toImage();
            const QPoint far(face.width() - 3, face.height() - 3);   // clear of the glyph and the mark
            QCOMPARE(fromQRgb(face.pixel(far)), expected[k]);
        }
        QCOMPARE(fromQColor(answerButton()->palette().color(QPalette::Button)), colorRef(255, 255, 128));
        QCOMPARE(fromQColor(resultButton()->palette().color(QPalette::Button)), colorRef(255, 128, 128));
    }

    void everyTestIsJudgedByItsKey_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("verdict");
        const auto row = [](const char *what, int t, const char *ticks, const QString &verdict) {
            QTest::newRow(what) << t << QString::fromLatin1(ticks) << verdict;
        };
        row("1: the continuous spectrum", 1, "2", kRight);
        row("1: a line spectrum", 1, "1", kWrong);
        row("1: continuous and the dark band", 1, "24", kWrong);
        row("2: helium and sodium", 2, "23", kRight);
        row("2: all four", 2, "1234", kWrong);
        row("2: sodium alone", 2, "3", kWrong);
        row("3: all three elements", 3, "123", kRight);
        row("3: all four boxes", 3, "1234", kRight);
        row("3: two of three", 3, "124", kWrong);
        row("4: mixture 4", 4, "4", kRight);
        row("4: mixtures 3 and 4", 4, "34", kWrong);
        row("5: mixture 4", 5, "4", kRight);
        row("5: the helium spectrum itself", 5, "2", kWrong);
        row("5: nothing ticked", 5, "", kWrong);
    }
    void everyTestIsJudgedByItsKey()
    {
        QFETCH(int, test);
        QFETCH(QString, ticks);
        QFETCH(QString, verdict);
        scroll()->setValue(test);
        QCOMPARE(visiblePictures(), QList<int>{test});
        answer(ticks);
        QCOMPARE(text1()->toPlainText(), verdict);
        QCOMPARE(textColourOf(text1()), colours::Black);
        // The boxes are emptied and the answer button waits for the next tick.
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!box(k)->isChecked());
        QVERIFY(!answerButton()->isVisible());
        box(1)->setChecked(true);
        QVERIFY(answerButton()->isVisible());
    }

    // Before any tick the answer button stands from the opening: an empty answer is wrong.
    void answerWithNothingTickedIsWrong()
    {
        answerButton()->click();
        QCOMPARE(text1()->toPlainText(), kWrong);
    }

    // What the pupil sees is the chosen slide, pixel for pixel, and the verdict goes with the scroll.
    void scrollBarShowsOneSlideAndClearsTheVerdict()
    {
        answer(QStringLiteral("2"));
        QCOMPARE(text1()->toPlainText(), kRight);
        for (int t : {3, 5, 2, 4, 1}) {
            scroll()->setValue(t);
            QVERIFY(text1()->toPlainText().isEmpty());
            QCOMPARE(visiblePictures(), QList<int>{t});
            const QImage slide = assets::testPicture(t).convertToFormat(QImage::Format_RGB32);
            const QImage shown = test->grab(QRect(QPoint(0, 0), slide.size())).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, slide);
        }
        // Outside the small first slide, the window's own background.
        const QImage shown = test->grab().toImage();
        QCOMPARE(shown.pixel(570, 425), test->palette().color(QPalette::Window).rgb());
    }

    void fiveAnswersGiveTheMarkInRed_data()
    {
        QTest::addColumn<QList<bool>>("answers");   // tests 1 … 5 right or wrong
        QTest::addColumn<QString>("result");
        using B = QList<bool>;
        QTest::newRow("all right") << B{true, true, true, true, true} << QStringLiteral("Оценка  5 ошибок -  0");
        QTest::newRow("four right") << B{true, true, false, true, true} << QStringLiteral("Оценка  4 ошибок -  1");
        QTest::newRow("two right") << B{false, true, false, false, true} << QStringLiteral("Оценка  2 ошибок -  3");
        QTest::newRow("none right") << B{false, false, false, false, false} << QStringLiteral("Оценка  0 ошибок -  5");
    }
    void fiveAnswersGiveTheMarkInRed()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QString, result);
        for (int round = 0; round < 2; ++round) {   // the counts start afresh after a result
            for (int t = 1; t <= 5; ++t) {
                QVERIFY2(!resultButton()->isVisible(), "the result is offered only after five answers");
                answerTest(t, answers.at(t - 1));
                QCOMPARE(text1()->toPlainText(), answers.at(t - 1) ? kRight : kWrong);
            }
            QVERIFY(resultButton()->isVisible());
            resultButton()->click();
            QCOMPARE(text1()->toPlainText(), result);
            QCOMPARE(textColourOf(text1()), colours::Red);
            QCOMPARE(fromQColor(text1()->palette().color(QPalette::Text)), colours::Red);
            QVERIFY(!resultButton()->isVisible());
            QVERIFY(!scroll()->isVisible());
            // The yellow arrows point at the scroll bar: they go with it.
            QVERIFY(!get<QWidget>("Image6")->isVisible());
            // Out to the menu and in again: the scroll bar is back for the next round.
            clickBackground();
            openFromMenu();
            QVERIFY(scroll()->isVisible());
            QVERIFY(get<QWidget>("Image6")->isVisible());
        }
    }

    // A test answered again in the same round replaces its verdict: one test answered five times
    // is one answer, not a mark of 5.
    void answeringATestAgainReplacesItsVerdict()
    {
        for (int i = 0; i < 5; ++i) {
            answerTest(1, true);
            QCOMPARE(text1()->toPlainText(), kRight);
        }
        QVERIFY(!resultButton()->isVisible());
        answerTest(2, true);
        answerTest(2, false);       // changed to wrong
        answerTest(3, false);
        answerTest(3, true);        // changed to right
        answerTest(4, true);
        QVERIFY(!resultButton()->isVisible());
        answerTest(5, true);
        QVERIFY(resultButton()->isVisible());
        resultButton()->click();
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Оценка  4 ошибок -  1"));
    }

    // Once all five are in, no answer counts until the result is asked for.
    void answerAfterTheFifthIsRefused()
    {
        for (int t = 1; t <= 5; ++t)
            answerTest(t, false);
        box(2)->setChecked(true);
        QVERIFY(answerButton()->isVisible());
        scroll()->setValue(1);
        answer(QStringLiteral("2"));
        QCOMPARE(text1()->toPlainText(), kAllFiveIn);
        QCOMPARE(textColourOf(text1()), colours::Black);
        QVERIFY(!answerButton()->isVisible());
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!box(k)->isChecked());
        QVERIFY(resultButton()->isVisible());
        resultButton()->click();
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Оценка  0 ошибок -  5"));
    }

    // After a result the slide stays where it was; answers given there start a new round.
    void answersAfterAResultStartANewRound()
    {
        for (int t = 1; t <= 5; ++t)
            answerTest(t, true);
        resultButton()->click();
        QCOMPARE(visiblePictures(), QList<int>{5});
        answer(QStringLiteral("4"));
        QCOMPARE(text1()->toPlainText(), kRight);
        QCOMPARE(textColourOf(text1()), colours::Black);
        QVERIFY(!resultButton()->isVisible());
    }

    void backgroundClickReturnsToTheMenu_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("background click") << false;
        QTest::newRow("close box") << true;
    }
    // Leaving on slide 3 and coming back shows slide 1 alone, with the scroll bar on it; the
    // counts of the round go on.
    void backgroundClickReturnsToTheMenu()
    {
        QFETCH(bool, closeBox);
        answerTest(1, true);
        answerTest(2, true);
        scroll()->setValue(3);
        if (closeBox)
            test->close();
        else
            clickBackground();
        QVERIFY(!test->isVisible());
        QVERIFY(menu()->isVisible());
        QVERIFY(picture(1)->isVisibleTo(test));
        openFromMenu();
        QCOMPARE(visiblePictures(), QList<int>{1});
        QCOMPARE(scroll()->value(), 1);
        QCOMPARE(text1()->toPlainText(), kInstruction);
        for (int t = 3; t <= 5; ++t)
            answerTest(t, true);
        QVERIFY(resultButton()->isVisible());
        resultButton()->click();
        QCOMPARE(text1()->toPlainText(), QStringLiteral("Оценка  5 ошибок -  0"));
    }

    // After a result in red, the next opening's instruction is in black again.
    void instructionAfterAResultIsBlack()
    {
        for (int t = 1; t <= 5; ++t)
            answerTest(t, true);
        resultButton()->click();
        QCOMPARE(textColourOf(text1()), colours::Red);
        clickBackground();
        openFromMenu();
        QCOMPARE(text1()->toPlainText(), kInstruction);
        QCOMPARE(textColourOf(text1()), colours::Black);
    }

    void markPictureOpensTheAboutWindow()
    {
        QTest::mouseClick(get<QWidget>("Image7"), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(window(QStringLiteral("Form11"))->isVisible());
        QVERIFY(test->isVisible());
    }
};

QTEST_MAIN(TstPictureTest)
#include "tst_picturetest.moc"
