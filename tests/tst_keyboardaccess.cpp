// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard and screen reader in every window: Tab reaches every control a pupil works with, in
// reading order and each once; Space and Enter press; arrow keys move a scroll bar; every text
// box, scroll bar, picture and drawing has a name, and every drawing a description.

#include "testsupport.h"

#include "kit/controls.h"
#include "kit/keyboardaccess.h"
#include "drawing/drawingsurface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace lucheved;
using namespace lucheved::test;

namespace {

QPoint placeOf(QWidget *w)
{
    return w->mapTo(w->window(), QPoint(0, 0));
}

QString describe(QWidget *w)
{
    return w->objectName() + QStringLiteral(" at ") + QString::number(placeOf(w).x()) + QLatin1Char(',')
           + QString::number(placeOf(w).y());
}

// Shows the window alone and gives it the keyboard.
QWidget *showAlone(const QString &name)
{
    QWidget *w = window(name);
    WindowRegistry::get().show(name);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return w;
}

} // namespace

class TstKeyboardAccess : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("mustReach");   // controls Tab must reach
        using L = QStringList;
        QTest::newRow("research") << QStringLiteral("Form1") << L{"Command2", "HScroll1", "Text1", "Command12"};
        QTest::newRow("instruction") << QStringLiteral("Form2") << L{"Image1"};
        QTest::newRow("menu") << QStringLiteral("Form3") << L{"Command1", "HScroll1", "Image14"};
        QTest::newRow("wave problems") << QStringLiteral("Form4") << L{"Image1"};
        QTest::newRow("spectra") << QStringLiteral("Form5") << L{"HScroll1", "Image1"};
        QTest::newRow("calculator") << QStringLiteral("Form6") << L{"Image1"};
        QTest::newRow("description") << QStringLiteral("Form7") << L{"Image1"};
        QTest::newRow("picture test") << QStringLiteral("Form8") << L{"HScroll1"};
        QTest::newRow("wavelength lab") << QStringLiteral("Form9") << L{"HScroll1", "Command1"};
        QTest::newRow("refraction lab") << QStringLiteral("Form10") << L{"Text1", "HScroll1"};
        QTest::newRow("about") << QStringLiteral("Form11") << L{};
        QTest::newRow("rainbow") << QStringLiteral("Form12") << L{};
        QTest::newRow("quantum problems") << QStringLiteral("Form13") << L{"Image1"};
        QTest::newRow("refraction problems") << QStringLiteral("Form14") << L{"Image1"};
    }
    void everyWindow()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, mustReach);
        QWidget *w = showAlone(name);
        QVERIFY(w);
        const QList<QWidget *> order = tabOrderOf(w);

        // Every named control a pupil works with is in the order exactly once.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || c->isHidden() || !c->isEnabled() || c->window() != w)
                continue;
            const bool worked = qobject_cast<QAbstractButton *>(c) || qobject_cast<QLineEdit *>(c)
                                || qobject_cast<QPlainTextEdit *>(c) || qobject_cast<QScrollBar *>(c);
            if (worked)
                QVERIFY2(order.count(c) == 1, qPrintable(describe(c) + QStringLiteral(" not once in the Tab order")));
        }
        for (const QString &control : mustReach) {
            QWidget *c = w->findChild<QWidget *>(control);
            QVERIFY2(c, qPrintable(control + QStringLiteral(" missing")));
            QVERIFY2(order.contains(c), qPrintable(control + QStringLiteral(" not reached by Tab")));
        }

        // Reading order: never back up by more than a row.
        for (int i = 1; i < order.size(); ++i) {
            const QPoint a = placeOf(order.at(i - 1));
            const QPoint b = placeOf(order.at(i));
            QVERIFY2(b.y() >= a.y() - 12 && (std::abs(b.y() - a.y()) > 12 || b.x() >= a.x()),
                     qPrintable(describe(order.at(i - 1)) + QStringLiteral(" before ") + describe(order.at(i))));
        }

        // Tab really walks that order.
        if (!order.isEmpty()) {
            order.first()->setFocus(Qt::TabFocusReason);
            for (int i = 1; i < order.size(); ++i) {
                QWidget *from = QApplication::focusWidget();
                QVERIFY2(from, "no focus");
                QTest::keyClick(from, Qt::Key_Tab);
                // A radio group takes one Tab stop; an edit box or a group may swallow nothing else.
                QVERIFY2(QApplication::focusWidget() == order.at(i),
                         qPrintable(QStringLiteral("Tab from ") + describe(from) + QStringLiteral(" went to ")
                                    + (QApplication::focusWidget() ? describe(QApplication::focusWidget()) : QStringLiteral("nothing"))
                                    + QStringLiteral(", not ") + describe(order.at(i))));
            }
        }

        // Names for a screen reader.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || c->window() != w)
                continue;
            if (qobject_cast<QLineEdit *>(c) || qobject_cast<QPlainTextEdit *>(c) || qobject_cast<QScrollBar *>(c)
                || qobject_cast<ClickableImage *>(c) || qobject_cast<DrawingSurface *>(c))
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(describe(c) + QStringLiteral(" has no name")));
            if (qobject_cast<DrawingSurface *>(c))
                QVERIFY2(!c->accessibleDescription().isEmpty(), qPrintable(describe(c) + QStringLiteral(" has no description")));
        }
    }

    // A text box is named by the label beside it.
    void boxesAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::newRow("research d") << QStringLiteral("Form1") << QStringLiteral("Text1") << QStringLiteral("Label8");
        QTest::newRow("research Y") << QStringLiteral("Form1") << QStringLiteral("Text2") << QStringLiteral("Label5");
    }
    void boxesAreNamedByTheirLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(QString, label);
        QWidget *w = window(name);
        auto *box = w->findChild<QWidget *>(control);
        auto *caption = w->findChild<QLabel *>(label);
        QVERIFY(box && caption);
        QCOMPARE(box->accessibleName(), caption->text().simplified());
    }

    // Space on a focused mark picture opens the about window; Enter too; an arrow key moves a
    // focused scroll bar.
    void keysPressAndMove()
    {
        QWidget *menu = showAlone(QStringLiteral("Form3"));
        FIND_CONTROL(mark, ClickableImage, menu, "Image14");
        mark->setFocus(Qt::TabFocusReason);
        QTest::keyClick(mark, Qt::Key_Space);
        QVERIFY(window(QStringLiteral("Form11"))->isVisible());
        WindowRegistry::get().hide(QStringLiteral("Form11"));
        QTest::keyClick(mark, Qt::Key_Return);
        QVERIFY(window(QStringLiteral("Form11"))->isVisible());

        FIND_CONTROL(bar, QScrollBar, menu, "HScroll1");
        QCOMPARE(bar->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        const int before = bar->value();
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, before < bar->maximum() ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY2(bar->value() != before, qPrintable(QStringLiteral("value %1 of %2..%3, focus %4").arg(before).arg(bar->minimum()).arg(bar->maximum()).arg(bar->hasFocus())));
    }
};

QTEST_MAIN(TstKeyboardAccess)
#include "tst_keyboardaccess.moc"
