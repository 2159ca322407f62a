// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The instruction, description and about windows: their texts and their closing on a click.

#include "testsupport.h"

#include "kit/controls.h"
#include "shell/infowindows.h"

#include <QLabel>
#include <QWindow>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace lucheved;
using namespace lucheved::test;

class TstInfoWindows : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts from whatever state
    // freshProgram() sets up.
    void init() { freshProgram(); }
    // Runs once after the last test. It clears the window registry that every test reached through
    // window() and show().
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // Clicking the button twice must leave the same text. That shows the instruction is built anew
    // on each click rather than added to the text already there.
    void instructionIsRebuiltNotAppended()
    {
        QWidget *form2 = window(QStringLiteral("Form2"));
        FIND_CONTROL(text, QPlainTextEdit, form2, "Text1");
        FIND_CONTROL(button, QPushButton, form2, "Command1");
        // Before any click, the box holds only its own name and a newline.
        QCOMPARE(text->toPlainText(), QStringLiteral("Text1\n"));
        QCOMPARE(button->text(), QStringLiteral("Инструкция для выполнения лабораторных работ"));
        button->click();
        const QString once = text->toPlainText();
        // The numbered items are joined by runs of spaces, not newlines. For example, 49 spaces
        // come between item 1 and item 2, and 12 come before item 8.
        QVERIFY(once.startsWith(QStringLiteral("1. Откройте папку Вашего класса, откройте папку Лабораторные работы.")
                                + QString(49, QLatin1Char(' ')) + QStringLiteral("2. Выберите папку")));
        QVERIFY(once.endsWith(QString(12, QLatin1Char(' ')) + QStringLiteral("8. Желаю удачи!")));
        QVERIFY(once.contains(QString(56, QLatin1Char(' ')) + QStringLiteral("7. В некоторых работах можно сохранить снимок окна клавишами Ctrl+S (или F12).")));
        // 14 pt at 96 dpi is 14 × 96 / 72 ≈ 18.67 px, which rounds to 19.
        QCOMPARE(text->font().pixelSize(), 19); // 14 pt
        button->click();
        QCOMPARE(text->toPlainText(), once);
        auto *instruction = qobject_cast<InstructionWindow *>(form2);
        // The window keeps its 23 strings in texts. Index 7 is item 8, stored with its 12 leading
        // spaces.
        QCOMPARE(instruction->texts.size(), 23);
        QCOMPARE(instruction->texts.at(7), QString(12, QLatin1Char(' ')) + QStringLiteral("8. Желаю удачи!"));
    }

    void closingLabelsAndLayout()
    {
        // Form2 and Form7 are checked against the same geometry, so both closing windows share one
        // layout.
        for (const char *name : {"Form2", "Form7"}) {
            QWidget *w = window(QString::fromLatin1(name));
            FIND_CONTROL(label, QLabel, w, "Label1");
            QCOMPARE(label->text(), QStringLiteral("Для закрытия окна кликните мышкой в любом месте формы"));
            QCOMPARE(label->geometry(), QRect(8, 392, 521, 33));
            FIND_CONTROL(text, QPlainTextEdit, w, "Text1");
            QCOMPARE(text->geometry(), QRect(8, 8, 529, 369));
            QVERIFY(text->lineWrapMode() == QPlainTextEdit::WidgetWidth);
            FIND_CONTROL(mark, ClickableImage, w, "Image1");
            // Image1 starts at y = 480, below the text box (8 + 369 = 377) and the label (392 + 33
            // = 425).
            QCOMPARE(mark->geometry(), QRect(8, 480, 100, 26));
        }
    }

    void aboutWindowShowsItsContents()
    {
        QWidget *about = window(QStringLiteral("Form11"));
        FIND_CONTROL(title, QLabel, about, "Label3");
        FIND_CONTROL(contact, QLabel, about, "Label2");
        FIND_CONTROL(image, ClickableImage, about, "Image1");
        QCOMPARE(title->text(), QStringLiteral("Автор"));
        QVERIFY(!contact->text().isEmpty());
        QCOMPARE(image->geometry(), QRect(16, 16, 115, 140));
        QWidget *picture = about->findChild<QWidget *>(QStringLiteral("Picture1"));
        QCOMPARE(picture->geometry(), QRect(176, 40, 161, 161));
        // No real person is named and no placeholder address: the program's name, version, licence.
        QCOMPARE(contact->text(), QStringLiteral("Лучевед, версия %1\nЛицензия GNU GPL 3+").arg(programVersion()));
    }

    // The about window's captions take no input: no focus (so no dotted frame round them), and
    // a real click on one falls through to the window, which closes.
    void aboutLabelsTakeNoFocusAndAClickCloses_data()
    {
        // Each row names one caption's object name, and the test below runs once per row.
        QTest::addColumn<QString>("label");
        QTest::newRow("title") << QStringLiteral("Label3");
        QTest::newRow("version") << QStringLiteral("Label2");
    }
    void aboutLabelsTakeNoFocusAndAClickCloses()
    {
        QFETCH(QString, label);
        // The window is shown first so it has a live window handle that can receive the click.
        WindowRegistry::get().show(QStringLiteral("Form11"));
        QWidget *about = window(QStringLiteral("Form11"));
        auto *l = about->findChild<QLabel *>(label);
        QVERIFY(l);
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);
        // Walks the whole focus chain from the window back to itself. The caption may appear in
        // it, but never with Tab focus.
        for (QWidget *w = about->nextInFocusChain(); w != about; w = w->nextInFocusChain())
            QVERIFY2(w != l || !(w->focusPolicy() & Qt::TabFocus), "a caption in the Tab order");
        // Through the window, as the system delivers a click: to whatever stands at that point.
        QVERIFY(about->windowHandle());
        // The click goes to the QWindow at the caption's centre, mapped into window coordinates.
        // This way it reaches whatever widget is at that point, as a system click would, instead
        // of being sent straight to the label.
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, l->mapTo(about, l->rect().center()));
        // QTRY_VERIFY keeps polling until the window is hidden, in case the close is handled later
        // in the event loop.
        QTRY_VERIFY(!about->isVisible());
    }

    void clickInsideTheTextBoxCloses()
    {
        WindowRegistry::get().show(QStringLiteral("Form7"));
        auto *text = window(QStringLiteral("Form7"))->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        // The click goes to the text box's viewport, the widget that receives mouse input inside a
        // QPlainTextEdit.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!window(QStringLiteral("Form7"))->isVisible());
    }
};

QTEST_MAIN(TstInfoWindows)
#include "tst_infowindows.moc"
