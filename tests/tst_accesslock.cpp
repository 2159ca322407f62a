// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock in front of the problem sets: the master code at the first prompt opens at once, today's
// weekday name at the second prompt opens, anything else leaves the menu in front with the weekday
// number and the typed text in Label1. The date is fixed by the scripted platform.

#include "testsupport.h"

#include "model/accesslock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kTitle = QStringLiteral("Введите пароль");
const QString kFirst = kTitle + QStringLiteral("|№ дня недели?");
const QString kSecond = kTitle + QStringLiteral("|название дня недели?");
// The introduction names the window's start button: "Начать" in wave optics, "Начало" elsewhere.
QString loadIntro(const char *startCaption)
{
    return QStringLiteral("При нажатии кнопки '") + QString::fromUtf8(startCaption)
        + QStringLiteral("', введите своё имя, выберите № задачи, решите её, введите ответ в требуемых "
                         "единицах без наименования, затем смотрите результат.");
}

// 1 September 2026 is a Tuesday.
const QDate kTuesday(2026, 9, 1);

} // namespace

class TstAccessLock : public QObject
{
    Q_OBJECT
    ScriptedPlatform *platform = nullptr;
    QWidget *menu = nullptr;

    void press(const QString &button)
    {
        auto *b = menu->findChild<QAbstractButton *>(button);
        QVERIFY2(b, qPrintable(button));
        b->click();
    }
    QString label1() const { return menu->findChild<QLabel *>(QStringLiteral("Label1"))->text(); }
    bool visible(const QString &name) const
    {
        return WindowRegistry::get().isCreated(name) && window(name)->isVisible();
    }

private slots:
    void init()
    {
        platform = &freshProgram();
        platform->date = kTuesday;
        startApplication();
        menu = window(QStringLiteral("Form3"));
        QVERIFY(menu->isVisible());
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void theThreeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::newRow("Задачи волновая оптика") << "Command4" << "Form4";
        QTest::newRow("Задачи квантовая физика") << "Command9" << "Form13";
        QTest::newRow("Задачи преломление света") << "Command10" << "Form14";
    }

    // The default master code opens at once: no second prompt, Label1 shows only the weekday number.
    void theMasterCodeOpensAtOnce_data() { theThreeButtons_data(); }
    void theMasterCodeOpensAtOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QCOMPARE(kDefaultMasterCode, 9);
        platform->answers = {QStringLiteral("9")};
        press(button);
        QVERIFY(visible(form));
        QVERIFY(!visible(QStringLiteral("Form3")));
        QCOMPARE(platform->secretPromptsSeen, QStringList{kFirst});
        QVERIFY(platform->promptsSeen.isEmpty());
        QCOMPARE(label1(), QStringLiteral("2"));
    }

    void todaysNameOpens_data() { theThreeButtons_data(); }
    void todaysNameOpens()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        platform->answers = {QStringLiteral("2"), QStringLiteral("вторник")};
        press(button);
        QVERIFY(visible(form));
        QVERIFY(!visible(QStringLiteral("Form3")));
        // The master code's prompt hides what is typed; the weekday name, told to the class, need not.
        QCOMPARE(platform->secretPromptsSeen, QStringList{kFirst});
        QCOMPARE(platform->promptsSeen, QStringList{kSecond});
        QCOMPARE(label1(), QStringLiteral(" 2вторник"));
    }

    // A wrong second answer leaves the menu in front; the problem set exists, hidden, loaded.
    void wrongNamesLeaveTheMenuInFront_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("capital first letter") << "Вторник";
        QTest::newRow("trailing blank") << "вторник ";
        QTest::newRow("leading blank") << " вторник";
        QTest::newRow("Cancel") << "";
        QTest::newRow("another day") << "среда";
        QTest::newRow("Latin lookalike letters") << "bторник";
    }
    void wrongNamesLeaveTheMenuInFront()
    {
        QFETCH(QString, second);
        platform->answers = {QStringLiteral("1"), second};
        QVERIFY(!WindowRegistry::get().isCreated(QStringLiteral("Form13")));
        press(QStringLiteral("Command9"));
        QVERIFY(visible(QStringLiteral("Form3")));
        QVERIFY(WindowRegistry::get().isCreated(QStringLiteral("Form13")));
        QVERIFY(!visible(QStringLiteral("Form13")));
        QCOMPARE(label1(), QStringLiteral(" 2") + second);
        auto *text1 = window(QStringLiteral("Form13"))->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(text1);
        QCOMPARE(text1->toPlainText(), loadIntro("Начало"));
    }

    // Only the whole first answer as a number equal to the code opens; anything else is a wrong first
    // answer, and the second prompt follows.
    void theFirstAnswerIsReadStrictly_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("opens");
        QTest::newRow("9") << "9" << true;
        QTest::newRow("9 with blanks around") << " 9 " << true;
        QTest::newRow("9.0") << "9.0" << true;
        QTest::newRow("9abc") << "9abc" << false;
        QTest::newRow("Cancel") << "" << false;
        QTest::newRow("a blank") << " " << false;
        QTest::newRow("9 with a comma") << "9,0" << false;
        QTest::newRow("99") << "99" << false;
        QTest::newRow("today's number") << "2" << false;
        QTest::newRow("nine in letters") << "девять" << false;
    }
    void theFirstAnswerIsReadStrictly()
    {
        QFETCH(QString, first);
        QFETCH(bool, opens);
        platform->answers = {first, QStringLiteral("пятница")};
        press(QStringLiteral("Command4"));
        QCOMPARE(visible(QStringLiteral("Form4")), opens);
        QCOMPARE(visible(QStringLiteral("Form3")), !opens);
        QCOMPARE(platform->secretPromptsSeen, QStringList{kFirst});
        QCOMPARE(platform->promptsSeen, opens ? QStringList() : QStringList{kSecond});
        QCOMPARE(label1(), opens ? QStringLiteral("2") : QStringLiteral(" 2пятница"));
    }

    // Monday is 1 … Sunday 7, each with its lower-case name.
    void everyWeekday_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("Monday") << QDate(2026, 8, 31) << 1 << "понедельник";
        QTest::newRow("Tuesday") << QDate(2026, 9, 1) << 2 << "вторник";
        QTest::newRow("Wednesday") << QDate(2026, 9, 2) << 3 << "среда";
        QTest::newRow("Thursday") << QDate(2026, 9, 3) << 4 << "четверг";
        QTest::newRow("Friday") << QDate(2026, 9, 4) << 5 << "пятница";
        QTest::newRow("Saturday") << QDate(2026, 9, 5) << 6 << "суббота";
        QTest::newRow("Sunday") << QDate(2026, 9, 6) << 7 << "воскресенье";
        QTest::newRow("Sunday, 1 January 2040") << QDate(2040, 1, 1) << 7 << "воскресенье";
    }
    void everyWeekday()
    {
        QFETCH(QDate, date);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(weekdayName(number), name);
        platform->date = date;
        // The first try: Label1 shows the number before the prompt is answered, and the name opens.
        platform->answers = {QString(), name};
        press(QStringLiteral("Command10"));
        QVERIFY(visible(QStringLiteral("Form14")));
        QCOMPARE(label1(), QStringLiteral(" %1").arg(number) + name);
        // Yesterday's or tomorrow's name does not.
        WindowRegistry::get().hide(QStringLiteral("Form14"));
        WindowRegistry::get().show(QStringLiteral("Form3"));
        platform->answers = {QString(), weekdayName(number % 7 + 1)};
        press(QStringLiteral("Command10"));
        QVERIFY(!visible(QStringLiteral("Form14")));
        QVERIFY(visible(QStringLiteral("Form3")));
    }

    void weekdayNamesOutsideTheWeekAreEmpty()
    {
        QCOMPARE(weekdayName(0), QString());
        QCOMPARE(weekdayName(8), QString());
    }

    // A refused try creates and loads the window; a later granted one shows it in that state.
    void aLaterGrantedTryShowsTheLoadedWindow()
    {
        platform->answers = {QStringLiteral("5"), QStringLiteral("среда")};
        press(QStringLiteral("Command4"));
        QVERIFY(WindowRegistry::get().isCreated(QStringLiteral("Form4")));
        QVERIFY(!visible(QStringLiteral("Form4")));
        platform->answers = {QStringLiteral("9")};
        press(QStringLiteral("Command4"));
        QVERIFY(visible(QStringLiteral("Form4")));
        auto *text1 = window(QStringLiteral("Form4"))->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QCOMPARE(text1->toPlainText(), loadIntro("Начать"));
        // The other problem sets were not touched.
        QVERIFY(!WindowRegistry::get().isCreated(QStringLiteral("Form13")));
    }

    // The teacher's own master code, from the settings (in the test folder, never the user's).
    void theMasterCodeComesFromTheSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("opens");
        QTest::newRow("5 opens") << QVariant(5) << "5" << true;
        QTest::newRow("9 no longer opens") << QVariant(5) << "9" << false;
        QTest::newRow("a longer code") << QVariant(QStringLiteral("4711")) << "4711" << true;
        QTest::newRow("not a number: the default") << QVariant(QStringLiteral("abc")) << "9" << true;
    }
    void theMasterCodeComesFromTheSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, first);
        QFETCH(bool, opens);
        QVERIFY(QStandardPaths::isTestModeEnabled());
        QVERIFY(!QCoreApplication::organizationName().isEmpty());
        {
            QSettings settings;
            settings.setValue(QLatin1String(kMasterCodeKey), stored);
        }
        platform->answers = {first, QStringLiteral("среда")};
        press(QStringLiteral("Command9"));
        {
            QSettings settings;
            settings.remove(QLatin1String(kMasterCodeKey));
        }
        QCOMPARE(visible(QStringLiteral("Form13")), opens);
        QCOMPARE(platform->secretPromptsSeen, QStringList{kFirst});
        QCOMPARE(platform->promptsSeen, opens ? QStringList() : QStringList{kSecond});
        QCOMPARE(masterCode(), kDefaultMasterCode);
    }

    // The settings hold the code's hash, written by `lucheved --set-master-code`: the code typed
    // at the first prompt opens at once, nothing else does — not the default, not a plain code left
    // beside the hash — and a hash that cannot be checked opens nothing, while today's weekday name
    // still works.
    void aHashedCodeOpens_data()
    {
        QTest::addColumn<QString>("hash"); // "good": "Луч-2026" set by the command; otherwise stored as it is
        QTest::addColumn<QVariant>("plain"); // invalid: no plain key
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("opens");
        const QString good = QStringLiteral("good");
        QTest::newRow("the code") << good << QVariant() << "Луч-2026" << true;
        QTest::newRow("another letter case") << good << QVariant() << "луч-2026" << false;
        QTest::newRow("a blank after it") << good << QVariant() << "Луч-2026 " << false;
        QTest::newRow("the default 9") << good << QVariant() << "9" << false;
        QTest::newRow("a plain code left beside the hash") << good << QVariant(5) << "5" << false;
        QTest::newRow("Cancel") << good << QVariant() << "" << false;
        QTest::newRow("a broken hash: not the default") << "$argon2id$v=19$garbage" << QVariant() << "9" << false;
        QTest::newRow("a broken hash: not the plain code") << "5" << QVariant(5) << "5" << false;
        QTest::newRow("an empty hash: not the default") << "" << QVariant() << "9" << false;
    }
    void aHashedCodeOpens()
    {
        QFETCH(QString, hash);
        QFETCH(QVariant, plain);
        QFETCH(QString, first);
        QFETCH(bool, opens);
        if (hash == QLatin1String("good"))
            QVERIFY(setMasterCodeByCommand(QStringLiteral("Луч-2026")));
        {
            QSettings settings;
            if (hash != QLatin1String("good"))
                settings.setValue(QLatin1String(kMasterCodeHashKey), hash);
            if (plain.isValid())
                settings.setValue(QLatin1String(kMasterCodeKey), plain);
        }
        platform->answers = {first, QStringLiteral("вторник")};
        press(QStringLiteral("Command9"));
        {
            QSettings settings;
            settings.remove(QLatin1String(kMasterCodeHashKey));
            settings.remove(QLatin1String(kMasterCodeKey));
        }
        QVERIFY(visible(QStringLiteral("Form13")));
        QCOMPARE(platform->secretPromptsSeen, QStringList{kFirst});
        QCOMPARE(platform->promptsSeen, opens ? QStringList() : QStringList{kSecond});
        QCOMPARE(label1(), opens ? QStringLiteral("2") : QStringLiteral(" 2вторник"));
    }

    // Nothing of a typed first answer reaches the screen: it is typed into a hidden field, and no
    // label of any window shows it afterwards (Label1 shows the weekday and the second answer only).
    void aTypedCodeIsShownNowhere()
    {
        const QString typed = QStringLiteral("Секрет-4711");
        platform->answers = {typed, QStringLiteral("среда")};
        press(QStringLiteral("Command4"));
        QCOMPARE(platform->secretPromptsSeen, QStringList{kFirst});
        QVERIFY(visible(QStringLiteral("Form3")));
        QCOMPARE(label1(), QStringLiteral(" 2среда"));
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QLabel *label : top->findChildren<QLabel *>())
                QVERIFY2(!label->text().contains(QStringLiteral("4711")), qPrintable(label->objectName()));
            for (QPlainTextEdit *box : top->findChildren<QPlainTextEdit *>())
                QVERIFY2(!box->toPlainText().contains(QStringLiteral("4711")), qPrintable(box->objectName()));
        }
    }
};

QTEST_MAIN(TstAccessLock)
#include "tst_accesslock.moc"
