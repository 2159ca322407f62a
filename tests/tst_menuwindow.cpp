// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu window: its layout rule, the slides, the spectrum colour read-out, the film-and-slides
// help with the file dialog, and the description it hands to the description window.

#include "testsupport.h"

#include "shell/menuwindow.h"
#include "assets/pictures.h"
#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"
#include "kit/controls.h"
#include "model/numberformat.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace lucheved;
using namespace lucheved::test;

namespace {
// Eighteen spaces that sit between the colour code and "длина волны" in Label3's read-out; the
// expected texts are built as leadingBlankForm(colour) + kGap + …, so this must equal the gap the
// window writes.
const QString kGap = QString(18, QLatin1Char(' '));
}

// Each test slot runs on a program started afresh by init, so a slot sees only its own changes to
// the menu and to the scripted platform.
class TstMenuWindow : public QObject
{
    Q_OBJECT
    MenuWindow *menu = nullptr;
    // The scripted platform of the current program: tests put dialog answers into fileAnswers and
    // read back which files were opened through openedFiles.
    ScriptedPlatform *platform = nullptr;

private slots:
    // Qt Test calls this before every test function. It also serves as a mid-test restart in
    // readOutFirstPressOnLongScaleThenShort, which then looks its controls up again on the menu
    // that init leaves behind.
    void init()
    {
        platform = &freshProgram();
        startApplication();
        menu = qobject_cast<MenuWindow *>(window(QStringLiteral("Form3")));
        QVERIFY(menu);
    }
    // Runs once after the last slot, so the window registry is reset a single time for the whole
    // test program.
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // The state straight after start: the spectrum picture is shown with its first scale, and the
    // read-out is empty.
    void loadingState()
    {
        FIND_CONTROL(label1, QLabel, menu, "Label1");
        FIND_CONTROL(label3, QLabel, menu, "Label3");
        FIND_CONTROL(picture, DrawingSurface, menu, "Picture1");
        QCOMPARE(label1->font().pixelSize(), 16); // 12 pt at 96 dpi
        QCOMPARE(label1->text(), QStringLiteral("Лучевед. На этом месте появится 'Справка' при нажатии кнопки 'Фильм и слайды'"));
        QCOMPARE(label3->text(), QString());
        QCOMPARE(label3->height(), 52);
        QVERIFY(picture->isVisible());
        // The thirteen slides Image1 … Image13 all start hidden, so only the spectrum in Picture1
        // is on view.
        for (int k = 1; k <= 13; ++k)
            QVERIFY(!menu->findChild<QWidget *>(QStringLiteral("Image%1").arg(k))->isVisible());
        // The first horizontal scale runs 380 … 780. The read-out test depends on this, because a
        // first press reads on this scale and later presses read on 380 … 760.
        QCOMPARE(picture->scale().left(), 380.0);
        QCOMPARE(picture->scale().right(), 780.0);
        QCOMPARE(picture->scale().bottom(), 5730.0);
        // The picture starts 56 pixels past the window's left edge and keeps that position at any
        // window size, as the layout test checks.
        QCOMPARE(picture->geometry(), QRect(-56, 0, 577, 382));
    }

    // One row per button: its object name, caption, size and face colour. A face of -1 means the
    // row skips the colour check.
    void captionsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("face");
        QTest::newRow("Выход") << "Command1" << "Выход" << QSize(121, 41) << int(colours::Red);
        QTest::newRow("Исследование") << "Command2" << "Исследование" << QSize(145, 41) << int(colours::LightCyan);
        QTest::newRow("Справка") << "Command6" << "Справка" << QSize(177, 33) << int(colours::White);
        QTest::newRow("Фильм и слайды") << "Command3" << "Фильм и слайды" << QSize(177, 33) << -1;
        QTest::newRow("волновая") << "Command4" << "Задачи волновая оптика" << QSize(153, 33) << -1;
        QTest::newRow("Примеры спектров") << "Command5" << "Примеры спектров" << QSize(113, 41) << -1;
        QTest::newRow("Тесты") << "Command7" << "Тесты - спектры" << QSize(97, 33) << -1;
        QTest::newRow("Радуга") << "Command8" << "Радуга" << QSize(129, 33) << -1;
        QTest::newRow("квантовая") << "Command9" << "Задачи квантовая физика" << QSize(153, 41) << -1;
        QTest::newRow("преломление") << "Command10" << "Задачи преломление света" << QSize(113, 49) << -1;
    }
    void captionsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(int, face);
        auto *button = menu->findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->size(), size);
        if (face >= 0)
            QCOMPARE(fromQColor(button->palette().color(QPalette::Button)), ColorRef(face));
    }

    // The window size the form was designed for, together with one larger and one smaller size.
    void layoutKeepsDistancesFromTheEdges_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("design") << QSize(989, 567);
        QTest::newRow("larger") << QSize(1200, 700);
        QTest::newRow("smaller") << QSize(800, 500);
    }
    // Every listed control keeps a fixed distance from the right and bottom edges, so its position
    // is (w - a, h - b). At the design size 989×567, Command1 sits at (989-147, 567-53) = (842,
    // 514).
    void layoutKeepsDistancesFromTheEdges()
    {
        QFETCH(QSize, client);
        menu->resize(client);
        // Lets the resize be handled before any position is read, so the layout has run on the new
        // size.
        QCoreApplication::processEvents();
        const int w = menu->width(), h = menu->height();
        const struct { const char *name; int a, b; } rule[] = {
            {"Command1", 147, 53},  {"Command2", 173, 107}, {"Command3", 220, 523}, {"Command6", 220, 560},
            {"Command4", 173, 153}, {"Command9", 173, 213}, {"Command7", 293, 153}, {"Command10", 293, 213},
            {"Command5", 293, 107}, {"Label1", 307, 480},   {"Label2", 967, 113},   {"Label3", 867, 113},
            {"Label4", 480, 53},    {"Command8", 680, 53},  {"HScroll1", 320, 53},
        };
        for (const auto &r : rule) {
            QWidget *c = menu->findChild<QWidget *>(QString::fromLatin1(r.name));
            QVERIFY(c);
            QCOMPARE(c->pos(), QPoint(w - r.a, h - r.b));
        }
        // Image14 stays at the left edge, 27 pixels above the bottom. Picture1 keeps (-56, 0)
        // whatever the size.
        QCOMPARE(menu->findChild<QWidget *>(QStringLiteral("Image14"))->pos(), QPoint(0, h - 27));
        QCOMPARE(menu->findChild<QWidget *>(QStringLiteral("Picture1"))->pos(), QPoint(-56, 0));
    }

    void slidesShowExactlyOnePicture()
    {
        FIND_CONTROL(scroll, QScrollBar, menu, "HScroll1");
        QCOMPARE(scroll->minimum(), 0);
        // Value 0 shows the spectrum in Picture1, and values 1 … 13 each show the slide with that
        // number.
        QCOMPARE(scroll->maximum(), 13);
        // Sizes are indexed by slide number. Index 0 is an empty size that is never compared,
        // because the loop starts at 1.
        const QSize sizes[14] = {{}, {656, 492}, {664, 414}, {468, 448}, {631, 474}, {623, 448}, {692, 519},
                                 {611, 488}, {589, 466}, {656, 492}, {665, 498}, {648, 486}, {615, 448}, {640, 480}};
        // The values jump around and include both ends, 0 and 13. Going back to 0 and then to 12
        // checks that the slide shown before is hidden again.
        for (int value : {3, 13, 1, 7, 0, 12}) {
            scroll->setValue(value);
            QCOMPARE(int(menu->slideNumber), value);
            QCOMPARE(menu->findChild<QWidget *>(QStringLiteral("Picture1"))->isVisible(), value == 0);
            for (int k = 1; k <= 13; ++k) {
                QWidget *slide = menu->findChild<QWidget *>(QStringLiteral("Image%1").arg(k));
                QCOMPARE(slide->isVisible(), k == value);
                QCOMPARE(slide->size(), sizes[k]);
            }
        }
    }

    // "Код цвета" under the slides: each slide leaves the caption whole or covers it whole, never
    // cuts its letters (the slide's white over their top half).
    void slidesLeaveTheColourCaptionWholeOrCoverIt_data()
    {
        // One row for each slide, 1 through 13.
        QTest::addColumn<int>("slide");
        for (int k = 1; k <= 13; ++k)
            QTest::addRow("slide %d", k) << k;
    }
    void slidesLeaveTheColourCaptionWholeOrCoverIt()
    {
        QFETCH(int, slide);
        FIND_CONTROL(scroll, QScrollBar, menu, "HScroll1");
        FIND_CONTROL(caption, QLabel, menu, "Label2");
        QCOMPARE(caption->text(), QStringLiteral("Код цвета"));
        // With slide 0 on view the caption is uncovered, so this grab gives the letters as they
        // should look.
        scroll->setValue(0);
        const QImage alone = caption->grab().toImage();
        scroll->setValue(slide);
        const QImage window = menu->grab().toImage();
        // Grabs are in device pixels, so the caption's widget position is scaled by the ratio to
        // find it inside the window grab.
        const qreal r = window.devicePixelRatio();
        const QPoint origin = (QPointF(caption->pos()) * r).toPoint();
        int visible = 0, covered = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                // Pixels with a grey value above 100 count as background. Only the dark ink of the
                // letters is compared.
                if (qGray(alone.pixel(x, y)) > 100)
                    continue;   // not the letters' ink
                (window.pixel(origin + QPoint(x, y)) == alone.pixel(x, y) ? visible : covered) += 1;
            }
        // Keeps the test from passing trivially when too little ink is found, where both counts
        // would be near zero.
        QVERIFY(visible + covered > 50);
        // A mix of shown and covered ink means the slide cuts through the letters.
        QVERIFY2(visible == 0 || covered == 0, qPrintable(QStringLiteral("%1 pixels of the letters shown, %2 covered").arg(visible).arg(covered)));
    }

    // Slide 3, drawn small, fills the slides' box at its proportions, centred, and is painted at
    // that size (not the small picture in a corner, nor an enlarged copy of it).
    void slideThreeFillsItsBox()
    {
        FIND_CONTROL(scroll, QScrollBar, menu, "HScroll1");
        scroll->setValue(3);
        auto *slide = qobject_cast<ClickableImage *>(menu->findChild<QWidget *>(QStringLiteral("Image3")));
        QVERIFY(slide && slide->isVisible());
        // The slides' box, 672×448. Slide 3 must lie inside it.
        const QRect box(0, 0, 672, 448);
        const QRect at = slide->geometry();
        QVERIFY2(box.contains(at), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
        // Its full height (the box is the wider), centred across, its proportions kept.
        QCOMPARE(at.height(), box.height());
        // The left and right margins may differ by one pixel at most, since an odd leftover width
        // cannot be split evenly.
        QVERIFY(std::abs((at.left() - box.left()) - (box.right() - at.right())) <= 1);
        // 252:241 are the small picture's proportions. At the box height of 448 the width is
        // 448·252/241 ≈ 468.4, which matches the 468×448 in the slide sizes.
        QVERIFY(std::abs(at.width() * 241.0 / at.height() - 252.0) < 1.0);
        // The picture shown is painted at the widget's size on the screen's grid.
        const qreal r = slide->devicePixelRatioF();
        // The painted image may appear only after events have run, so QTRY keeps checking until it
        // is there or the wait times out.
        QTRY_VERIFY(!slide->image().isNull());
        // The image matches the widget in device pixels to within one pixel. At ratio 2, a 468×448
        // slide holds a 936×896 image.
        QVERIFY(std::abs(slide->image().width() - at.width() * r) <= 1.0 && std::abs(slide->image().height() - at.height() * r) <= 1.0);
        QCOMPARE(slide->image().devicePixelRatio(), r);
        // The legend's line for the eye, green, lies in the lower part where the small picture
        // showed nothing: row 212 of 241, scaled.
        const QImage shown = menu->grab().toImage();
        // Column 20 and row 212 of the 252×241 picture, scaled to the widget. At 468×448 this is
        // (37, 394) from the slide's top left.
        const QPoint legend = at.topLeft() + QPoint(int(20 * at.width() / 252.0), int(212 * at.height() / 241.0));
        // The point is scaled by the grab's ratio, because the grab holds device pixels.
        const QColor c = shown.pixelColor(QPointF(legend * shown.devicePixelRatio()).toPoint());
        QVERIFY2(c.green() > 80 && c.red() < 80 && c.blue() < 80, qPrintable(c.name()));
    }

    void readOutFirstPressOnLongScaleThenShort()
    {
        FIND_CONTROL(picture, DrawingSurface, menu, "Picture1");
        FIND_CONTROL(label3, QLabel, menu, "Label3");
        // Widget point (300, 100) is interior column 298, row 98; a press reads the pixel's centre.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(300, 100));
        // The first scale puts 400 nm over 573 interior columns. Column 298, read at its centre
        // 298.5, gives 380 + 298.5·400/573 ≈ 588.38, shown as 588 nm.
        const double firstX = 380 + 298.5 * 400.0 / 573;
        // The colour is read through the new 380 … 760 scale.
        const int column = int((firstX - 380) * 573 / 380);
        // At 200 % (tst_menuwindow_200) the spectrum is painted afresh at the screen's pixels,
        // and the press reads the device pixel as shown: the first of that pixel's four.
        const qreal r = picture->devicePixelRatioF();
        // At ratio 1 the pixel is read from the plain spectrum image. At other ratios it is read
        // from the spectrum made for that ratio, at the scaled device pixel.
        const ColorRef colour = r == 1.0 ? fromQRgb(assets::menuSpectrum().pixel(column, 98))
                                         : fromQRgb(assets::menuSpectrum(r).pixel(int(column * r), int(98 * r)));
        // The picked colour is kept as a double, so the comparison converts the colour code to
        // double.
        QCOMPARE(menu->pickedColor, double(colour));
        QCOMPARE(label3->text(), leadingBlankForm(colour) + kGap + QStringLiteral("длина волны  588 нм"));
        QCOMPARE(backgroundColourOf(label3), colour);
        QCOMPARE(textColourOf(label3), colours::Black); // 560 < 588 < 630
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(300, 100));

        // The same point again reads on 380 … 760.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(300, 100));
        QVERIFY(label3->text().endsWith(QStringLiteral("длина волны  577 нм")));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(300, 100));

        // Near the right edge: close to 780 the first time only.
        init();
        picture = menu->findChild<DrawingSurface *>(QStringLiteral("Picture1"));
        label3 = menu->findChild<QLabel *>(QStringLiteral("Label3"));
        // Interior column 572, read at 572.5, gives 380 + 572.5·400/573 ≈ 779.65 → 779 the first
        // time. The second press gives 380 + 572.5·380/573 ≈ 759.67 → 759.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(574, 50));
        QVERIFY2(label3->text().endsWith(QStringLiteral(" 779 нм")), qPrintable(label3->text()));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(574, 50));
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(574, 50));
        QVERIFY2(label3->text().endsWith(QStringLiteral(" 759 нм")), qPrintable(label3->text()));
    }

    void scaleIsDrawnAndBlackReadsWhite()
    {
        FIND_CONTROL(picture, DrawingSurface, menu, "Picture1");
        FIND_CONTROL(label3, QLabel, menu, "Label3");
        // After a left press the scale is on the picture; pixelAt takes scale coordinates, not
        // widget pixels.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 300));
        // The scale line across the middle (y 2865) and a long tick under 500 nm.
        QCOMPARE(picture->pixelAt(450, 2865), colours::Black);
        QCOMPARE(picture->pixelAt(700, 2865), colours::Black);
        QCOMPARE(picture->pixelAt(500, 2955), colours::Black);
        // The tick is one scale unit wide: black at 500 and not at 501.
        QCOMPARE(picture->pixelAt(501, 2955) == colours::Black, false);
        // Something of the number 500 is printed below its tick.
        int dark = 0;
        // A grid of half units across 490 … 520 and 10-unit steps down 2970 … 3100. More than five
        // black samples means digits were printed there.
        for (double x = 490; x < 520; x += 0.5)
            for (double y = 2970; y < 3100; y += 10)
                dark += picture->pixelAt(x, y) == colours::Black;
        QVERIFY(dark > 5);

        // A press on the black line itself: black reads as white, white text outside 560 … 630.
        const int row = picture->scale().toPixel(450, 2865).y() + 2;
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, row));
        // 16777215 is 2²⁴ − 1, the code of white, so a press on black is reported as white.
        QVERIFY2(label3->text().startsWith(QStringLiteral(" 16777215") + kGap), qPrintable(label3->text()));
        QCOMPARE(backgroundColourOf(label3), colours::White);
        QCOMPARE(textColourOf(label3), colours::White);

        // A right press clears the marks and leaves the read-out.
        const QString before = label3->text();
        // A right press clears the scale and marks, but Label3 keeps its last read-out.
        QTest::mousePress(picture, Qt::RightButton, {}, QPoint(100, row));
        QVERIFY(picture->pixelAt(450, 2865) != colours::Black);
        QVERIFY(picture->pixelAt(700, 2865) != colours::Black);
        QCOMPARE(label3->text(), before);
    }

    // The text is black only strictly between 560 and 630. Exactly 560 and exactly 630 give white
    // text.
    void textColourLimits_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("text");
        QTest::newRow("560 is white") << 560.0 << int(colours::White);
        QTest::newRow("560.5 is black") << 560.5 << int(colours::Black);
        QTest::newRow("629.9 is black") << 629.9 << int(colours::Black);
        QTest::newRow("630 is white") << 630.0 << int(colours::White);
    }
    void textColourLimits()
    {
        QFETCH(double, x);
        QFETCH(int, text);
        // Calls the handler directly with scale coordinates, which tests the limits without going
        // through pixel positions.
        menu->picture1MouseDown(Qt::LeftButton, x, 1000);
        QCOMPARE(textColourOf(menu->findChild<QLabel *>(QStringLiteral("Label3"))), ColorRef(text));
        // The wavelength is x floored, so 629.9 reads 629 and 560.5 reads 560.
        QVERIFY(menu->findChild<QLabel *>(QStringLiteral("Label3"))->text().endsWith(
            leadingBlankForm(std::floor(x)) + QStringLiteral(" нм")));
    }

    void redPixelExample()
    {
        // A press at 650.7 on a pure red pixel.
        auto *picture = menu->findChild<DrawingSurface *>(QStringLiteral("Picture1"));
        // Sets the 380 … 760 scale explicitly, so the press below reads its wavelength on that
        // scale.
        picture->setScale(380, 0, 760, 5730);
        picture->setPosition(640, 900);
        picture->line(0, 0, 20, 200, true, colours::Red, true);
        // The red drawn above covers the pressed point. The read-out shows red's code 255, and the
        // wavelength 650.7 floored to 650.
        menu->picture1MouseDown(Qt::LeftButton, 650.7, 1000);
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
                 QStringLiteral(" 255") + kGap + QStringLiteral("длина волны  650 нм"));
    }

    void filmAndSlidesOpensTheChosenFile()
    {
        // One scripted answer for the file dialog, used up by the first click.
        platform->fileAnswers = {QStringLiteral("/home/pupil/Фильмы/спектр.avi")};
        // Clicking "Фильм и слайды" replaces Label1's help text and then asks for a file through
        // the platform's dialog.
        menu->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Выберите в диалоговом окне фильм или слайд и нажмите 'Открыть'... "
                                " Затем исследуйте явления интерференции и дифракции, нажав кнопку 'Исследование'"
                                " Кликнув по спектру 1 раз, увидите код цвета."
                                "С помощью скроллбара можно посмотреть разные слайды."));
        QCOMPARE(platform->openedFiles, QStringList{QStringLiteral("/home/pupil/Фильмы/спектр.avi")});
        // Cancel does nothing.
        menu->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        // The second click finds no answer left and acts as Cancel, so nothing new is opened.
        QCOMPARE(platform->openedFiles.size(), 1);
    }

    void descriptionIsTheSameEachTime()
    {
        auto *button = menu->findChild<QPushButton *>(QStringLiteral("Command6"));
        // "Справка" shows the description window Form7 and fills its text box.
        button->click();
        auto *text = window(QStringLiteral("Form7"))->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(text);
        const QString expected = QStringLiteral(
            "Программа предназначена для изучения тем 9 - 11 класса 'Геометрическая оптика. Волновая оптика. "
            "Излучение и спектры', а также для выполнения лабораторных работ 'Измерение показателя преломления "
            "стекла', 'Измерение длины световой волны', 'Наблюдение сплошного и линейчатого спектров'.");
        QCOMPARE(text->toPlainText(), expected);
        QCOMPARE(text->font().pixelSize(), 24); // 18 pt, unchanged
        // The window is hidden and "Справка" is pressed again to check that the text is set
        // afresh, not appended to.
        window(QStringLiteral("Form7"))->hide();
        button->click();
        QCOMPARE(text->toPlainText(), expected);
        // Showing the description leaves the menu itself on screen.
        QVERIFY(menu->isVisible());
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot in
// order.
QTEST_MAIN(TstMenuWindow)
#include "tst_menuwindow.moc"
