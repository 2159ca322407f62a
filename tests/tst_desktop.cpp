// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a desktop application: its version, Qt's own texts in Russian, the read-only file
// dialog, flat button faces, labels clear of their boxes, the instruction's points on lines of their
// own, and the slides painted only when shown.

#include "testsupport.h"

#include "shell/application.h"
#include "kit/controls.h"
#include "kit/facestyle.h"
#include "shell/infowindows.h"
#include "services/platform.h"
#include "assets/pictures.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

// Runs check on the modal dialog that opens, once it is up, then rejects it.
void whenModalOpens(std::function<void(QDialog *)> check)
{
    // The timer is parented to qApp rather than to the test, and it polls every 10 ms from the
    // event loop. The calls that open the dialog (prompt, chooseFile) block until it closes, so
    // the check can only run from inside the loop that the modal dialog spins.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The active modal widget may not be a QDialog or may not be shown yet; polling goes on
        // until a visible dialog appears, so the check sees it with its buttons in place.
        if (!dialog || !dialog->isVisible())
            return;
        // The timer is stopped before check runs, so check runs once per armed timer; deleteLater
        // is used because the timer is still inside its own timeout signal.
        poll->stop();
        poll->deleteLater();
        check(dialog);
        // Rejecting makes the blocking call return as on Cancel, which is why the callers expect
        // an empty QString.
        dialog->reject();
    });
    poll->start(10);
}

// The texts are sorted so the comparison does not depend on the order the style lays buttons out.
// Latin "OK" sorts before Cyrillic "Отмена", and "Открыть" before "Отмена" (к before м), matching
// the expected lists.
QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons())
            texts << button->text().remove(QLatin1Char('&'));
    }
    texts.sort();
    return texts;
}

// The window laid out at its design size as when it is shown, without showing it.
void layOut(QWidget *w)
{
    // The old and new sizes are the same: only the resize handling runs and places the children,
    // and the window is never shown.
    QResizeEvent resize(w->size(), w->size());
    QCoreApplication::sendEvent(w, &resize);
}

} // namespace

class TstDesktop : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from freshProgram(); the window registry is reset once, after the last
    // test.
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void versionOfTheBuildReachesTheProgram()
    {
        describeProgram();
        // The version must be two or three dot-separated numbers, such as "0.1" or "0.1.0"; a
        // suffix like "0.1.0-rc" fails the match.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)?$")).match(programVersion()).hasMatch());
        QCOMPARE(QCoreApplication::applicationVersion(), programVersion());
        // The settings file stays where the README says.
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Lucheved"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lucheved"));
    }

    void qtButtonsSpeakRussian()
    {
        if (!loadQtTranslations())
            QSKIP("Qt's Russian translations (qtbase_ru.qm, package qt6-translations-l10n) are not installed");
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Qt's Russian "OK" is written in Latin letters, as on Russian desktops.
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));

        // The password prompt of the problem sets, through the real platform service.
        QStringList seen;
        QString title;
        whenModalOpens([&](QDialog *dialog) {
            seen = buttonTexts(dialog);
            title = dialog->windowTitle();
        });
        SystemPlatform platform;
        // title and seen are filled by the check just before the dialog is rejected, so they are
        // already set when compared below.
        QCOMPARE(platform.prompt(nullptr, QStringLiteral("Введите пароль"), QStringLiteral("№ дня недели?")), QString());
        QCOMPARE(title, QStringLiteral("Введите пароль"));
        QCOMPARE(seen, (QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")}));
    }

    void fileDialogCanOnlyChoose()
    {
        const bool russian = loadQtTranslations();
        // newFolderEnabled starts true, so the test also fails if no tool button named
        // "newFolderButton" is found.
        bool found = false, readOnly = false, qtOwn = false, newFolderEnabled = true;
        QStringList buttons;
        whenModalOpens([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            found = files != nullptr;
            if (!files)
                return;
            readOnly = files->testOption(QFileDialog::ReadOnly);
            qtOwn = files->testOption(QFileDialog::DontUseNativeDialog);
            if (auto *newFolder = files->findChild<QToolButton *>(QStringLiteral("newFolderButton")))
                newFolderEnabled = newFolder->isEnabled();
            buttons = buttonTexts(files);
        });
        SystemPlatform platform;
        QCOMPARE(platform.chooseFile(nullptr), QString()); // Cancel chooses nothing
        QVERIFY(found);
        QVERIFY(readOnly);
        QVERIFY(qtOwn);
        QVERIFY(!newFolderEnabled);
        // Button texts are compared only when the Russian translations loaded; the other checks
        // hold in any language.
        if (russian)
            QCOMPARE(buttons, (QStringList{QStringLiteral("Открыть"), QStringLiteral("Отмена")}));
    }

    void ownFaceIsFlat_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        QTest::newRow("Выход") << "Command1" << QColor(255, 0, 0);
        QTest::newRow("Исследование") << "Command2" << QColor(192, 255, 255);
    }

    void ownFaceIsFlat()
    {
        QFETCH(QString, button);
        QFETCH(QColor, face);
        auto *b = window(QStringLiteral("Form3"))->findChild<QPushButton *>(button);
        QVERIFY(b);
        QVERIFY(FaceStyle::hasOwnFace(b));
        // Away from the caption: near the left edge at mid-height, and near the top in the middle.
        const QPoint probes[] = {QPoint(8, b->height() / 2), QPoint(b->width() / 2, 6), QPoint(b->width() - 9, b->height() - 7)};
        const QImage up = b->grab().toImage();
        for (const QPoint &p : probes)
            QCOMPARE(up.pixelColor(p).rgb(), face.rgb());
        // setDown changes only how the button is drawn, without emitting a click. It is reset
        // after the grab.
        b->setDown(true);
        const QImage down = b->grab().toImage();
        b->setDown(false);
        for (const QPoint &p : probes)
            QCOMPARE(down.pixelColor(p).rgb(), face.darker(120).rgb());
    }

    void buttonsWithoutOwnFaceKeepTheStyle()
    {
        auto *film = window(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command3"));
        QVERIFY(film);
        QVERIFY(!FaceStyle::hasOwnFace(film)); // "Фильм и слайды"
        QVERIFY(!FaceStyle::hasOwnFace(window(QStringLiteral("Form3"))->findChild<QLabel *>(QStringLiteral("Label1"))));
    }

    void labelsStayClearOfTheirBoxes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::newRow("Y мм") << "Label5"
                              << "Text2";
        QTest::newRow("X мм") << "Label7"
                              << "Text3";
    }

    void labelsStayClearOfTheirBoxes()
    {
        QFETCH(QString, label);
        QFETCH(QString, box);
        QWidget *research = window(QStringLiteral("Form1"));
        auto *l = research->findChild<QLabel *>(label);
        auto *t = research->findChild<QLineEdit *>(box);
        QVERIFY(l && t);
        // Pass 0 checks the geometry as built, then layOut runs and pass 1 checks it again. The
        // label must end at least two pixels before the box: with the box at x 100, a right edge
        // of 98 passes and 99 fails.
        for (int pass = 0; pass < 2; ++pass) {
            // As built from the table, then as laid out.
            QVERIFY2(l->geometry().right() < t->geometry().left() - 1,
                     qPrintable(QStringLiteral("%1 ends at %2, its box starts at %3").arg(l->text()).arg(l->geometry().right()).arg(t->x())));
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text() + QStringLiteral(" is cut off")));
            layOut(research);
        }
    }

    void instructionPointsStartTheirOwnLines()
    {
        QWidget *form2 = window(QStringLiteral("Form2"));
        auto *text = form2->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        // The plain text is read after clicking Command1, which the checks below expect to have
        // filled Text1 with the instruction.
        form2->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        const QString plain = text->toPlainText();
        text->viewport()->grab(); // lays the text out
        // Only the first block's layout is read, and offsets into the whole plain text are matched
        // against its line starts. This holds only while the instruction is a single block.
        const QTextBlock block = text->document()->firstBlock();
        QTextLayout *layout = block.layout();
        QVERIFY(layout && layout->lineCount() > 0);
        QList<int> lineStarts;
        for (int i = 0; i < layout->lineCount(); ++i)
            lineStarts << layout->lineAt(i).textStart();
        for (int point = 1; point <= 8; ++point) {
            // indexOf takes the first "1. " and so on, so any earlier occurrence of the same
            // digits and dot would be tested instead of the point.
            const int at = int(plain.indexOf(QStringLiteral("%1. ").arg(point)));
            QVERIFY(at >= 0);
            QVERIFY2(lineStarts.contains(at), qPrintable(QStringLiteral("point %1 does not start a line").arg(point)));
        }
        // Long points still wrap inside the box, and no line is wider than it.
        QVERIFY(layout->lineCount() > 8);
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= text->viewport()->width());
        // The text itself is as written.
        QCOMPARE(plain, instructionText());
    }

    void slidesArePaintedWhenFirstShown()
    {
        QWidget *menu = window(QStringLiteral("Form3"));
        auto slideImage = [menu](int k) { return menu->findChild<ClickableImage *>(QStringLiteral("Image%1").arg(k)); };
        for (int k = 1; k <= 13; ++k) {
            // No slide has an image before Form3 is shown; the size is still set, so the layout
            // does not wait for painting.
            QVERIFY(slideImage(k)->image().isNull());
            // Slide 3, drawn small, is shown enlarged to the slides' box (tst_menuwindow).
            QCOMPARE(slideImage(k)->size(), k == 3 ? QSize(468, 448) : assets::slideSize(k));
        }
        WindowRegistry::get().show(QStringLiteral("Form3"));
        // Only slide 5 is expected to be painted after the scroll bar moves to 5; the loop below
        // checks that the other twelve stay null.
        menu->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(5);
        QCOMPARE(slideImage(5)->image(), assets::slide(5));
        for (int k = 1; k <= 13; ++k) {
            if (k != 5)
                QVERIFY(slideImage(k)->image().isNull());
        }
        WindowRegistry::get().hide(QStringLiteral("Form3"));
    }

private:
    static QString instructionText();
};

// The lines are joined with no separator, so the comparison with toPlainText holds only if each
// line carries its own breaks.
QString TstDesktop::instructionText()
{
    QString joined;
    for (const QString &line : InstructionWindow::labInstruction())
        joined += line;
    return joined;
}

// QTEST_MAIN rather than the GUI-less variant, because these tests create, grab and show widgets.
QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
