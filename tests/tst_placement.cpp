// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows open and how small they may get: every window opens wholly on the screen the menu is
// on (a school's 1280 × 1024 and 1024 × 768 monitors), and none can be shrunk below its design size,
// where its controls, "Выход" among them, would go out of reach.
//
// The offscreen platform is given two screens of those sizes, and window frames, by a configuration
// file written before the application starts.

#include "testsupport.h"

#include "journal/journalwindow.h"
#include "shell/windowregistry.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QRect kLarge(0, 0, 1280, 1024);
const QRect kSmall(1280, 0, 1024, 768);

QStringList windowsButTheMenu()
{
    QStringList names = WindowRegistry::windowNames();
    names.removeAll(QStringLiteral("Form3"));
    return names;
}

QScreen *screenAt(const QRect &geometry)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->geometry() == geometry)
            return s;
    return nullptr;
}

} // namespace

class TstPlacement : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void theScreensAreThere()
    {
        QVERIFY(screenAt(kLarge));
        QVERIFY(screenAt(kSmall));
    }

    void centringRule_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        const QRect area(0, 0, 1280, 994);
        QTest::newRow("inside stays") << QRect(10, 20, 500, 500) << area << QRect(10, 20, 500, 500);
        QTest::newRow("below the bottom is centred") << QRect(700, 800, 490, 530) << area << QRect(395, 232, 490, 530);
        QTest::newRow("past the right is centred") << QRect(1000, 10, 490, 530) << area << QRect(395, 232, 490, 530);
        QTest::newRow("above the top is centred") << QRect(10, -5, 490, 530) << area << QRect(395, 232, 490, 530);
        QTest::newRow("larger than the area: title bar on screen") << QRect(50, 50, 1300, 1100) << area
                                                                 << QRect(0, 0, 1300, 1100);
        QTest::newRow("second screen") << QRect(1200, 500, 500, 300) << QRect(1280, 0, 1024, 738)
                                       << QRect(1542, 219, 500, 300);
    }
    void centringRule()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        QCOMPARE(placeWithin(frame, area), placed);
    }

    // Shown as the program shows them, every window's frame lies wholly inside the screen.
    void everyWindowOpensOnTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : windowsButTheMenu())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowOpensOnTheScreen()
    {
        QFETCH(QString, name);
        startApplication();
        QWidget *menu = window(QStringLiteral("Form3"));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->screen()->geometry(), kLarge);
        QVERIFY(menu->screen()->availableGeometry().contains(menu->frameGeometry()));
        // The frame is known once shown. No events are run after it: the research window's
        // construction would start and run until stopped.
        WindowRegistry::get().show(name);
        QWidget *w = window(name);
        QVERIFY(w->isVisible());
        const QRect area = menu->screen()->availableGeometry();
        QVERIFY2(area.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1: frame %2,%3 %4×%5 outside the screen")
                                .arg(name).arg(w->frameGeometry().x()).arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    }

    // A window the pupil dragged half off the screen opens on it again next time.
    void aWindowDraggedOffTheScreenComesBack()
    {
        startApplication();
        WindowRegistry::get().show(QStringLiteral("Form6"));
        QWidget *calculator = window(QStringLiteral("Form6"));
        QVERIFY(QTest::qWaitForWindowExposed(calculator));
        calculator->move(1000, 800);
        QTRY_COMPARE(calculator->pos(), QPoint(1000, 800));
        WindowRegistry::get().hide(QStringLiteral("Form6"));
        WindowRegistry::get().show(QStringLiteral("Form6"));
        QVERIFY(QTest::qWaitForWindowExposed(calculator));
        QVERIFY(calculator->screen()->availableGeometry().contains(calculator->frameGeometry()));
        // One placed wholly on the screen by the pupil stays where it was put.
        calculator->move(40, 60);
        QTRY_COMPARE(calculator->pos(), QPoint(40, 60));
        WindowRegistry::get().hide(QStringLiteral("Form6"));
        WindowRegistry::get().show(QStringLiteral("Form6"));
        QCOMPARE(calculator->pos(), QPoint(40, 60));
    }

    // On the smaller monitor, where the menu has been moved, the windows open there and on it.
    void windowsOpenOnTheMenusScreen_data() { everyWindowOpensOnTheScreen_data(); }
    void windowsOpenOnTheMenusScreen()
    {
        QFETCH(QString, name);
        startApplication();
        QWidget *menu = window(QStringLiteral("Form3"));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->windowHandle()->setScreen(screenAt(kSmall));
        menu->move(kSmall.topLeft() + QPoint(10, 10));
        QTRY_COMPARE(menu->screen()->geometry(), kSmall);
        WindowRegistry::get().show(name);
        QWidget *w = window(name);
        QVERIFY(w->isVisible());
        QVERIFY2(screenAt(kSmall)->availableGeometry().contains(w->frameGeometry()), qPrintable(name));
    }

    // The teacher's view of the journal opens wholly on the menu's screen, also on 1024 × 768.
    void theJournalViewFitsTheMenusScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("1280 × 1024") << kLarge;
        QTest::newRow("1024 × 768") << kSmall;
    }
    void theJournalViewFitsTheMenusScreen()
    {
        QFETCH(QRect, screen);
        auto &platform = static_cast<ScriptedPlatform &>(Platform::current());
        startApplication();
        QWidget *menu = window(QStringLiteral("Form3"));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->windowHandle()->setScreen(screenAt(screen));
        menu->move(screen.topLeft() + QPoint(10, 10));
        QTRY_COMPARE(menu->screen()->geometry(), screen);
        platform.answers = {QStringLiteral("9")};
        QWidget *journal = openJournal(menu);
        QVERIFY(journal);
        QVERIFY(QTest::qWaitForWindowExposed(journal));
        const QRect area = screenAt(screen)->availableGeometry();
        QVERIFY2(area.contains(journal->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3×%4").arg(journal->frameGeometry().x()).arg(journal->frameGeometry().y())
                                .arg(journal->frameGeometry().width()).arg(journal->frameGeometry().height())));
        journal->close();
    }

    // No window can be made smaller than its design size.
    void noWindowShrinksBelowItsDesign_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : WindowRegistry::windowNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void noWindowShrinksBelowItsDesign()
    {
        QFETCH(QString, name);
        QWidget *w = window(name);
        const QSize design = w->size();
        w->resize(200, 150);
        QCOMPARE(w->size(), design);
        // Nor grows: one size, the design size at the program's scale (nothing to maximise).
        w->resize(design + QSize(100, 50));
        QCOMPARE(w->size(), design);
    }
};

int main(int argc, char *argv[])
{
    // Two monitors side by side with window frames, before the platform is loaded.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"windowFrameMargins": true, "screens": [
        {"name": "large", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": 1280, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TstPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
