// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures on a scaled screen: every picture is painted afresh at the device pixel ratio, not the
// design image enlarged, and the calibrated strips show the design's colours at the design's
// places. The program runs here at QT_SCALE_FACTOR=2 (set in main, before the application), as on
// a screen at 200 %; the pictures themselves are also asked for at other ratios directly.

#include "testsupport.h"

#include "assets/atratio.h"
#include "assets/calibratedspectra.h"
#include "assets/pictures.h"
#include "kit/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

struct Picture
{
    const char *name;
    std::function<QImage()> design;
    std::function<QImage(qreal)> atRatio;
    bool calibrated;   // the windows read its colours: the same colours at the same design places
};

const std::vector<Picture> &pictures()
{
    using namespace assets;
    static const std::vector<Picture> table = [] {
        std::vector<Picture> t = {
            {"menu spectrum", [] { return menuSpectrum(); }, [](qreal r) { return menuSpectrum(r); }, true},
            {"research strip upper", [] { return researchStripUpper(); }, [](qreal r) { return researchStripUpper(r); }, true},
            {"research strip lower", [] { return researchStripLower(); }, [](qreal r) { return researchStripLower(r); }, true},
            {"research strip horizontal", [] { return researchStripHorizontal(); },
             [](qreal r) { return researchStripHorizontal(r); }, true},
            {"spectrum button", [] { return spectrumButtonPicture(); }, [](qreal r) { return spectrumButtonPicture(r); }, true},
            {"refraction strip", [] { return refractionStrip(); }, [](qreal r) { return refractionStrip(r); }, true},
            {"gas spectra", [] { return gasSpectraPicture(); }, [](qreal r) { return gasSpectraPicture(r); }, true},
            {"wavelength lab", [] { return wavelengthLabPicture(); }, [](qreal r) { return wavelengthLabPicture(r); }, true},
            {"mark", [] { return markPicture(); }, [](qreal r) { return markPicture(r); }, false},
            {"mark narrow", [] { return markPictureNarrow(); }, [](qreal r) { return markPictureNarrow(r); }, false},
            {"about 1", [] { return aboutPicture1(); }, [](qreal r) { return aboutPicture1(r); }, false},
            {"about 2", [] { return aboutPicture2(); }, [](qreal r) { return aboutPicture2(r); }, false},
            {"arrows", [] { return arrowsPicture(); }, [](qreal r) { return arrowsPicture(r); }, false},
        };
        static const char *const slideNames[] = {"slide 1", "slide 2", "slide 3", "slide 4", "slide 5",
                                                 "slide 6", "slide 7", "slide 8", "slide 9", "slide 10",
                                                 "slide 11", "slide 12", "slide 13"};
        for (int k = 1; k <= 13; ++k)
            t.push_back({slideNames[k - 1], [k] { return slide(k); }, [k](qreal r) { return slide(k, r); }, false});
        static const char *const testNames[] = {"test 1", "test 2", "test 3", "test 4", "test 5"};
        for (int k = 1; k <= 5; ++k)
            t.push_back({testNames[k - 1], [k] { return testPicture(k); }, [k](qreal r) { return testPicture(k, r); }, false});
        return t;
    }();
    return table;
}

const Picture &pictureNamed(const QString &name)
{
    for (const Picture &p : pictures())
        if (name == QLatin1String(p.name))
            return p;
    qFatal("no picture %s", qPrintable(name));
}

// The n × n blocks (from the corner, whole ones only) whose pixels are not all alike: none in a
// design image enlarged n times, many where text, slanted edges and colour bands are drawn at
// device resolution.
int mixedBlocks(const QImage &picture, int n)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int mixed = 0;
    for (int by = 0; by + n <= image.height(); by += n) {
        for (int bx = 0; bx + n <= image.width(); bx += n) {
            const QRgb first = image.pixel(bx, by);
            bool alike = true;
            for (int y = by; y < by + n && alike; ++y)
                for (int x = bx; x < bx + n && alike; ++x)
                    alike = image.pixel(x, y) == first;
            mixed += alike ? 0 : 1;
        }
    }
    return mixed;
}

QString rgbText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The design rows of the wavelength lab's labels: drawn at device resolution, their glyphs are not
// the design's glyphs enlarged, so their pixels are compared by place only.
bool isLabelRow(const QString &name, int row)
{
    return name == QLatin1String("wavelength lab") && row >= assets::kLabelFirstRow && row <= assets::kLabelLastRow;
}

void addRatioRows(const std::vector<Picture> &from, const QList<qreal> &ratios, bool calibratedOnly)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (const Picture &p : from) {
        if (calibratedOnly && !p.calibrated)
            continue;
        for (qreal r : ratios)
            QTest::addRow("%s at %g", p.name, r) << QString::fromLatin1(p.name) << r;
    }
}

} // namespace

class TstSharpPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The whole program as on a screen scaled to 200 %.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    // Twice (or thrice) the design size, the ratio set, and painted on the fine grid: blocks of
    // 2 × 2 (3 × 3) device pixels that are not all alike, where an enlarged copy has none.
    void paintedAtTheRatio_data() { addRatioRows(pictures(), {2, 3}, false); }
    void paintedAtTheRatio()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const Picture &p = pictureNamed(name);
        const QImage design = p.design();
        const QImage sharp = p.atRatio(ratio);
        QCOMPARE(sharp.size(), design.size() * ratio);
        QCOMPARE(sharp.devicePixelRatio(), ratio);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(design.size()));
        const int n = int(ratio);
        const int blocks = (sharp.width() / n) * (sharp.height() / n);
        const int mixed = mixedBlocks(sharp, n);
        // At least one block in a hundred: a picture whose only fine detail is a stray pixel is
        // still an enlarged copy.
        QVERIFY2(mixed * 100 >= blocks,
                 qPrintable(QStringLiteral("%1 of %2 blocks mixed").arg(mixed).arg(blocks)));
    }

    // Ratios that are not whole numbers: round(design size × ratio) pixels.
    void sizeAtFractionalRatios_data() { addRatioRows(pictures(), {1.25, 1.75}, false); }
    void sizeAtFractionalRatios()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const Picture &p = pictureNamed(name);
        const QImage design = p.design();
        const QImage sharp = p.atRatio(ratio);
        QCOMPARE(sharp.size(), QSize(qRound(design.width() * ratio), qRound(design.height() * ratio)));
        QCOMPARE(sharp.devicePixelRatio(), ratio);
    }

    // Painted once per ratio: the second request gives the same image data, not a new painting.
    void paintedOnce_data() { addRatioRows(pictures(), {2}, false); }
    void paintedOnce()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const Picture &p = pictureNamed(name);
        QCOMPARE(p.atRatio(ratio).cacheKey(), p.atRatio(ratio).cacheKey());
    }

    // At ratio 1, below it or at a ratio that is no number, the design picture itself.
    void designAtRatioOne_data() { addRatioRows(pictures(), {1, 0.5, 0, std::nan("")}, false); }
    void designAtRatioOne()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const Picture &p = pictureNamed(name);
        const QImage at = p.atRatio(ratio);
        QCOMPARE(at, p.design());
        QCOMPARE(at.devicePixelRatio(), 1.0);
    }

    // The pictures whose colours the windows read: the device pixel holding the centre of each
    // design pixel has exactly the design pixel's colour (no tolerance), and every device pixel
    // of a design pixel lies, channel by channel, within the colours of that design pixel and its
    // neighbours, give or take 2 levels (the colour curve's bends between two design columns).
    // The wavelength lab's labels are compared by place: ink in the same design rows and columns,
    // give or take one design pixel.
    void calibratedColoursAtTheDesignPlaces_data() { addRatioRows(pictures(), {1.25, 1.5, 2, 3}, true); }
    void calibratedColoursAtTheDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const Picture &p = pictureNamed(name);
        const QImage design = p.design().convertToFormat(QImage::Format_RGB32);
        const QImage sharp = p.atRatio(ratio).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < design.height(); ++y) {
            if (isLabelRow(name, y))
                continue;
            for (int x = 0; x < design.width(); ++x) {
                const QRgb want = design.pixel(x, y);
                const QRgb got = sharp.pixel(assets::centreDevicePixel(x, ratio), assets::centreDevicePixel(y, ratio));
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("design pixel (%1, %2): %3 at its centre, the design %4")
                                         .arg(x).arg(y).arg(rgbText(got), rgbText(want))));
            }
        }
        for (int dy = 0; dy < sharp.height(); ++dy) {
            // The last device pixel may hold the design's far edge (109 rows at 1.5: 164 device rows).
            const int y = qMin(assets::designPixelOf(dy, ratio), design.height() - 1);
            if (isLabelRow(name, y))
                continue;
            for (int dx = 0; dx < sharp.width(); ++dx) {
                const int x = qMin(assets::designPixelOf(dx, ratio), design.width() - 1);
                const QRgb got = sharp.pixel(dx, dy);
                const auto channel = [&](int (*of)(QRgb)) {
                    int lo = 255, hi = 0;
                    for (int ny = qMax(0, y - 1); ny <= qMin(design.height() - 1, y + 1); ++ny)
                        for (int nx = qMax(0, x - 1); nx <= qMin(design.width() - 1, x + 1); ++nx) {
                            lo = qMin(lo, of(design.pixel(nx, ny)));
                            hi = qMax(hi, of(design.pixel(nx, ny)));
                        }
                    return of(got) >= lo - 2 && of(got) <= hi + 2;
                };
                if (!channel(qRed) || !channel(qGreen) || !channel(qBlue))
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) of design pixel (%3, %4): %5, the design %6")
                                         .arg(dx).arg(dy).arg(x).arg(y).arg(rgbText(got), rgbText(design.pixel(x, y)))));
            }
        }
        if (name != QLatin1String("wavelength lab"))
            return;
        // The labels' ink, as the design pixels it touches.
        const auto inkBox = [&](const QImage &image, qreal r) {
            QRect box;
            for (int dy = 0; dy < image.height(); ++dy) {
                const int y = assets::designPixelOf(dy, r);
                if (!isLabelRow(name, y))
                    continue;
                for (int dx = 0; dx < image.width(); ++dx)
                    if (image.pixel(dx, dy) != qRgb(0, 0, 0))
                        box |= QRect(assets::designPixelOf(dx, r), y, 1, 1);
            }
            return box;
        };
        const QRect want = inkBox(design, 1);
        const QRect got = inkBox(sharp, ratio);
        QVERIFY(!want.isEmpty());
        QVERIFY2(std::abs(got.left() - want.left()) <= 1 && std::abs(got.right() - want.right()) <= 1
                     && std::abs(got.top() - want.top()) <= 1 && std::abs(got.bottom() - want.bottom()) <= 1,
                 qPrintable(QStringLiteral("labels in (%1, %2)-(%3, %4), the design (%5, %6)-(%7, %8)")
                                .arg(got.left()).arg(got.top()).arg(got.right()).arg(got.bottom())
                                .arg(want.left()).arg(want.top()).arg(want.right()).arg(want.bottom())));
    }

    // The picture boxes of the windows, on the screen at 200 %: each shows the picture painted at
    // twice the resolution, and what reaches the screen is that picture, not an enlarged copy.
    void windowPicturesAtTheScreensResolution_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("slide");   // the menu's slide on show, else 0
        QTest::addColumn<QString>("picture");
        QTest::newRow("menu slide 1") << "Form3" << "Image1" << 1 << "slide 1";
        QTest::newRow("menu slide 9") << "Form3" << "Image9" << 9 << "slide 9";
        QTest::newRow("menu mark") << "Form3" << "Image14" << 0 << "mark";
        QTest::newRow("picture test 1") << "Form8" << "Image1" << 0 << "test 1";
        QTest::newRow("picture test arrows") << "Form8" << "Image6" << 0 << "arrows";
        QTest::newRow("about picture") << "Form11" << "Image1" << 0 << "about 1";
        QTest::newRow("problem set mark") << "Form4" << "Image1" << 0 << "mark narrow";
    }
    void windowPicturesAtTheScreensResolution()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, slide);
        QFETCH(QString, picture);
        auto &registry = WindowRegistry::get();
        registry.show(QStringLiteral("Form3"));
        QWidget *w = registry.instance(window);
        if (window == QLatin1String("Form8")) {
            // As the pupil opens it: the menu's button shows the first test and the arrows.
            QWidget *menu = registry.instance(QStringLiteral("Form3"));
            FIND_CONTROL(command7, QAbstractButton, menu, "Command7");
            command7->click();
        } else {
            registry.show(window);
        }
        if (slide > 0) {
            FIND_CONTROL(scroll, QScrollBar, w, "HScroll1");
            scroll->setValue(slide);
        }
        auto *box = w->findChild<ClickableImage *>(control);
        QVERIFY2(box, qPrintable(control));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(box->isVisible());
        QCOMPARE(box->devicePixelRatioF(), 2.0);
        const QImage sharp = pictureNamed(picture).atRatio(2);
        QCOMPARE(box->image().devicePixelRatio(), 2.0);
        QCOMPARE(box->image().cacheKey(), sharp.cacheKey());
        QCOMPARE(box->size(), pictureNamed(picture).design().size());
        // What the box paints: the picture at twice the resolution, pixel for pixel.
        QImage shown = box->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), sharp.size());
        QVERIFY(mixedBlocks(shown, 2) * 100 >= (shown.width() / 2) * (shown.height() / 2));
        if (!sharp.hasAlphaChannel())
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), sharp.convertToFormat(QImage::Format_RGB32));
    }

    // A deferred picture box paints nothing before it is shown, then once at its ratio, however
    // often it is shown and painted again.
    void boxPaintsOnceAtItsRatio()
    {
        QWidget window;
        auto *box = new ClickableImage(&window);
        QList<qreal> painted;
        box->setDeferredImage(QSize(40, 20), [&painted](qreal r) {
            painted << r;
            QImage image(QSize(40, 20) * r, QImage::Format_RGB32);
            image.setDevicePixelRatio(r);
            image.fill(Qt::red);
            return image;
        });
        QVERIFY(painted.isEmpty());
        QVERIFY(box->image().isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->repaint();
        window.hide();
        window.show();
        box->repaint();
        QCOMPARE(painted, QList<qreal>{2.0});
        QCOMPARE(box->image().size(), QSize(80, 40));
        QCOMPARE(box->size(), QSize(40, 20));
    }

    // The "Спектр" button's icon at the screen's ratio: the strip painted at twice the resolution
    // with the design's colours at the design's places.
    void spectrumButtonIconAtTheScreensResolution()
    {
        auto &registry = WindowRegistry::get();
        registry.show(QStringLiteral("Form3"));
        QWidget *research = registry.instance(QStringLiteral("Form1"));
        FIND_CONTROL(button, QPushButton, research, "Command6");
        const QImage design = assets::spectrumButtonPicture();
        QCOMPARE(button->iconSize(), design.size());
        const QImage icon = button->icon().pixmap(button->iconSize(), 2.0).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon.size(), design.size() * 2);
        QCOMPARE(icon.devicePixelRatio(), 2.0);
        for (int c = 0; c < design.width(); ++c)
            QCOMPARE(rgbText(icon.pixel(2 * c + 1, 33)), rgbText(design.pixel(c, 16)));
        QVERIFY(mixedBlocks(icon, 2) > 0);
    }

    // The title bar's icon: painted afresh at every size the desktop asks for, also at twice the
    // usual sizes, never an enlarged 64-pixel picture.
    void windowIconPaintedAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 128, 256})
            QTest::addRow("%d", side) << side;
    }
    void windowIconPaintedAtEverySize()
    {
        QFETCH(int, side);
        QWidget *menu = WindowRegistry::get().instance(QStringLiteral("Form3"));
        const QImage icon = menu->windowIcon().pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(icon.size(), QSize(side, side));
        QCOMPARE(icon, assets::applicationIconAt(side).convertToFormat(QImage::Format_RGB32));
    }

    // Between the painted sizes, as a screen at 175 % asks for them when a window is made: up to a
    // task bar's 64 pixels the next larger picture made smaller; above, the largest picture not
    // larger than asked, as it is, never enlarged.
    void windowIconBetweenAndBeyondItsSizes_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("from");
        QTest::newRow("28: the 32 made smaller") << 28 << 28 << 32;
        QTest::newRow("56: the 64 made smaller") << 56 << 56 << 64;
        QTest::newRow("84: the 64 as it is") << 84 << 64 << 64;
        QTest::newRow("224: the 128 as it is") << 224 << 128 << 128;
        QTest::newRow("448: the 256 as it is") << 448 << 256 << 256;
    }
    void windowIconBetweenAndBeyondItsSizes()
    {
        QFETCH(int, asked);
        QFETCH(int, given);
        QFETCH(int, from);
        const QIcon icon = WindowRegistry::get().instance(QStringLiteral("Form3"))->windowIcon();
        const QImage shown = icon.pixmap(QSize(asked, asked), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(given, given));
        const QImage expected = assets::applicationIconAt(from)
                                    .scaled(given, given, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, expected);
    }
};

int main(int argc, char *argv[])
{
    // As a screen at 200 % shows the program, whoever starts the test.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TstSharpPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
