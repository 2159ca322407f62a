// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's scale: the fit rule, the teacher's choice, and the drawings at device resolution.
// This test runs at 100 % and once more with the toolkit at 200 % (tst_scale_200): what a pupil
// reads back from a drawing must be the same at both.

#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"
#include "model/viewscale.h"
#include "services/programscale.h"
#include "shell/formwindow.h"
#include "shell/scalekeys.h"
#include "shell/windowregistry.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace lucheved;
using namespace lucheved::test;

Q_DECLARE_METATYPE(lucheved::ScaleChoice)

namespace {

qreal screenRatio()
{
    return qApp->devicePixelRatio();
}

int countColour(const QImage &image, ColorRef colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += fromQRgb(image.pixel(x, y)) == colour;
    return n;
}

// A shown 400 × 200 surface, one user unit a pixel, y up from -100 to 100.
struct Surface
{
    DrawingSurface s;
    Surface()
    {
        s.resize(400, 200);
        s.setBackColour(colours::White);
        s.setScale(0, 100, 400, -100);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.clear();
    }
};

} // namespace

class TstScale : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().remove(QStringLiteral("view/scale")); }

    void fitRule_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 100;
        QTest::newRow("1024 x 768, panel") << QSize(1024, 740) << 100;
        QTest::newRow("800 x 600 (too small: still 100)") << QSize(800, 600) << 100;
        QTest::newRow("1366 x 768: width allows 125, height not") << QSize(1366, 768) << 100;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 125;
        QTest::newRow("1600 x 900") << QSize(1600, 900) << 125;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 175;
        QTest::newRow("1920 x 1080, panel of 40") << QSize(1920, 1040) << 150;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 225;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 300;
        QTest::newRow("7680 x 4320 (never above 300)") << QSize(7680, 4320) << 300;
        QTest::newRow("a portrait screen 1080 x 1920") << QSize(1080, 1920) << 100;
    }
    void fitRule()
    {
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(fitScale(available), percent);
        // The rule itself: the chosen step fits, the next one does not (or there is none).
        const QSize frame = windowFrameAllowance();
        const QSize design = largestWindowDesignSize();
        auto fits = [&](int p) {
            return int(std::ceil(design.width() * p / 100.0)) + frame.width() <= available.width()
                   && int(std::ceil(design.height() * p / 100.0)) + frame.height() <= available.height();
        };
        if (percent > kSmallestScale)
            QVERIFY(fits(percent));
        if (percent < kLargestScale)
            QVERIFY(!fits(percent + kScaleStep));
    }

    void theFitIsForTheLargestWindow()
    {
        // Every one of the fourteen windows, as built: the widest and the tallest give the fit.
        freshProgram();
        QSize largest;
        for (const QString &name : WindowRegistry::windowNames()) {
            QWidget *w = WindowRegistry::get().instance(name);
            QVERIFY(w);
            largest = largest.expandedTo(w->size());
        }
        QCOMPARE(largest, largestWindowDesignSize());
    }

    void scaleChoices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<int>("percent");
        QTest::newRow("fit") << "fit" << true << true << 0;
        QTest::newRow("Fit, blanks") << " Fit " << true << true << 0;
        QTest::newRow("175") << "175" << true << false << 175;
        QTest::newRow("175%") << "175%" << true << false << 175;
        QTest::newRow("175 %") << "175 %" << true << false << 175;
        QTest::newRow("1000: a step no screen takes, lowered at start") << "1000" << true << false << 1000;
        QTest::newRow("130: between steps, no scale") << "130" << false << false << 0;
        QTest::newRow("50: below the smallest, no scale") << "50" << false << false << 0;
        QTest::newRow("0") << "0" << false << false << 0;
        QTest::newRow("1e3") << "1e3" << false << false << 0;
        QTest::newRow("175.0") << "175.0" << false << false << 0;
        QTest::newRow("a word") << "большой" << false << false << 0;
        QTest::newRow("empty") << "" << false << false << 0;
        QTest::newRow("negative") << "-200" << false << false << 0;
        QTest::newRow("nan") << "nan" << false << false << 0;
        QTest::newRow("Arabic-Indic digits") << "١٧٥" << false << false << 0;
    }
    void scaleChoices()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, fit);
        QFETCH(int, percent);
        const std::optional<ScaleChoice> choice = parseScaleChoice(text);
        QCOMPARE(choice.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(choice->fit, fit);
        if (!fit)
            QCOMPARE(choice->percent, percent);
        // Kept in the settings and read back as the same choice.
        QCOMPARE(parseScaleChoice(scaleChoiceText(*choice)), choice);
    }

    void steps()
    {
        QCOMPARE(stepScale(100, 1), 125);
        QCOMPARE(stepScale(300, 1), 300);
        QCOMPARE(stepScale(100, -1), 100);
        QCOMPARE(stepScale(175, -1), 150);
        QCOMPARE(stepScale(160, 1), 175);   // from the nearest step
        // Within what fits the screen: no step up beyond it, a step down lands within it.
        QCOMPARE(stepScale(175, 1, 175), 175);
        QCOMPARE(stepScale(150, 1, 175), 175);
        QCOMPARE(stepScale(300, -1, 175), 175);
        QCOMPARE(stepScale(200, -1, 100), 100);
    }

    void aChoiceWithinTheScreen_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("fit");
        QTest::addColumn<int>("shown");
        QTest::newRow("fit") << "fit" << 175 << 175;
        QTest::newRow("smaller than fits") << "125" << 175 << 125;
        QTest::newRow("as large as fits") << "175" << 175 << 175;
        QTest::newRow("larger: lowered") << "250" << 175 << 175;
        QTest::newRow("1000: lowered") << "1000" << 300 << 300;
        QTest::newRow("on a small screen") << "150" << 100 << 100;
    }
    void aChoiceWithinTheScreen()
    {
        QFETCH(QString, choice);
        QFETCH(int, fit);
        QFETCH(int, shown);
        const std::optional<ScaleChoice> parsed = parseScaleChoice(choice);
        QVERIFY(parsed);
        QCOMPARE(scaleWithin(*parsed, fit), shown);
    }

    // --- at device resolution ---

    void aSurfaceIsGrabbedAtTheRatio()
    {
        Surface f;
        const qreal r = screenRatio();
        const QPixmap grabbed = f.s.grab();
        QCOMPARE(grabbed.devicePixelRatio(), r);
        QCOMPARE(grabbed.size(), QSize(qRound(400 * r), qRound(200 * r)));
        QCOMPARE(f.s.screenImage().size(), grabbed.size());
        // The design image, which every reading uses, keeps the design size.
        QCOMPARE(f.s.image().size(), QSize(400, 200));
    }

    void aDesignedLineIsRatioPixelsWide_data()
    {
        QTest::addColumn<int>("pen");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("one pixel, vertical") << 1 << true;
        QTest::newRow("one pixel, horizontal") << 1 << false;
        QTest::newRow("two pixels, vertical") << 2 << true;
        QTest::newRow("three pixels, horizontal") << 3 << false;
    }
    void aDesignedLineIsRatioPixelsWide()
    {
        QFETCH(int, pen);
        QFETCH(bool, vertical);
        Surface f;
        const int r = qRound(screenRatio());
        f.s.setPenWidth(pen);
        // Design column 137 (x = 137.4), or design row 60 (y = 39.6).
        if (vertical) {
            f.s.setPosition(137.4, 80);
            f.s.line(0, 0, 137.4, -80, false, colours::Red);
        } else {
            f.s.setPosition(50, 39.6);
            f.s.line(0, 0, 350, 39.6, false, colours::Red);
        }
        // Across the line in the middle of its length: which design pixels, which device pixels.
        auto covered = [vertical](const QImage &image, int ratio) {
            QList<int> at;
            const int across = vertical ? image.width() : image.height();
            for (int i = 0; i < across; ++i) {
                const QRgb c = vertical ? image.pixel(i, 100 * ratio) : image.pixel(200 * ratio, i);
                if (fromQRgb(c) == colours::Red)
                    at.append(i);
            }
            return at;
        };
        const QList<int> design = covered(f.s.image(), 1);
        const QList<int> shown = covered(f.s.grab().toImage(), r);
        QCOMPARE(design.size(), pen);
        QVERIFY(design.contains(vertical ? 137 : 60));
        // As many device pixels as the scale says, exactly under the design pixels.
        QCOMPARE(shown.size(), pen * r);
        QCOMPARE(shown.first(), design.first() * r);
        QCOMPARE(shown.last(), (design.last() + 1) * r - 1);
    }

    void textIsDrawnAtDeviceResolution()
    {
        Surface f;
        const int r = qRound(screenRatio());
        f.s.setForeColour(colours::Black);
        f.s.setFontSize(12);
        f.s.setPosition(20, 60);
        f.s.printText({QStringLiteral("Длина волны 0,55 мкм")});
        const int designInk = countColour(f.s.image(), colours::Black);
        const QImage shown = f.s.screenImage();
        const int shownInk = countColour(shown, colours::Black);
        QVERIFY(designInk > 100);
        // About r² times the ink, as a font r times the size has.
        QVERIFY2(shownInk > designInk * r * r / 2 && shownInk < designInk * r * r * 2,
                 qPrintable(QStringLiteral("%1 design, %2 shown").arg(designInk).arg(shownInk)));
        if (r < 2)
            return;
        // Not the design text enlarged: some r × r block of the shown text is not of one colour.
        int mixed = 0;
        for (int y = 0; y + r <= shown.height(); y += r)
            for (int x = 0; x + r <= shown.width(); x += r) {
                const QRgb first = shown.pixel(x, y);
                bool same = true;
                for (int dy = 0; dy < r && same; ++dy)
                    for (int dx = 0; dx < r && same; ++dx)
                        same = shown.pixel(x + dx, y + dy) == first;
                mixed += !same;
            }
        QVERIFY2(mixed > 20, qPrintable(QString::number(mixed)));
    }

    void theFrameLeavesNoDevicePixelUnpainted()
    {
        // The sunken frame of a picture box: two design pixels, every device pixel of them one
        // of its four colours, none left to whatever the screen held before.
        DrawingSurface s;
        s.resize(120, 70);
        s.setBorder(true);
        s.setBackColour(colours::White);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QImage shot = s.grab().toImage();
        const int r = qRound(shot.devicePixelRatio());
        const QList<QRgb> frame = {qRgb(128, 128, 128), qRgb(64, 64, 64), qRgb(255, 255, 255), qRgb(212, 208, 200)};
        int wrong = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool inFrame = x < 2 * r || y < 2 * r || x >= shot.width() - 2 * r || y >= shot.height() - 2 * r;
                if (inFrame && !frame.contains(shot.pixel(x, y) | 0xff000000u))
                    ++wrong;
            }
        QCOMPARE(wrong, 0);
    }

    void whatIsErasedIsGoneAtEveryScale_data()
    {
        QTest::addColumn<int>("pen");
        QTest::newRow("pen 1") << 1;
        QTest::newRow("pen 2") << 2;
        QTest::newRow("pen 3") << 3;
    }
    void whatIsErasedIsGoneAtEveryScale()
    {
        // An animation draws a step and erases it with the same shapes in the background colour,
        // over and over (the surface learns the pixels of a shape seen again): nothing may stay,
        // on the screen's image as on the design one, also near the edges.
        QFETCH(int, pen);
        Surface f;
        f.s.setPenWidth(pen);
        f.s.setFontSize(9.75);
        auto step = [&](ColorRef colour, int k) {
            f.s.setForeColour(colour);
            f.s.setPosition(-10 + k, 95);
            f.s.line(0, 0, 405, -95 + k, false, colour);
            f.s.line(0, 0, 3, 3, true, colour);
            f.s.arcAt(200 + k, 0, 60 + k, colour);
            f.s.arcAt(395, -95, 30, colour, 0.3, 2.0);
            f.s.plot(1 + k, 99, colour);
            f.s.setPosition(380, -80);
            f.s.printText({QStringLiteral("700 нм")});
            f.s.setPosition(-5, 10);
            f.s.printText({PrintItem(k)});
        };
        for (int round = 0; round < 6; ++round)
            for (int k = 0; k < 3; ++k) {
                step(colours::Red, k);
                step(colours::White, k);
            }
        QCOMPARE(countColour(f.s.image(), colours::White), 400 * 200);
        const QImage shown = f.s.screenImage();
        QCOMPARE(countColour(shown, colours::White), shown.width() * shown.height());
    }

    void aPressReadsTheDesignPoint_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("near the corner") << QPoint(1, 1);
        QTest::newRow("middle") << QPoint(200, 100);
        QTest::newRow("odd pixel") << QPoint(137, 61);
        QTest::newRow("last pixel") << QPoint(399, 199);
    }
    void aPressReadsTheDesignPoint()
    {
        QFETCH(QPoint, at);
        Surface f;
        f.s.plot(at.x() + 0.5, 100 - at.y() - 0.5, colours::Blue);
        double x = -1, y = -1;
        connect(&f.s, &DrawingSurface::mouseDown, this, [&](Qt::MouseButton, Qt::KeyboardModifiers, double px, double py) {
            x = px;
            y = py;
        });
        QTest::mousePress(&f.s, Qt::LeftButton, {}, at);
        // The middle of the pressed design pixel, as at 100 %, and the colour drawn there.
        QCOMPARE(x, at.x() + 0.5);
        QCOMPARE(y, 100 - at.y() - 0.5);
        QCOMPARE(f.s.pixelAt(x, y), colours::Blue);
    }

    void theMenuReadOutIsTheSameAtEveryScale_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("violet") << QPoint(40, 100) << QStringLiteral(" 13303915                  длина волны  406 нм");
        QTest::newRow("green") << QPoint(230, 150) << QStringLiteral(" 65418                  длина волны  539 нм");
        QTest::newRow("red") << QPoint(520, 300) << QStringLiteral(" 119                  длина волны  741 нм");
    }
    void theMenuReadOutIsTheSameAtEveryScale()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        freshProgram();
        WindowRegistry::get().show(QStringLiteral("Form3"));
        QWidget *menu = WindowRegistry::get().instance(QStringLiteral("Form3"));
        FIND_CONTROL(surface, DrawingSurface, menu, "Picture1");
        FIND_CONTROL(label3, QLabel, menu, "Label3");
        QTest::mousePress(surface, Qt::LeftButton, {}, at);
        if (screenRatio() == 1.0) {
            QCOMPARE(label3->text(), expected);
            return;
        }
        // At a larger scale the press reads the spectrum as the screen shows it, painted afresh
        // there: the same wavelength, and the colour within a step or two of each channel.
        const QString shown = label3->text();
        QCOMPARE(shown.section(QLatin1Char(' '), 2), expected.section(QLatin1Char(' '), 2));
        const QRgb read = toQRgb(ColorRef(shown.section(QLatin1Char(' '), 1, 1).toInt()));
        const QRgb designed = toQRgb(ColorRef(expected.section(QLatin1Char(' '), 1, 1).toInt()));
        QVERIFY2(std::abs(qRed(read) - qRed(designed)) <= 3 && std::abs(qGreen(read) - qGreen(designed)) <= 3
                     && std::abs(qBlue(read) - qBlue(designed)) <= 3,
                 qPrintable(shown));
    }

    // --- the teacher's keys ---

    void keysOnAScreenThatTakesOnly100_data()
    {
        // The offscreen screen, 800 × 600, fits 100 % only; at 200 % (tst_scale_200) the windows
        // are larger than it already.
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("notice");
        QTest::newRow("plus: no further") << QKeyCombination(Qt::CTRL | Qt::Key_Plus) << QString()
                                          << QStringLiteral("Больше нельзя: окна не поместятся на экране.");
        QTest::newRow("= (plus without Shift)") << QKeyCombination(Qt::CTRL | Qt::Key_Equal) << QString()
                                                << QStringLiteral("Больше нельзя: окна не поместятся на экране.");
        QTest::newRow("minus: the largest that fits") << QKeyCombination(Qt::CTRL | Qt::Key_Minus) << "100" << QString();
        QTest::newRow("0: fit") << QKeyCombination(Qt::CTRL | Qt::Key_0) << "fit" << QString();
    }
    void keysOnAScreenThatTakesOnly100()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, kept);
        QFETCH(QString, notice);
        ScriptedPlatform &platform = freshProgram();
        QCOMPARE(fitScaleForScreen(), 100);
        WindowRegistry::get().show(QStringLiteral("Form3"));
        auto *menu = qobject_cast<FormWindow *>(WindowRegistry::get().instance(QStringLiteral("Form3")));
        QVERIFY(menu);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTest::keyClick(menu, key.key(), key.keyboardModifiers());
        QCOMPARE(QSettings().value(QStringLiteral("view/scale")).toString(), kept);
        auto *line = menu->findChild<QLabel *>(QStringLiteral("journalNotice"));
        QVERIFY(line && line->isVisible());
        const QString expected = !notice.isEmpty() ? notice
                                 : kept == QLatin1String("fit")
                                     ? QStringLiteral("Масштаб по размеру экрана: 100 %")
                                     : QStringLiteral("Масштаб 100 %");
        QVERIFY2(line->toolTip().startsWith(expected), qPrintable(line->toolTip()));
        // A restart is only offered, never forced.
        QVERIFY(platform.startsAnew.isEmpty());
        Platform::setQuitting(false);
    }

    // A scale set for every account of the computer is the school's: the keys say so and keep
    // nothing in the account's own file, which could not override it anyway.
    void aScaleForEveryAccountStands_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("plus") << 1;
        QTest::newRow("minus") << -1;
        QTest::newRow("back to fit") << 0;
    }
    void aScaleForEveryAccountStands()
    {
        QFETCH(int, direction);
        QTemporaryDir system;
        QVERIFY(system.isValid());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::SystemScope, system.path());
        const auto restore = qScopeGuard([] {
            for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
                QSettings::setPath(format, QSettings::SystemScope, QStringLiteral("/etc/xdg"));
        });
        QSettings(QSettings::SystemScope, QCoreApplication::organizationName(), QCoreApplication::applicationName())
            .setValue(QStringLiteral("view/scale"), QStringLiteral("100"));
        ScriptedPlatform &platform = freshProgram();
        WindowRegistry::get().show(QStringLiteral("Form3"));
        auto *menu = qobject_cast<FormWindow *>(WindowRegistry::get().instance(QStringLiteral("Form3")));
        QVERIFY(menu);
        platform.confirmAnswers = {true};
        changeScale(menu, direction);
        auto *notice = menu->findChild<QLabel *>(QStringLiteral("journalNotice"));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->toolTip(), QStringLiteral("Масштаб задан для всех учётных записей"));
        QVERIFY(platform.confirmsSeen.isEmpty());
        QVERIFY(platform.startsAnew.isEmpty());
        QSettings own;
        own.setFallbacksEnabled(false);   // the account's own file alone, not the one behind it
        QVERIFY(!own.contains(QStringLiteral("view/scale")));
    }

    // A choice the settings file could not keep would not be there at the next start: the menu
    // says it was not kept, and offers no restart into it.
    void aChoiceNotKeptOffersNoRestart()
    {
        ScriptedPlatform &platform = freshProgram();
        const QString file = QSettings().fileName();
        QFile::remove(file);
        // A folder where the file should be: no account, root included, can write the file.
        QVERIFY(QDir().mkpath(file));
        WindowRegistry::get().show(QStringLiteral("Form3"));
        auto *menu = qobject_cast<FormWindow *>(WindowRegistry::get().instance(QStringLiteral("Form3")));
        QVERIFY(menu);
        platform.confirmAnswers = {true};
        // Back to fit: a choice the keys always make, whatever steps the screen takes.
        changeScale(menu, 0);
        QVERIFY(QDir().rmdir(file));
        QVERIFY(platform.confirmsSeen.isEmpty());
        QVERIFY(platform.startsAnew.isEmpty());
        auto *notice = menu->findChild<QLabel *>(QStringLiteral("journalNotice"));
        QVERIFY(notice && notice->isVisible());
        QVERIFY2(notice->toolTip().contains(QStringLiteral("не сохранён")), qPrintable(notice->toolTip()));
        QVERIFY(!QSettings().contains(QStringLiteral("view/scale")));
    }

    void aWindowIsNeverLeftMaximised()
    {
        freshProgram();
        WindowRegistry::get().show(QStringLiteral("Form12"));
        QWidget *w = WindowRegistry::get().instance(QStringLiteral("Form12"));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QSize design = w->size();
        // One size only: no desktop offers to maximise or stretch it.
        QCOMPARE(w->minimumSize(), design);
        QCOMPARE(w->maximumSize(), design);
        w->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!(w->windowState() & Qt::WindowMaximized));
        QCOMPARE(w->size(), design);
    }
};

QTEST_MAIN(TstScale)
#include "tst_scale.moc"
