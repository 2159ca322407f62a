// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a screen whose desktop already scales: a 1920 × 1080 projector with the desktop
// at 125 % (Xft.dpi 120, Windows display scaling at 125 %), started at fit as the program starts.
// The screen is the offscreen platform's, described to it as a real one: its pixels and the
// desktop's dots per inch. LUCHEVED_TEST_SCREEN ("1280x1024@120") gives another, for the runs of
// the ruler, the presses and what the class sees at 125 % and 225 % (tst_projector_125,
// tst_projector_225); LUCHEVED_TEST_SCREEN2 a second screen beside it (tst_projector_twoscreens).

#include "assets/pictures.h"
#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"
#include "model/viewscale.h"
#include "services/platform.h"
#include "services/programscale.h"
#include "shell/formwindow.h"
#include "shell/scalekeys.h"
#include "shell/windowregistry.h"
#include "spectra/spectrawindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <set>

using namespace lucheved;
using namespace lucheved::test;

namespace {

struct Screen
{
    QSize pixels;
    int dpi = 96;
};

Screen testScreen()
{
    const QString screenSize = qEnvironmentVariable("LUCHEVED_TEST_SCREEN", QStringLiteral("1920x1080@120"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)$")).match(screenSize);
    if (!m.hasMatch())
        qFatal("LUCHEVED_TEST_SCREEN: WIDTHxHEIGHT@DPI");
    return Screen{QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3).toInt()};
}

Screen secondTestScreen()
{
    const QString screenSize = qEnvironmentVariable("LUCHEVED_TEST_SCREEN2");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)$")).match(screenSize);
    if (!m.hasMatch())
        return Screen{QSize(), 0};
    return Screen{QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3).toInt()};
}

FormWindow *shownMenu()
{
    WindowRegistry::get().show(QStringLiteral("Form3"));
    auto *menu = qobject_cast<FormWindow *>(WindowRegistry::get().instance(QStringLiteral("Form3")));
    if (menu) {
        menu->activateWindow();
        QApplication::setActiveWindow(menu);
    }
    return menu;
}

QString noticeOf(QWidget *w)
{
    auto *notice = w->findChild<QLabel *>(QStringLiteral("journalNotice"));
    return notice && notice->isVisible() ? notice->toolTip() : QString();
}

QString keptSetting()
{
    return QSettings().value(QStringLiteral("view/scale")).toString();
}

// A real mouse is at a whole device pixel: a press there, given in the widget's coordinates.
void pressAtDevicePixel(QWidget *w, QPoint deviceInWindow)
{
    const qreal r = w->devicePixelRatioF();
    const QPointF inWindow = QPointF(deviceInWindow) / r;
    const QPointF local = inWindow - QPointF(w->mapTo(w->window(), QPoint(0, 0)));
    QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, w->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Runs check on the modal dialog once it is up, then closes it (Escape's answer).
void whenModalOpens(std::function<void(QDialog *)> check)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        check(dialog);
        dialog->reject();
    });
    poll->start(10);
}

} // namespace

class TstProjector : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        freshProgram();
        QSettings().remove(QStringLiteral("view/scale"));
    }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // The fit is a total: device pixels per design pixel, whatever the desktop scales, and every
    // window of the program is wholly on the screen.
    void theFitCountsTheDesktop()
    {
        const Screen screen = testScreen();
        const QMap<QString, int> expected{{QStringLiteral("1920x1080@120"), 175},
                                          {QStringLiteral("1280x1024@120"), 125},
                                          {QStringLiteral("2560x1440@192"), 225}};
        const QString name = QStringLiteral("%1x%2@%3").arg(screen.pixels.width()).arg(screen.pixels.height()).arg(screen.dpi);
        QVERIFY2(expected.contains(name), qPrintable(name));
        QCOMPARE(currentScalePercent(), expected.value(name));
        QCOMPARE(qRound(qApp->devicePixelRatio() * 100), expected.value(name));
        QCOMPARE(desktopFactor(), screen.dpi / 96.0);
        for (const QString &window : WindowRegistry::windowNames()) {
            QWidget *w = WindowRegistry::get().instance(window);
            QVERIFY(w);
            const QSize device = (QSizeF(w->size()) * w->devicePixelRatioF()).toSize();
            QVERIFY2(device.width() <= screen.pixels.width() && device.height() <= screen.pixels.height(),
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(window).arg(device.width()).arg(device.height())));
        }
    }

    // The keys step from the scale on screen (175 %, the largest that fits), never beyond it.
    void theKeysOfferOnlyStepsThatFit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("notice");
        const QString noMore = QStringLiteral("Больше нельзя: окна не поместятся на экране.");
        QTest::newRow("plus at the largest") << QString() << QList<int>{1} << QString() << noMore;
        QTest::newRow("plus at the largest, 300 stored") << "300" << QList<int>{1} << "300" << noMore;
        QTest::newRow("minus") << QString() << QList<int>{-1} << "150"
                               << QStringLiteral("Масштаб 150 % — со следующего запуска программы.");
        QTest::newRow("minus twice: two steps") << QString() << QList<int>{-1, -1} << "125"
                                                << QStringLiteral("Масштаб 125 % — со следующего запуска программы.");
        QTest::newRow("minus from the screen, not from 100 stored") << "100" << QList<int>{-1} << "150"
                                                                    << QStringLiteral("Масштаб 150 % — со следующего запуска программы.");
        QTest::newRow("minus, plus: back to the screen's") << QString() << QList<int>{-1, 1} << "175"
                                                           << QStringLiteral("Масштаб 175 % — как сейчас.");
        QTest::newRow("minus, plus, plus: no further") << QString() << QList<int>{-1, 1, 1} << "175" << noMore;
        QTest::newRow("0: fit") << "250" << QList<int>{0} << "fit" << QStringLiteral("Масштаб по размеру экрана: 175 % — как сейчас.");
    }
    void theKeysOfferOnlyStepsThatFit()
    {
        if (currentScalePercent() != 175)
            QSKIP("the keys are tried on the 1080p projector at 175 %");
        QFETCH(QString, stored);
        QFETCH(QList<int>, keys);
        QFETCH(QString, kept);
        QFETCH(QString, notice);
        if (!stored.isEmpty())
            QSettings().setValue(QStringLiteral("view/scale"), stored);
        FormWindow *menu = shownMenu();
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        for (int direction : keys)
            QTest::keyClick(menu, direction > 0 ? Qt::Key_Plus : direction < 0 ? Qt::Key_Minus : Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(keptSetting(), kept);
        QCOMPARE(noticeOf(menu), notice);
    }

    // "Да" restarts the program: asked only while nothing but the menu was ever opened.
    void aRestartIsOfferedOnlyWhileTheMenuIsAlone_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::newRow("menu alone, Да") << QString() << true << true;
        QTest::newRow("menu alone, Нет") << QString() << false << true;
        QTest::newRow("research window opened and hidden") << "Form1" << true << false;
        QTest::newRow("the teacher's view open") << "view" << true << false;
        QTest::newRow("the teacher's view opened and closed") << "view, closed" << true << false;
        QTest::newRow("a wrong code: no view") << "wrong code" << true << true;
    }
    void aRestartIsOfferedOnlyWhileTheMenuIsAlone()
    {
        QFETCH(QString, opened);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        ScriptedPlatform &platform = freshProgram();
        bool quit = false;
        WindowRegistry::get().setExitHandler([&quit] { quit = true; });
        FormWindow *menu = shownMenu();
        QVERIFY(menu);
        if (opened == QLatin1String("Form1")) {
            WindowRegistry::get().show(opened);
            WindowRegistry::get().hide(opened);
        } else if (!opened.isEmpty()) {
            // Ctrl+J, the master code asked unseen ("9" until the teacher sets one).
            platform.answers << (opened == QLatin1String("wrong code") ? QStringLiteral("8") : QStringLiteral("9"));
            auto *journal = menu->findChild<QShortcut *>(QStringLiteral("journalShortcut"));
            QVERIFY(journal);
            emit journal->activated();
            QCOMPARE(platform.secretPromptsSeen.size(), 1);
            if (opened.endsWith(QLatin1String("closed"))) {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->inherits("lucheved::JournalWindow"))
                        w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        platform.confirmAnswers = {answer};
        changeScale(menu, currentScalePercent() > kSmallestScale ? -1 : 1);
        QCOMPARE(platform.confirmsSeen.size(), asked ? 1 : 0);
        QCOMPARE(platform.startsAnew.size(), asked && answer ? 1 : 0);
        QCOMPARE(quit, asked && answer);
        if (!asked)
            QVERIFY2(noticeOf(menu).endsWith(QStringLiteral("со следующего запуска программы.")), qPrintable(noticeOf(menu)));
        Platform::setQuitting(false);
    }

    // Ticks, scale lines and boxes of one design width are one number of device pixels wide along
    // their whole length, wherever they stand, and never thinner than the scale makes them.
    void aRulerMeasuresEvenly_data()
    {
        QTest::addColumn<int>("pen");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("box");
        QTest::newRow("ticks of one pixel") << 1 << true << false;
        QTest::newRow("ticks of two pixels") << 2 << true << false;
        QTest::newRow("scale lines of one pixel") << 1 << false << false;
        QTest::newRow("scale lines of two pixels") << 2 << false << false;
        QTest::newRow("boxes one pixel wide") << 1 << true << true;
        QTest::newRow("boxes three pixels wide") << 3 << true << true;
    }
    void aRulerMeasuresEvenly()
    {
        QFETCH(int, pen);
        QFETCH(bool, vertical);
        QFETCH(bool, box);
        DrawingSurface s;
        s.setBorder(true);
        s.resize(604, 204);
        s.setBackColour(colours::Black);
        // One unit a design pixel: a mark of `pen` design pixels at every place, the device
        // pixels' edges falling anywhere within it.
        s.setScale(0, 0, 600, 200);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.setPenWidth(box ? 1 : pen);
        for (int k = 0; k < 70; ++k) {
            const double at = 3.5 + 8 * k + k / 7;
            const double across = 5.5 + 7 * k;
            if (box) {
                s.setPosition(at, 20);
                s.line(0, 0, at + pen - 1, 180, false, colours::White, true);
            } else if (vertical) {
                s.setPosition(at, 20);
                s.line(0, 0, at, 180, false, colours::White);
            } else if (across < 195) {
                s.setPosition(10, across);
                s.line(0, 0, 590, across, false, colours::White);
            }
        }
        const QImage shown = s.screenImage();
        const qreal r = s.screenRatio();
        QVERIFY(r > 1.0);
        // Each run of white across the marks, in every device row (or column) along them.
        std::set<int> widths;
        int runs = 0;
        const int along = vertical ? shown.height() : shown.width();
        const int acrossSize = vertical ? shown.width() : shown.height();
        for (int a = 0; a < along; ++a) {
            int run = 0;
            for (int c = 0; c <= acrossSize; ++c) {
                const bool white = c < acrossSize
                                   && fromQRgb(vertical ? shown.pixel(c, a) : shown.pixel(a, c)) == colours::White;
                if (white) {
                    ++run;
                } else if (run > 0) {
                    widths.insert(run);
                    ++runs;
                    run = 0;
                }
            }
        }
        QVERIFY2(runs > 1000, qPrintable(QString::number(runs)));
        QVERIFY2(widths.size() == 1, qPrintable(QStringLiteral("%1 to %2 device pixels").arg(*widths.begin()).arg(*widths.rbegin())));
        const int width = *widths.begin();
        QVERIFY2(width >= pen * r && width < pen * r + 1, qPrintable(QString::number(width)));
    }

    // At the sodium doublet of the spectra window: each device pixel pressed reads the colour it
    // shows, the black between the two lines included.
    // A second screen whose desktop scales otherwise (LUCHEVED_TEST_SCREEN2, beside the first): a
    // window moved onto it shows at the step that fits it, wholly on it, its pictures at its ratio.
    void aWindowMovedToAnotherScreenKeepsFitting()
    {
        if (QGuiApplication::screens().size() < 2)
            QSKIP("one screen (LUCHEVED_TEST_SCREEN2 adds a second)");
        // The platform may take either for the primary one; the other is the second.
        QScreen *first = QGuiApplication::primaryScreen();
        QScreen *second = QGuiApplication::screens().at(QGuiApplication::screens().at(0) == first ? 1 : 0);
        const Screen other = second->name() == QLatin1String("laptop") ? secondTestScreen() : testScreen();
        FormWindow *menu = shownMenu();
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(qRound(menu->devicePixelRatioF() * 100), currentScalePercent());
        const int fit = fitScaleForScreen(second);
        QVERIFY2(fit != currentScalePercent(), qPrintable(QString::number(fit)));
        QCOMPARE(desktopFactor(second), other.dpi / 96.0);
        menu->windowHandle()->setScreen(second);
        menu->move(second->availableGeometry().topLeft());
        QTRY_COMPARE(menu->screen(), second);
        QCOMPARE(qRound(menu->devicePixelRatioF() * 100), fit);
        const QSize device = (QSizeF(menu->frameGeometry().size()) * menu->devicePixelRatioF()).toSize();
        QVERIFY2(device.width() <= other.pixels.width() && device.height() <= other.pixels.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(device.width()).arg(device.height())));
        // The spectrum is painted again at the new ratio, not enlarged from the old one.
        FIND_CONTROL(picture, DrawingSurface, menu, "Picture1");
        QTRY_COMPARE(picture->screenRatio(), menu->devicePixelRatioF());
        // The teacher's keys step from the scale the menu shows there, not from the first screen's.
        auto &platform = static_cast<ScriptedPlatform &>(Platform::current());
        platform.confirmAnswers = {false};
        changeScale(menu, -1);
        const QString smaller = QStringLiteral("Масштаб %1 %").arg(stepScale(fit, -1, fit));
        QVERIFY2(noticeOf(menu).startsWith(smaller), qPrintable(noticeOf(menu)));
        // And back.
        menu->windowHandle()->setScreen(first);
        menu->move(first->availableGeometry().topLeft());
        QTRY_COMPARE(qRound(menu->devicePixelRatioF() * 100), currentScalePercent());
    }

    // The tick boxes of the gases name them on one line: the tops of the capitals H, N, A, C, M,
    // K, X on one device row in the window as shown.
    void theGasCaptionsStandOnOneLine()
    {
        WindowRegistry::get().instance(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
        auto *spectra = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        QVERIFY(spectra);
        QVERIFY(QTest::qWaitForWindowExposed(spectra));
        const QImage shown = spectra->grab().toImage();
        const qreal r = shown.devicePixelRatio();
        QMap<int, QStringList> tops;
        for (const char *name : {"Check1", "Check2", "Check3", "Check5", "Check6", "Check7", "Check8", "Check9", "Check10", "Check11"}) {
            auto *box = spectra->findChild<QCheckBox *>(QString::fromLatin1(name));
            QVERIFY2(box, name);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).translated(box->mapTo(spectra, QPoint(0, 0)));
            const QRect device = QRectF(QPointF(text.topLeft()) * r, QSizeF(text.size()) * r).toAlignedRect().intersected(shown.rect());
            int top = -1;
            for (int y = device.top(); y <= device.bottom() && top < 0; ++y)
                for (int x = device.left(); x <= device.right(); ++x)
                    if (qGray(shown.pixel(x, y)) < 100) {
                        top = y;
                        break;
                    }
            QVERIFY2(top >= 0, name);
            tops[top] << box->text();
        }
        QVERIFY2(tops.size() == 1, qPrintable([&tops] {
                     QStringList rows;
                     for (auto it = tops.cbegin(); it != tops.cend(); ++it)
                         rows << QStringLiteral("row %1: %2").arg(it.key()).arg(it.value().join(QLatin1Char(' ')));
                     return rows.join(QStringLiteral("; "));
                 }()));
    }

    // The file dialog of "Фильм и слайды" shows every text of its columns whole, the Russian sizes,
    // kinds and dates longer than the English ones it is laid out for, and all its columns at once.
    void theFileDialogShowsItsColumnsWhole()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto write = [&folder](const QString &name, int bytes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(bytes, 'x'));
        };
        write(QStringLiteral("журнал.txt"), 75);
        write(QStringLiteral("спектр.png"), 14321);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Слайды")));
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QStringList cut;
        int rows = 0;
        QSize frame;
        int hiddenByScroll = -1;
        whenModalOpens([&](QDialog *dialog) {
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            auto *model = dialog->findChild<QFileSystemModel *>();
            if (!view || !model)
                return;
            // The two files' sizes are known (the folder has none).
            const auto sized = [&] {
                int n = 0;
                for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                    n += !model->index(row, 1, view->rootIndex()).data().toString().isEmpty();
                return n;
            };
            const bool loaded = QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 3 && sized() == 2; }, 3000);
            if (!loaded)
                return;
            QTest::qWait(50);   // the folder's last answers (sizes, kinds) and the columns that follow them
            QHeaderView *header = view->header();
            rows = model->rowCount(view->rootIndex());
            for (int c = 0; c < header->count(); ++c) {
                if (header->sectionSizeHint(c) > header->sectionSize(c))
                    cut << QStringLiteral("header %1").arg(model->headerData(c, Qt::Horizontal).toString());
                for (int row = 0; row < rows; ++row) {
                    const QModelIndex index = model->index(row, c, view->rootIndex());
                    if (view->sizeHintForIndex(index).width() > header->sectionSize(c))
                        cut << index.data().toString();
                }
            }
            hiddenByScroll = view->horizontalScrollBar()->maximum();
            frame = (QSizeF(dialog->frameGeometry().size()) * dialog->devicePixelRatioF()).toSize();
        });
        SystemPlatform platform;
        QCOMPARE(platform.chooseFile(nullptr), QString());
        QDir::setCurrent(before);
        QCOMPARE(rows, 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QCOMPARE(hiddenByScroll, 0);
        const Screen screen = testScreen();
        QVERIFY2(frame.width() <= screen.pixels.width() && frame.height() <= screen.pixels.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    }

    // The question of the scale keys (and every yes-or-no question) shows its icon at the
    // screen's resolution: painted for it, not the style's small bitmap enlarged.
    void theQuestionIconIsSharp()
    {
        QPixmap icon;
        int side = 0;
        qreal ratio = 0;
        QImage shown;
        whenModalOpens([&](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
            if (!label)
                return;
            icon = label->pixmap();
            side = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
            ratio = dialog->devicePixelRatioF();
            shown = label->grab().toImage();
        });
        SystemPlatform platform;
        QVERIFY(!platform.confirm(nullptr, QStringLiteral("Масштаб"), QStringLiteral("Запустить программу заново сейчас, в масштабе 150 %?")));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.devicePixelRatio(), ratio);
        QCOMPARE(icon.size(), QSize(qRound(side * ratio), qRound(side * ratio)));
        // Painted at that ratio, not a small bitmap scaled up to the size.
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 assets::questionMark(side, ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // What the label shows is that picture pixel for pixel: somewhere in it, the icon's rows.
        const QImage painted = icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage grabbed = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(grabbed.devicePixelRatio(), ratio);
        const int middle = painted.height() / 2;
        bool found = false;
        for (int y = 0; y + painted.height() <= grabbed.height() && !found; ++y)
            for (int x = 0; x + painted.width() <= grabbed.width() && !found; ++x) {
                bool same = true;
                for (int c = 0; c < painted.width() && same; ++c) {
                    const QRgb p = painted.pixel(c, middle);
                    if (qAlpha(p) == 255)
                        same = grabbed.pixel(x + c, y + middle) == p;
                }
                found = same;
            }
        QVERIFY(found);
    }

    void aPressReadsTheDevicePixelPressed()
    {
        WindowRegistry::get().instance(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
        auto *spectra = WindowRegistry::get().instanceAs<SpectraWindow>(QStringLiteral("Form5"));
        QVERIFY(spectra);
        QVERIFY(QTest::qWaitForWindowExposed(spectra));
        FIND_CONTROL(picture, DrawingSurface, spectra, "Picture1");
        FIND_CONTROL(label1, QLabel, spectra, "Label1");
        FIND_CONTROL(sodium, QCheckBox, spectra, "Check3");
        FIND_CONTROL(slit, QScrollBar, spectra, "HScroll1");
        slit->setValue(2);
        sodium->setChecked(true);
        auto &platform = static_cast<ScriptedPlatform &>(Platform::current());
        // One cycle of the demonstration, stopped at its first wait.
        platform.onWait = [spectra, &platform](int) {
            if (platform.waitCount == 1)
                spectra->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        };
        spectra->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        platform.onWait = nullptr;
        // Neither demonstration nor lab work: a press draws no mark of its own.
        FIND_CONTROL(mode, QLabel, spectra, "Label5");
        mode->setText(QString());
        const qreal r = picture->devicePixelRatioF();
        // The lines of 588 and 590 nm in the emission half, across, in the window's device pixels.
        const QPoint left = picture->mapTo(spectra, picture->contentsRect().topLeft()
                                                        + QPoint(int(picture->scale().toPixelX(587)), int(picture->scale().toPixelY(120))));
        const QPoint right = picture->mapTo(spectra, picture->contentsRect().topLeft()
                                                         + QPoint(int(picture->scale().toPixelX(591)), 0));
        int black = 0, lit = 0;
        for (int x = int(left.x() * r); x <= int(right.x() * r); ++x) {
            const QPoint device(x, int(left.y() * r));
            const QImage window = spectra->grab().toImage();
            const ColorRef seen = fromQRgb(window.pixel(device));
            pressAtDevicePixel(picture, device);
            const ColorRef read = fromQRgb(label1->palette().color(QPalette::Window).rgb());
            QVERIFY2(read == seen, qPrintable(QStringLiteral("device column %1: shows %2, reads %3").arg(x).arg(seen).arg(read)));
            QVERIFY2(label1->text().contains(QStringLiteral(" нм")), qPrintable(label1->text()));
            (seen == colours::Black ? black : lit) += 1;
        }
        QVERIFY2(black > 0 && lit > 0, qPrintable(QStringLiteral("%1 black, %2 lit").arg(black).arg(lit)));
    }
};

int main(int argc, char **argv)
{
    // The screen as the platform describes it: its pixels, and the desktop's dots per inch.
    const Screen screen = testScreen();
    const QString description = QDir::temp().filePath(QStringLiteral("lucheved-screen-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile file(description);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(description));
        QString screens = QStringLiteral(R"({"name": "projector", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96})")
                              .arg(screen.pixels.width()).arg(screen.pixels.height()).arg(screen.dpi);
        // A second screen to the right of the first, in its own pixels.
        const Screen second = secondTestScreen();
        if (second.dpi > 0)
            screens += QStringLiteral(R"(, {"name": "laptop", "x": %1, "y": 0, "width": %2, "height": %3, "logicalDpi": %4, "logicalBaseDpi": 96})")
                           .arg(screen.pixels.width()).arg(second.pixels.width()).arg(second.pixels.height()).arg(second.dpi);
        file.write((QStringLiteral(R"({"screens": [)") + screens + QStringLiteral("]}")).toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(description));
    qunsetenv("QT_SCALE_FACTOR");
    int status = 0;
    {
        QApplication app(argc, argv);
        QFile::remove(description);
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove(QStringLiteral("view/scale"));
        // As the program starts: fit, before any window.
        applyProgramScale(std::nullopt);
        TstProjector test;
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_projector.moc"
