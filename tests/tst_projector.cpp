// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a screen whose desktop already scales: a 1920 × 1080 projector with the desktop
// at 125 % (Xft.dpi 120, Windows display scaling at 125 %), started at fit as the program starts.
// The screen is the offscreen platform's, described to it as a real one: its pixels and the
// desktop's dots per inch. LUCHEVED_TEST_SCREEN ("1280x1024@120") gives another, for the runs of
// the ruler and the presses at 125 % and 225 % (tst_projector_125, tst_projector_225).

#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"
#include "model/viewscale.h"
#include "services/programscale.h"
#include "shell/formwindow.h"
#include "shell/scalekeys.h"
#include "shell/windowregistry.h"
#include "spectra/spectrawindow.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>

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
        file.write(QStringLiteral(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96}]})")
                       .arg(screen.pixels.width()).arg(screen.pixels.height()).arg(screen.dpi).toUtf8());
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
