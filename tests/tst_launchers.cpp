// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The research window's doors: what "Лаб. работа6", "Лаб. работа7", the calculator button,
// "Инструкция" and "Справка" hand to the windows they open, and what they must leave alone.

#include "testsupport.h"

#include "shell/infowindows.h"
#include "drawing/drawingsurface.h"
#include "drawing/fonts.h"
#include "labs/calculatorwindow.h"
#include "research/researchwindow.h"
#include "spectra/spectrawindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kHelpText = QStringLiteral(
    "Выберите вид исследования и нажмите соответствующую кнопку.  Измените длину волны (скроллбар со спектром), "
    "передвигая бегунок скроллбара, наблюдайте изменение изображения. Для выполнения лабораторных работ прочтите "
    "инструкцию.");

QWidget *window(const char *name) { return WindowRegistry::get().instance(QString::fromLatin1(name)); }
QLineEdit *box(const char *form, const char *name) { return window(form)->findChild<QLineEdit *>(QString::fromLatin1(name)); }
QPushButton *button(const char *form, const char *name) { return window(form)->findChild<QPushButton *>(QString::fromLatin1(name)); }
QPlainTextEdit *instructionText() { return window("Form2")->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }

} // namespace

class TestLaunchers : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;
    ResearchWindow *research = nullptr;

    // Opens the research window from the menu and ends the construction its first display starts.
    void openResearch()
    {
        auto &registry = WindowRegistry::get();
        registry.show(QStringLiteral("Form3"));
        research = registry.instanceAs<ResearchWindow>(QStringLiteral("Form1"));
        QPointer<ResearchWindow> w(research);
        platform->onWait = [w](int) {
            QMetaObject::invokeMethod(qApp, [w] { if (w) w->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); },
                                      Qt::QueuedConnection);
        };
        registry.show(QStringLiteral("Form1"));
        QTRY_VERIFY(platform->waitCount >= 1);
        QTRY_COMPARE(research->runningLoops(), 0);
        platform->onWait = nullptr;
    }

    // A measurement on the upper strip at 600 nm: Y = 30 mm (60 for the second order).
    void measure()
    {
        QPointer<ResearchWindow> w(research);
        const int start = platform->waitCount;
        platform->onWait = [this, w, start](int) {
            const int n = platform->waitCount - start;
            if (n == 1)
                QMetaObject::invokeMethod(qApp, [w] { if (w) emit w->findChild<DrawingSurface *>(QStringLiteral("Picture3"))->mouseDown(Qt::LeftButton, {}, 510, 600); }, Qt::QueuedConnection);
            if (n >= 3)
                QMetaObject::invokeMethod(qApp, [w] { if (w) w->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); },
                                          Qt::QueuedConnection);
        };
        button("Form1", "Command4")->click();
        QTRY_COMPARE(research->runningLoops(), 0);
        platform->onWait = nullptr;
    }

private slots:
    void init()
    {
        platform = &freshProgram();
        research = nullptr;
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void lab6WithoutMeasurement()
    {
        openResearch();
        // The opening construction writes Y = 0; a pupil who erased it has no Y at all.
        QCOMPARE(box("Form1", "Text2")->text(), QStringLiteral(" 0"));
        box("Form1", "Text2")->setText(QString());
        box("Form1", "Text4")->setText(QStringLiteral("2"));
        button("Form1", "Command9")->click();
        QVERIFY(window("Form9")->isVisible());
        QVERIFY(!window("Form1")->isVisible());
        QVERIFY(!window("Form3")->isVisible());
        QCOMPARE(box("Form9", "Text1")->text(), QString());
        QCOMPARE(box("Form9", "Text4")->text(), QString());
        QCOMPARE(box("Form9", "Text6")->text(), QStringLiteral("2"));
    }

    void lab6WithMeasurement()
    {
        openResearch();
        // The lab already exists from an earlier visit, with the pupil's last value in it.
        window("Form9");
        box("Form9", "Text4")->setText(QStringLiteral("0.5"));
        measure();
        QCOMPARE(box("Form1", "Text2")->text(), QStringLiteral(" 30"));
        button("Form1", "Command9")->click();
        QCOMPARE(box("Form9", "Text1")->text(), QStringLiteral(" 30"));
        QCOMPARE(box("Form9", "Text4")->text(), QString());
        QCOMPARE(box("Form9", "Text6")->text(), QStringLiteral("1"));
        QCOMPARE(box("Form9", "Text3")->text(), QStringLiteral("0.01"));
        QCOMPARE(box("Form9", "Text2")->text(), QStringLiteral("500"));
    }

    void calculatorFedWithTheMeasurement()
    {
        openResearch();
        measure();
        QPushButton *command8 = button("Form1", "Command8");
        QCOMPARE(command8->text(), QStringLiteral("Помощь"));
        command8->click();
        QVERIFY(window("Form6")->isVisible());
        QVERIFY(window("Form1")->isVisible());
        QCOMPARE(command8->text(), QStringLiteral("Калькулятор"));
        // Created by this click: it copied Y itself, so the count stays at its design value.
        QCOMPARE(box("Form6", "Text1")->text(), QStringLiteral(" 30"));
        QCOMPARE(box("Form6", "Text6")->text(), QStringLiteral("1"));
        QCOMPARE(box("Form6", "Text5")->text(), QStringLiteral("1"));
        // The measured 600 nm comes out of the calculator as 0.6 µm.
        button("Form6", "Command1")->click();
        QCOMPARE(box("Form6", "Text3")->text(), QStringLiteral(" .6 мкм"));
        // The same Y again: neither Y nor the count change, k is copied all the same.
        box("Form1", "Text4")->setText(QStringLiteral("2"));
        command8->click();
        QCOMPARE(box("Form6", "Text1")->text(), QStringLiteral(" 30"));
        QCOMPARE(box("Form6", "Text6")->text(), QStringLiteral("1"));
        QCOMPARE(box("Form6", "Text5")->text(), QStringLiteral("2"));
        QCOMPARE(command8->text(), QStringLiteral("Калькулятор"));
        // A new Y: one more measured colour.
        box("Form1", "Text2")->setText(QStringLiteral(" 45"));
        command8->click();
        QCOMPARE(box("Form6", "Text1")->text(), QStringLiteral(" 45"));
        QCOMPARE(box("Form6", "Text6")->text(), QStringLiteral(" 2"));
        // "Справка" turns the caption back to "Помощь"; the button opens the calculator either way.
        button("Form1", "Command7")->click();
        QCOMPARE(command8->text(), QStringLiteral("Помощь"));
    }

    void calculatorCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("after");
        QTest::newRow("one more") << " 3" << " 4";
        QTest::newRow("not a number counts as 0") << "много" << " 1";
        QTest::newRow("cleared") << " 0" << " 1";
        QTest::newRow("stops at the table's end") << " 50" << " 50";
        QTest::newRow("typed beyond it") << "1e9" << " 50";
    }
    void calculatorCount()
    {
        QFETCH(QString, count);
        QFETCH(QString, after);
        openResearch();
        button("Form1", "Command8")->click();
        box("Form6", "Text6")->setText(count);
        box("Form1", "Text2")->setText(QStringLiteral(" 27"));
        button("Form1", "Command8")->click();
        QCOMPARE(box("Form6", "Text6")->text(), after);
        QCOMPARE(box("Form6", "Text1")->text(), QStringLiteral(" 27"));
    }

    void lab7PutsSpectraIntoLabMode()
    {
        auto &registry = WindowRegistry::get();
        openResearch();
        // The menu's demonstration first, so the mode really changes.
        registry.show(QStringLiteral("Form5"));
        auto *spectra = registry.instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        spectra->findChild<QLabel *>(QStringLiteral("Label5"))->setText(SpectraWindow::demoMode);
        registry.hide(QStringLiteral("Form5"));
        QVERIFY(spectra->isDemoMode());
        button("Form1", "Command10")->click();
        QVERIFY(spectra->isVisible());
        QVERIFY(!window("Form1")->isVisible());
        QCOMPARE(spectra->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("Лабораторная работа №7"));
        QVERIFY(spectra->isLabMode());
    }

    void instructionTwiceAndHelpAfter_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("button") << "Command12";
        QTest::newRow("label beside it") << "Label10";
    }
    void instructionTwiceAndHelpAfter()
    {
        QFETCH(QString, opener);
        openResearch();
        QWidget *control = research->findChild<QWidget *>(opener);
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window("Form2")->isVisible());
        QPlainTextEdit *text = instructionText();
        const QString expected = InstructionWindow::labInstruction().join(QString());
        QCOMPARE(text->toPlainText(), expected);
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("1. Откройте папку Вашего класса")));
        QVERIFY(text->toPlainText().endsWith(QStringLiteral("            8. Желаю удачи!")));
        QCOMPARE(text->font().pixelSize(), uiFont(14).pixelSize());
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(text->toPlainText(), expected);
        // The help keeps the size the instruction set.
        button("Form1", "Command7")->click();
        QCOMPARE(text->toPlainText(), kHelpText);
        QCOMPARE(text->font().pixelSize(), uiFont(14).pixelSize());
    }

    void helpKeepsDesignSize()
    {
        openResearch();
        button("Form1", "Command7")->click();
        QVERIFY(window("Form2")->isVisible());
        QCOMPARE(instructionText()->toPlainText(), kHelpText);
        QCOMPARE(instructionText()->font().pixelSize(), uiFont(18).pixelSize());
    }

    // The instruction builds its text on its own: the measurement's colour name and the drawing
    // loops' state stay as they were.
    void instructionLeavesTheMeasurementAlone()
    {
        openResearch();
        measure();
        const QString measurementText = research->state().textBuffer;
        QCOMPARE(research->state().colourName, QStringLiteral(" жёлтый"));
        button("Form1", "Command12")->click();
        QCOMPARE(research->state().colourName, QStringLiteral(" жёлтый"));
        QCOMPARE(research->state().textBuffer, measurementText);
    }

    // Pressed during a wait of the measurement construction, the instruction leaves the step's
    // erasing as it was: the picture after the next steps is the one without the press.
    void instructionInsideTheConstructionLeavesItsErasingAlone()
    {
        auto pictureAfterSteps = [this](bool pressInstruction) {
            openResearch();
            QImage picture;
            QPointer<ResearchWindow> w(research);
            const int start = platform->waitCount;
            platform->onWait = [&, w, start](int) {
                const int n = platform->waitCount - start;
                if (n == 1)
                    QMetaObject::invokeMethod(qApp, [w] { if (w) emit w->findChild<DrawingSurface *>(QStringLiteral("Picture3"))->mouseDown(Qt::LeftButton, {}, 510, 600); }, Qt::QueuedConnection);
                if (n == 2 && pressInstruction)
                    QMetaObject::invokeMethod(qApp, [] { button("Form1", "Command12")->click(); }, Qt::QueuedConnection);
                if (n == 4)
                    picture = w->findChild<DrawingSurface *>(QStringLiteral("Picture1"))->image().copy();
                if (n >= 4)
                    QMetaObject::invokeMethod(qApp, [w] { if (w) w->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); },
                                              Qt::QueuedConnection);
            };
            button("Form1", "Command4")->click();
            [&] { QTRY_COMPARE(research->runningLoops(), 0); }();
            platform->onWait = nullptr;
            return picture;
        };
        const QImage plain = pictureAfterSteps(false);
        platform = &freshProgram();
        const QImage withInstruction = pictureAfterSteps(true);
        QVERIFY(!plain.isNull());
        QVERIFY(plain == withInstruction);
    }
};

QTEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
