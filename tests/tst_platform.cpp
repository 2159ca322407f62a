// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real platform services: the modal prompt and the file-open dialog driven as a user would
// (found with activeModalWidget, always with a deadline), today's date, the random source.

#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace lucheved;

namespace {

// Runs its action on the modal dialog once that is up; gives up after two seconds. Lives on the
// test's stack across the blocking call that shows the dialog.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(std::function<void(QWidget *)> action) : m_action(std::move(action))
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_timer.stop();
                m_action(modal);
            } else if (m_clock.elapsed() > 2000) {
                m_timer.stop();
            }
        });
        m_timer.start(10);
    }

private:
    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace

class TstPlatform : public QObject
{
    Q_OBJECT
private slots:
    void shortWaitsWakeAboutOnceAFrame_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("steps");
        QTest::newRow("the prism's 6 ms") << 6 << 50;
        QTest::newRow("the demonstrations' 4 ms") << 4 << 75;
        QTest::newRow("a wait longer than a frame") << 40 << 8;
    }
    void shortWaitsWakeAboutOnceAFrame()
    {
        QFETCH(int, ms);
        QFETCH(int, steps);
        SystemPlatform platform;
        platform.wait(0);   // start from a frame's beginning as a loop would after its first step
        QElapsedTimer clock;
        clock.start();
        const qint64 before = waitsThatBlocked();
        for (int i = 0; i < steps; ++i)
            QVERIFY(platform.wait(ms));
        const qint64 elapsed = clock.elapsed();
        const qint64 blocked = waitsThatBlocked() - before;
        // The steps keep their pace: the loop's time runs ahead of the clock by less than a frame.
        QVERIFY2(elapsed >= qint64(steps) * ms - 17, qPrintable(QString::number(elapsed)));
        // And the processor is woken about once a frame, not once a step (a slow machine that
        // loses frames wakes less often, never more).
        const qint64 frames = elapsed / 16 + 2;
        QVERIFY2(blocked <= std::max<qint64>(frames, 1), qPrintable(QStringLiteral("%1 real waits in %2 ms").arg(blocked).arg(elapsed)));
        if (ms < 16)
            QVERIFY2(blocked < steps, qPrintable(QString::number(blocked)));
    }

    void promptReturnsTheTypedText()
    {
        SystemPlatform platform;
        ModalDriver driver([](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Пароль"));
            QCOMPARE(dialog->labelText(), QStringLiteral("Ваше имя?"));
            QCOMPARE(dialog->textValue(), QString()); // the edit field starts empty
            dialog->setTextValue(QStringLiteral("Иван"));
            dialog->accept();
        });
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("Пароль"), QStringLiteral("Ваше имя?")), QStringLiteral("Иван"));
    }

    // A sitting's prompt offers the last name: Enter keeps it, the first key typed replaces it.
    void promptOffersTheLastName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter keeps it") << "" << "Иванов Петя 9А";
        QTest::newRow("typing replaces it") << "Anya 9B" << "Anya 9B";
    }
    void promptOffersTheLastName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        SystemPlatform platform;
        ModalDriver driver([typed](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            auto *edit = dialog->findChild<QLineEdit *>();
            QVERIFY(edit);
            QCOMPARE(edit->text(), QStringLiteral("Иванов Петя 9А"));
            QCOMPARE(edit->selectedText(), edit->text());
            if (!typed.isEmpty())
                QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QCOMPARE(platform.prompt(nullptr, QString(), QStringLiteral("Ваше имя и класс"), QStringLiteral("Иванов Петя 9А")), answer);
    }

    void cancelledPromptIsEmpty()
    {
        SystemPlatform platform;
        ModalDriver driver([](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            dialog->setTextValue(QStringLiteral("не то"));
            dialog->reject();
        });
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("Пароль"), QStringLiteral("Ваше имя?")), QString());
    }

    // The prompts the program asks show their whole title (with the program's name the window
    // manager adds, in bold, beside the frame's buttons) and their whole label.
    void promptsShowTheirWholeTitleAndLabel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("secret");
        QTest::newRow("the problem sets' name") << QString() << QStringLiteral("Ваше имя?") << false;
        QTest::newRow("the variant") << QString() << QStringLiteral("выберите № варианта (1 или 2) или введите 3") << false;
        QTest::newRow("the weekday") << QStringLiteral("Введите пароль") << QStringLiteral("название дня недели?") << false;
        QTest::newRow("the pupil of a lab") << QString() << QStringLiteral("Ваше имя и класс") << false;
        QTest::newRow("the teacher's code") << QStringLiteral("Журнал класса") << QStringLiteral("Код учителя:") << true;
    }
    void promptsShowTheirWholeTitleAndLabel()
    {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(bool, secret);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Лучевед"));
        SystemPlatform platform;
        int width = 0, needed = 0, labelRoom = 0, labelText = 0;
        ModalDriver driver([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            QVERIFY(dialog);
            QString shown = dialog->windowTitle();
            if (shown != QStringLiteral("Лучевед"))
                shown += QStringLiteral(" — Лучевед");
            QFont bold = dialog->font();
            bold.setBold(true);
            // The frame's icon and its three buttons take about a hundred pixels.
            needed = QFontMetrics(bold).horizontalAdvance(shown) + 100;
            width = dialog->width();
            auto *text = dialog->findChild<QLabel *>();
            QVERIFY(text);
            labelRoom = text->contentsRect().width();
            labelText = text->fontMetrics().horizontalAdvance(label);
            dialog->reject();
        });
        if (secret)
            platform.promptSecret(nullptr, title, label);
        else
            platform.prompt(nullptr, title, label);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide, the title needs %2").arg(width).arg(needed)));
        QVERIFY2(labelText <= labelRoom, qPrintable(QStringLiteral("label %1 in %2").arg(labelText).arg(labelRoom)));
    }

    void cancelledFileDialogIsEmpty()
    {
        SystemPlatform platform;
        ModalDriver driver([](QWidget *modal) {
            auto *dialog = qobject_cast<QDialog *>(modal);
            QVERIFY(dialog);
            dialog->reject();
        });
        QCOMPARE(platform.chooseFile(nullptr), QString());
    }

    void dateAndRandom()
    {
        SystemPlatform platform;
        QCOMPARE(platform.today(), QDate::currentDate());
        for (int i = 0; i < 1000; ++i) {
            const double r = platform.random();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void scriptedAnswersInOrder()
    {
        ScriptedPlatform platform;
        platform.answers = {QStringLiteral("Иван"), QStringLiteral("5")};
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("Иван"));
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("c"), QStringLiteral("d")), QStringLiteral("5"));
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("e"), QStringLiteral("f")), QString()); // Cancel
        QCOMPARE(platform.promptsSeen, (QStringList{QStringLiteral("a|b"), QStringLiteral("c|d"), QStringLiteral("e|f")}));
    }
};

QTEST_MAIN(TstPlatform)
#include "tst_platform.moc"
