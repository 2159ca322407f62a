// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's view and the master code as the settings hold it: a hash stored by the command
// `lucheved --set-master-code` opens the view with its code alone, through every way in; a plain
// code still opens it (no school is locked out by an update) and so does the default, but the view
// then says in one line that the code is not safe and how to set it; a hash that cannot be checked
// opens nothing and the prompt says why.

#include "testsupport.h"

#include "journal/journalwindow.h"
#include "model/accesslock.h"
#include "model/journalfolder.h"
#include "services/mastercode.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kCode = QStringLiteral("Кабинет-31");
const QString kAsk = QStringLiteral("Журнал класса|Код учителя:");

QLabel *notice(QWidget *view)
{
    return view ? view->findChild<QLabel *>(QStringLiteral("masterCodeNotice")) : nullptr;
}

} // namespace

class TstJournalCode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QTemporaryDir m_settings;
    ScriptedPlatform *m_platform = nullptr;

    static void clearCode()
    {
        QSettings settings;
        settings.remove(QLatin1String(kMasterCodeKey));
        settings.remove(QLatin1String(kMasterCodeHashKey));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid() && m_folder.isValid());
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, m_settings.path());
            QSettings::setPath(format, QSettings::SystemScope, m_settings.filePath(QStringLiteral("system")));
        }
        describeProgram();
    }

    void init()
    {
        m_platform = &freshProgram();
        QSettings().setValue(QLatin1String(kJournalFolderKey), m_folder.path());
        clearCode();
    }

    void cleanup()
    {
        closeJournal();
        clearCode();
    }

    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void aStoredHashGuardsEveryWayIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        for (const QString &way : journalWays()) {
            QTest::newRow(qPrintable(way + QStringLiteral(", the code"))) << way << kCode << true;
            QTest::newRow(qPrintable(way + QStringLiteral(", another letter case"))) << way << kCode.toLower() << false;
            QTest::newRow(qPrintable(way + QStringLiteral(", the default 9"))) << way << QStringLiteral("9") << false;
            QTest::newRow(qPrintable(way + QStringLiteral(", Cancel"))) << way << QString() << false;
        }
    }
    void aStoredHashGuardsEveryWayIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        QVERIFY(setMasterCodeByCommand(kCode));
        QCOMPARE(masterCodeStatus(), MasterCodeStatus::Hashed);
        m_platform->answers << answer;
        openJournalBy(way, opens);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_platform->secretPromptsSeen, QStringList{kAsk});
        JournalWindow *view = journalWindow();
        QCOMPARE(view != nullptr && view->isVisible(), opens);
        if (opens) {
            // A hashed code is safe to keep: no line about it.
            QVERIFY(notice(view));
            QVERIFY(notice(view)->isHidden());
        }
    }

    // A plain code and the default still open the view, which then says so in one line; the line
    // names the command and never the code.
    void anUnsafeCodeIsNamedInTheView_data()
    {
        QTest::addColumn<QVariant>("plain"); // invalid: nothing set
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("says");
        QTest::newRow("a plain code") << QVariant(5) << "5" << "открытым текстом";
        QTest::newRow("a longer plain code") << QVariant(QStringLiteral("4711")) << "4711" << "открытым текстом";
        QTest::newRow("the default") << QVariant() << "9" << "не менялся";
    }
    void anUnsafeCodeIsNamedInTheView()
    {
        QFETCH(QVariant, plain);
        QFETCH(QString, answer);
        QFETCH(QString, says);
        if (plain.isValid())
            QSettings().setValue(QLatin1String(kMasterCodeKey), plain);
        m_platform->answers << answer;
        JournalWindow *view = openJournal(nullptr);
        QVERIFY(view);
        QLabel *line = notice(view);
        QVERIFY(line);
        QVERIFY(line->isVisible());
        QVERIFY2(line->text().contains(says), qPrintable(line->text()));
        QVERIFY(line->text().contains(QStringLiteral("lucheved --set-master-code")));
        QVERIFY(!line->text().contains(answer));

        // Set by the command while the view stays open: the line goes when the view is next shown.
        QVERIFY(setMasterCodeByCommand(kCode));
        view->hide();
        view->show();
        QVERIFY(line->isHidden());
    }

    // A hash that cannot be checked: the prompt says so, and neither the default nor a plain code
    // left in the file opens the view.
    void aBrokenHashOpensNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("answer");
        QTest::newRow("cut off, the default") << "$argon2id$v=19$m=65536,t=2,p=1$abc" << "9";
        QTest::newRow("a plain code under the hash's key") << "5" << "5";
        QTest::newRow("empty, the default") << "" << "9";
    }
    void aBrokenHashOpensNothing()
    {
        QFETCH(QString, stored);
        QFETCH(QString, answer);
        QSettings().setValue(QLatin1String(kMasterCodeKey), 5);
        QSettings().setValue(QLatin1String(kMasterCodeHashKey), stored);
        m_platform->answers << answer;
        QVERIFY(!openJournal(nullptr));
        QCOMPARE(m_platform->secretPromptsSeen.size(), 1);
        const QString prompt = m_platform->secretPromptsSeen.first();
        QVERIFY2(prompt.contains(QStringLiteral("испорчен")) && prompt.contains(QStringLiteral("lucheved --set-master-code")),
                 qPrintable(prompt));
        QVERIFY(prompt.endsWith(QStringLiteral("Код учителя:")));
        QVERIFY(!journalWindow());
    }
};

QTEST_MAIN(TstJournalCode)
#include "tst_journalcode.moc"
