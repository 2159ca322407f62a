// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks as pupils make them, with real mouse events at the controls' real places: a press anywhere
// on a check box's or option button's face acts, the second click of a double click never undoes
// the first and never lands on a window as a background click, and the answer prompts open beside
// the problem text under the program's Russian name.

#include "testsupport.h"

#include "services/platform.h"
#include "shell/windowregistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// Counts the double-click events a widget receives, to prove the events were a real double click.
class DoubleClickCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

QWidget *shown(const QString &name)
{
    WindowRegistry::get().show(name);
    QWidget *w = window(name);
    w->activateWindow();
    return w;
}

// A real double click as the system delivers it: press, release, press, release within the
// platform's double-click interval, through the window, so that Qt itself turns the second press
// into a double-click event for whatever widget is under the mouse by then.
void doubleClick(QWidget *target, QPoint at)
{
    QWindow *handle = target->window()->windowHandle();
    QVERIFY(handle);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, handle->mapFromGlobal(target->mapToGlobal(at)));
}

// A point of the face far from the small box or circle and the caption: its lower right corner.
QPoint farCorner(const QWidget *w)
{
    return QPoint(w->width() - 3, w->height() - 3);
}

} // namespace

class TstClicks : public QObject
{
    Q_OBJECT
private:
    ScriptedPlatform *platform = nullptr;

private slots:
    void initTestCase() { describeProgram(); }
    void init() { platform = &freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // The picture test's grey check faces (89 × 49) tick wherever they are pressed.
    void checkFacesTickWherePressed_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("at");
        for (const char *box : {"Check1", "Check2", "Check3", "Check4"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 far corner").arg(QLatin1String(box)))) << box << QPoint(-3, -3);
            QTest::newRow(qPrintable(QStringLiteral("%1 right edge").arg(QLatin1String(box)))) << box << QPoint(-2, 24);
            QTest::newRow(qPrintable(QStringLiteral("%1 top left").arg(QLatin1String(box)))) << box << QPoint(2, 2);
        }
    }
    void checkFacesTickWherePressed()
    {
        QFETCH(QString, box);
        QFETCH(QPoint, at);
        QWidget *test = shown(QStringLiteral("Form8"));
        auto *check = test->findChild<QCheckBox *>(box);
        QVERIFY(check);
        const QPoint p(at.x() < 0 ? check->width() + at.x() : at.x(), at.y() < 0 ? check->height() + at.y() : at.y());
        QVERIFY(!check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, p);
        QVERIFY(check->isChecked());
        QVERIFY(test->findChild<QWidget *>(QStringLiteral("Command1"))->isVisible());
    }

    // The problem buttons "1" … "5" of every problem set act on a press in the middle of their
    // face: before "Начать" the problem text asks the pupil to start first.
    void problemFacesActWherePressed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("option");
        for (const char *name : {"Form4", "Form13", "Form14"})
            for (const char *option : {"Option1", "Option3", "Option5"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(option))))
                    << name << option;
    }
    void problemFacesActWherePressed()
    {
        QFETCH(QString, name);
        QFETCH(QString, option);
        QWidget *set = shown(name);
        auto *button = set->findChild<QRadioButton *>(option);
        QVERIFY(button);
        auto *text1 = set->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        text1->setPlainText(QString());
        QTest::mouseClick(button, Qt::LeftButton, {}, farCorner(button));
        const QString startCaption = set->findChild<QPushButton *>(QStringLiteral("Command1"))->text();
        QCOMPARE(text1->toPlainText(),
                 QStringLiteral("Сначала нажмите кнопку '%1', введите своё имя и № варианта.").arg(startCaption));
    }

    // Every check box and option button of every window takes the whole face as its place to press.
    void everyFaceOfEveryWindow()
    {
        for (const QString &name : WindowRegistry::windowNames()) {
            QWidget *w = window(name);
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (!qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b))
                    continue;
                QStyleOptionButton option;
                option.initFrom(b);
                const auto element = qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
                QVERIFY2(b->style()->subElementRect(element, &option, b) == b->rect(),
                         qPrintable(name + QLatin1Char(' ') + b->objectName()));
            }
        }
    }

    // A double click on "Ввод ответа", which hides itself after the first click, enters the answer
    // once and leaves the pupil in the test: the second click is no background click.
    void doubleClickOnTheAnswerButtonStaysInTheTest()
    {
        QWidget *test = shown(QStringLiteral("Form8"));
        QVERIFY(QTest::qWaitForWindowExposed(test));
        auto *check = test->findChild<QCheckBox *>(QStringLiteral("Check2"));
        QTest::mouseClick(check, Qt::LeftButton, {}, farCorner(check));
        auto *enter = test->findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(enter->isVisible());
        DoubleClickCounter counter;
        test->installEventFilter(&counter);
        doubleClick(enter, enter->rect().center());
        QCOMPARE(counter.count, 1);   // the second click went to the window's background
        QVERIFY(test->isVisible());
        QVERIFY(!window(QStringLiteral("Form3"))->isVisible());
        QVERIFY(!enter->isVisible());
        QVERIFY(!check->isChecked());
        // A single background click still goes back to the menu.
        QTest::mouseClick(test, Qt::LeftButton, {}, QPoint(20, test->height() - 20));
        QVERIFY(!test->isVisible());
        QVERIFY(window(QStringLiteral("Form3"))->isVisible());
    }

    // A double click on lab work 6's "Пуск" checks the wavelength and keeps the result; a second
    // single click later makes room for the next value, as before.
    void doubleClickOnStartKeepsTheResult()
    {
        QWidget *lab = shown(QStringLiteral("Form9"));
        QVERIFY(QTest::qWaitForWindowExposed(lab));
        const QList<std::pair<const char *, const char *>> entries{
            {"Text3", "0.01"}, {"Text1", "27.5"}, {"Text6", "1"}, {"Text2", "500"}, {"Text4", "0.55"}};
        for (const auto &[box, text] : entries)
            lab->findChild<QLineEdit *>(QLatin1String(box))->setText(QLatin1String(text));
        auto *start = lab->findChild<QPushButton *>(QStringLiteral("Command3"));
        doubleClick(start, start->rect().center());
        auto *text5 = lab->findChild<QPlainTextEdit *>(QStringLiteral("Text5"));
        QCOMPARE(text5->toPlainText(), QStringLiteral(" .55 мкм"));
        QCOMPARE(lab->findChild<QLineEdit *>(QStringLiteral("Text4"))->text(), QStringLiteral("0.55"));
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        QCOMPARE(text5->toPlainText(), QString());
    }

    // A double click on a check box leaves it ticked, as the first click made it.
    void doubleClickOnACheckBoxLeavesItTicked()
    {
        QWidget *test = shown(QStringLiteral("Form8"));
        QVERIFY(QTest::qWaitForWindowExposed(test));
        auto *check = test->findChild<QCheckBox *>(QStringLiteral("Check3"));
        doubleClick(check, farCorner(check));
        QVERIFY(check->isChecked());
        QVERIFY(test->isVisible());
    }

    // Where a prompt goes: below the text it asks about, else above, else beside it; on screen.
    void promptPlacementRule_data()
    {
        QTest::addColumn<QRect>("avoid");
        QTest::addColumn<QPoint>("placed");
        // A dialog of 300 × 120 on a screen area of 1280 × 994.
        QTest::newRow("below") << QRect(100, 100, 600, 300) << QPoint(249, 408);
        QTest::newRow("above when no room below") << QRect(100, 700, 600, 280) << QPoint(249, 572);
        QTest::newRow("right when the text is tall") << QRect(100, 50, 600, 900) << QPoint(708, 439);
        QTest::newRow("left at the right edge") << QRect(700, 50, 570, 900) << QPoint(392, 439);
        QTest::newRow("kept inside at the left edge") << QRect(0, 100, 100, 300) << QPoint(0, 408);
        QTest::newRow("centred when nothing fits") << QRect(0, 0, 1280, 994) << QPoint(490, 437);
    }
    void promptPlacementRule()
    {
        QFETCH(QRect, avoid);
        QFETCH(QPoint, placed);
        QCOMPARE(promptPlacement(QSize(300, 120), avoid, QRect(0, 0, 1280, 994)), placed);
    }

    // With the real dialog: the answer prompt of a problem set leaves the problem text readable,
    // lies on the screen and is titled "Лучевед".
    void thePromptLeavesTheProblemTextReadable()
    {
        Platform::install(std::make_unique<SystemPlatform>());
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Лучевед"));
        QWidget *set = shown(QStringLiteral("Form4"));
        QVERIFY(QTest::qWaitForWindowExposed(set));
        auto *text1 = set->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        const QRect textRect(text1->mapToGlobal(QPoint(0, 0)), text1->size());
        QStringList titles;
        QList<QRect> frames;
        int answered = 0;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            titles << dialog->windowTitle();
            frames << dialog->frameGeometry();
            // Name, variant, then the answers of the problems.
            dialog->setTextValue(answered == 0 ? QStringLiteral("Вова") : QStringLiteral("1"));
            ++answered;
            dialog->accept();
        });
        answerer.start(20);
        QTest::mouseClick(set->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_COMPARE(answered, 2);
        auto *option = set->findChild<QRadioButton *>(QStringLiteral("Option1"));
        QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
        QTRY_COMPARE(answered, 3);
        answerer.stop();
        const QRect area = set->screen()->availableGeometry();
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(titles[i], QStringLiteral("Лучевед"));
            QVERIFY2(!frames[i].intersects(textRect), qPrintable(QStringLiteral("prompt %1 covers the text").arg(i)));
            QVERIFY(area.contains(frames[i]));
        }
    }
};

QTEST_MAIN(TstClicks)
#include "tst_clicks.moc"
