// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface every picture is drawn on: its coordinate mapping, its primitives and what
// they leave in the pixels.

#include "drawing/qtcolor.h"
#include "drawing/drawingsurface.h"
#include "model/scalemap.h"

#include <QBackingStore>
#include <QLocale>
#include <QPaintEvent>
#include <QTest>

#include <cmath>

using namespace lucheved;

namespace {
// A 1000 × 400 research-like surface: 1 pixel per user unit along x, 1 per unit along y.
struct Surface
{
    DrawingSurface s;
    Surface(int w = 1000, int h = 400)
    {
        s.resize(w, h);
        s.setBackColour(colours::LightGrey);
        s.setScale(0, -200, 1000, 200);
    }
};

int countColour(const QImage &image, ColorRef colour, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += fromQRgb(image.pixel(x, y)) == colour;
    return n;
}

// A surface that notes what its repaints covered.
class WatchedSurface : public DrawingSurface
{
public:
    using DrawingSurface::DrawingSurface;
    QRegion repainted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        repainted += event->region();
        DrawingSurface::paintEvent(event);
    }
};

int areaOf(const QRegion &region)
{
    int area = 0;
    for (const QRect &r : region)
        area += r.width() * r.height();
    return area;
}

// What the window's backing store holds (what the screen is sent) against a whole repaint of it.
QString firstStalePixel(QWidget &window)
{
    QPaintDevice *store = window.backingStore()->paintDevice();
    if (!store || store->devType() != QInternal::Image)
        return QStringLiteral("no image behind the window");
    const QImage shown = static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != whole.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (shown.pixel(x, y) != whole.pixel(x, y))
                return QStringLiteral("device pixel %1, %2 on the screen is stale").arg(x).arg(y);
    return QString();
}
} // namespace

class TstDrawingSurface : public QObject
{
    Q_OBJECT
    int lastColumn = 0;

private slots:
    void scaleMapMapsAndInverts()
    {
        ScaleMap map(0, -200, 1000, 200, 500, 200);
        QCOMPARE(map.toPixelX(200), 100.0);
        QCOMPARE(map.toPixelY(0), 100.0);
        QCOMPARE(map.fromPixel(100, 100), QPointF(200, 0));
        // y growing upward (bottom < top) and x growing leftward (right < left).
        ScaleMap up(10, 1, 0, 0, 100, 100);
        QCOMPARE(up.toPixel(10, 1), QPoint(0, 0));
        QCOMPARE(up.toPixel(0.05, 0.05), QPoint(99, 95));
        // A degenerate scale is refused and the old one stays.
        map.setScale(5, 5, 5, 6);
        QCOMPARE(map.left(), 0.0);
    }

    void plotPaintsAtFifthOfWidth()
    {
        Surface f(500, 200);
        f.s.plot(200, 0, colours::Red);
        QCOMPARE(f.s.pixelAtPixel(100, 100), colours::Red);
        QCOMPARE(f.s.pixelAt(200, 0), colours::Red);
        QCOMPARE(f.s.position(), QPointF(200, 0));
        // A relative line of 400 units from (200, -200) covers the full height.
        f.s.line(0, -200, 0, 400, true, colours::Black);
        for (int row : {0, 50, 150, 199})
            QCOMPARE(f.s.pixelAtPixel(100, row), colours::Black);
        QCOMPARE(f.s.position(), QPointF(200, 200));
    }

    void absoluteSecondPointIgnoresPosition()
    {
        Surface f;
        f.s.setPosition(900, 150);
        f.s.line(-900, -150, 10, 0, false, colours::Blue); // from (0, 0) to the absolute (10, 0)
        QCOMPARE(f.s.pixelAt(5, 0), colours::Blue);
        QCOMPARE(f.s.pixelAt(20, 0), colours::LightGrey);
        QCOMPARE(f.s.position(), QPointF(10, 0));
    }

    void filledBoxAndForeColour()
    {
        Surface f;
        f.s.setForeColour(colours::Green);
        f.s.setPosition(100, -10);
        f.s.line(0, 0, 50, 20, true, std::nullopt, true);
        QCOMPARE(countColour(f.s.image(), colours::Green, QRect(100, 190, 51, 21)), 51 * 21);
        QCOMPARE(f.s.pixelAt(99, 0), colours::LightGrey);
        QCOMPARE(f.s.pixelAt(152, 0), colours::LightGrey);
    }

    void strictlyDownwardAndUpwardScales()
    {
        // A strip whose top row is 761 nm and bottom row 381 nm.
        DrawingSurface s;
        s.resize(50, 380);
        s.setScale(500, 761, 550, 381);
        s.setPosition(500, 761);
        s.line(0, 0, 550, 751, false, colours::Red, true);
        QCOMPARE(s.pixelAt(502, 759), colours::Red);
        QCOMPARE(s.pixelAtPixel(1, 1), colours::Red);
        QCOMPARE(s.pixelAt(502, 400), colours::White);
    }

    void pixelAtOutsideIsMinusOne()
    {
        Surface f;
        QCOMPARE(f.s.pixelAt(-1, 0), -1);
        QCOMPARE(f.s.pixelAt(1000, 0), -1);
        QCOMPARE(f.s.pixelAt(500, 201), -1);
        QCOMPARE(f.s.pixelAt(1e300, -1e300), -1);
        QCOMPARE(f.s.pixelAt(std::nan(""), 0), -1);
        // Drawing far outside is clipped, not an error.
        f.s.line(-1e12, -1e12, 1e12, 1e12, false, colours::Red);
        f.s.plot(1e30, 0, colours::Red);
    }

    void arcIsRoundOnScreenAndPassesThroughZero()
    {
        // A non-square scale: 2 pixels per unit along x, 0.5 along y. The circle stays round.
        DrawingSurface s;
        s.resize(400, 400);
        s.setBackColour(colours::White);
        s.setScale(0, -400, 200, 400);
        s.setPosition(100, 0);
        s.arc(0, 0, 50, colours::Blue); // 100 pixels
        QCOMPARE(s.position(), QPointF(100, 0));
        QCOMPARE(s.pixelAtPixel(300, 200), colours::Blue);
        QCOMPARE(s.pixelAtPixel(200, 100), colours::Blue);
        QCOMPARE(s.pixelAtPixel(200, 300), colours::Blue);
        QCOMPARE(s.pixelAtPixel(100, 200), colours::Blue);

        // From 5.09 to 1.11 rad: the right-hand side through angle 0, nothing on the left.
        s.clear();
        s.arcAt(100, 0, 50, colours::Red, 5.09, 1.11);
        QCOMPARE(s.pixelAtPixel(300, 200), colours::Red);
        QCOMPARE(countColour(s.image(), colours::Red, QRect(0, 0, 199, 400)), 0);
        QVERIFY(countColour(s.image(), colours::Red, QRect(201, 0, 199, 400)) > 100);
        // π/2 points up on the screen: an arc from 1.2 to 1.9 lies above the centre.
        s.clear();
        s.arcAt(100, 0, 50, colours::Red, 1.2, 1.9);
        QVERIFY(countColour(s.image(), colours::Red, QRect(0, 0, 400, 150)) > 10);
        QCOMPARE(countColour(s.image(), colours::Red, QRect(0, 200, 400, 200)), 0);
    }

    void backColourClearsEvenWhenUnchanged()
    {
        Surface f;
        f.s.plot(10, 10, colours::Red);
        f.s.setBackColour(colours::LightGrey);
        QCOMPARE(f.s.pixelAt(10, 10), colours::LightGrey);
        QCOMPARE(f.s.position(), QPointF(0, 0));
    }

    void clearKeepsFixedPicture()
    {
        DrawingSurface s;
        s.resize(20, 10);
        QImage picture(30, 5, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        s.setPicture(picture);
        s.setScale(0, 0, 20, 10);
        s.plot(3, 2, colours::Red);
        s.clear();
        QCOMPARE(s.pixelAtPixel(3, 2), colours::Blue);     // picture under the erased dot
        QCOMPARE(s.pixelAtPixel(19, 4), colours::Blue);    // clipped at the edge
        QCOMPARE(s.pixelAtPixel(3, 7), s.backColour());    // below the picture: background
    }

    void borderMapsOnlyTheInterior()
    {
        DrawingSurface s;
        s.setBorder(true);
        s.resize(577, 382);
        QCOMPARE(s.interiorSize(), QSize(573, 378));
        s.setScale(380, 0, 780, 5730);
        QCOMPARE(s.scale().toPixel(380, 0), QPoint(0, 0));
        QCOMPARE(s.scale().toPixel(779.99, 5729.9), QPoint(572, 377));
    }

    // The frame is the widget's contents margins: contentsRect() is the interior the picture
    // fills, the image follows a resize of a shown surface at once (nothing drawn since), and what
    // is drawn stays put when the surface grows.
    void frameIsTheContentsMargins()
    {
        QWidget window;
        window.resize(700, 500);
        DrawingSurface s(&window);
        s.setBorder(true);
        s.setGeometry(10, 10, 300, 200);
        s.setBackColour(colours::White);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(s.contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(s.contentsRect(), QRect(2, 2, 296, 196));
        QVERIFY(s.testAttribute(Qt::WA_StaticContents));
        s.resize(400, 260);
        QCOMPARE(s.image().size(), QSize(396, 256));
        QCOMPARE(s.interiorSize(), s.contentsRect().size());
        // The frame on screen, then the interior from its first pixel.
        s.setScale(0, 0, 396, 256);
        s.line(0, 0, 395, 255, false, colours::Red, true);
        // (Read in design pixels: at a scale of 200 % each is 2 × 2 pixels of the picture, at
        // 175 % one or two a side; the middle of each is read.)
        const QImage shot = s.grab().toImage();
        const qreal r = shot.devicePixelRatio();
        const auto at = [&shot, r](int x, int y) { return fromQRgb(shot.pixel(int((x + 0.5) * r), int((y + 0.5) * r))); };
        QCOMPARE(at(0, 0), ColorRef(0x808080));
        QCOMPARE(at(2, 2), colours::Red);
        QCOMPARE(at(397, 257), colours::Red);
        s.setBorder(false);
        QCOMPARE(s.contentsRect(), s.rect());
        QCOMPARE(s.image().size(), QSize(400, 260));
    }

    void printNumberWithNewLine()
    {
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        Surface f;
        f.s.setForeColour(colours::Black);
        f.s.setPosition(300, -100);
        f.s.printText({100}, true);
        QCOMPARE(f.s.position().x(), 0.0);
        QVERIFY(f.s.position().y() > -100);
        // Something black was printed right of (300, -100), in the first text line.
        QVERIFY(countColour(f.s.image(), colours::Black, QRect(300, 100, 60, 20)) > 10);
        QCOMPARE(countColour(f.s.image(), colours::Black, QRect(0, 0, 299, 400)), 0);
        // Without a new line the position stays right after the text.
        f.s.setPosition(300, 0);
        f.s.printText({QStringLiteral("мм")}, false);
        QVERIFY(f.s.position().x() > 300);
        QCOMPARE(f.s.position().y(), 0.0);
        QCOMPARE(PrintItem(100).text, QStringLiteral(" 100 "));
        QCOMPARE(PrintItem(-10).text, QStringLiteral("-10 "));
        QCOMPARE(PrintItem(0.5).text, QStringLiteral(" ,5 "));
        QLocale::setDefault(QLocale::c());
    }

    // A number printed where it would run over an edge of the drawing (the last number of a
    // scale) stands just inside that edge, whole: as many ink pixels as the same text in the
    // middle. One wholly outside is still not drawn, and the position moves on as printed.
    void textAtAnEdgeIsWhole_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("right edge") << 985.0 << 0.0;
        QTest::newRow("left edge") << -8.0 << 0.0;
        QTest::newRow("bottom edge") << 500.0 << 195.0;
        QTest::newRow("top edge") << 500.0 << -205.0;
        QTest::newRow("bottom right corner") << 990.0 << 198.0;
    }
    void textAtAnEdgeIsWhole()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        const QString text = QStringLiteral(" 38 мм");
        Surface middle;
        middle.s.setForeColour(colours::Black);
        middle.s.setPosition(400, 0);
        middle.s.printText({text}, false);
        const int whole = countColour(middle.s.image(), colours::Black);
        QVERIFY(whole > 20);

        Surface edge;
        edge.s.setForeColour(colours::Black);
        edge.s.setPosition(x, y);
        edge.s.printText({text}, false);
        QCOMPARE(countColour(edge.s.image(), colours::Black), whole);
        QVERIFY(edge.s.position().x() > x);   // moved on from where it was asked to stand
        QCOMPARE(edge.s.position().y(), y);

        Surface outside;
        outside.s.setForeColour(colours::Black);
        outside.s.setPosition(1200, 0);
        outside.s.printText({text}, false);
        QCOMPARE(countColour(outside.s.image(), colours::Black), 0);
    }

    void textIsDrawnInExactColours()
    {
        Surface f;
        f.s.setForeColour(colours::Red);
        f.s.setFontSize(12);
        f.s.setPosition(100, 0);
        f.s.printText({QStringLiteral("Длина волны")}, false);
        const QImage img = f.s.image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const ColorRef c = fromQRgb(img.pixel(x, y));
                QVERIFY2(c == colours::Red || c == colours::LightGrey, "antialiased text pixel");
            }
    }

    void drawingSurvivesResizeAndHide()
    {
        Surface f(200, 100);
        f.s.setScale(0, 0, 200, 100);
        f.s.plot(10, 10, colours::Red);
        f.s.hide();
        f.s.plot(20, 20, colours::Blue); // drawing on a hidden surface works
        f.s.resize(300, 150);
        QCOMPARE(f.s.pixelAtPixel(10, 10), colours::Red);
        QCOMPARE(f.s.pixelAtPixel(20, 20), colours::Blue);
        QCOMPARE(f.s.pixelAtPixel(250, 120), colours::LightGrey);
        // The same scale is stretched over the new size.
        QCOMPARE(f.s.scale().toPixel(100, 50), QPoint(150, 75));
    }

    // A repaint of a few scattered parts (what a step of diagonal rays touches) copies exactly
    // those parts of the picture to the screen, pixel for pixel at the screen's ratio, and
    // nothing around them.
    void repaintOfScatteredPartsCopiesThemExactly()
    {
        Surface f(300, 200);
        f.s.setBorder(false);
        f.s.setScale(0, 0, 300, 200);
        f.s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.s));
        f.s.setPenWidth(3);
        f.s.line(0, 0, 299, 199, false, colours::Red);
        f.s.line(0, 199, 299, 0, false, colours::Blue);
        const QRegion parts = QRegion(0, 0, 32, 32) + QRegion(128, 96, 32, 32) + QRegion(160, 64, 32, 64)
                              + QRegion(256, 160, 44, 40);
        const qreal r = f.s.devicePixelRatioF();
        QImage shot(int(std::ceil(300 * r)), int(std::ceil(200 * r)), QImage::Format_RGB32);
        shot.setDevicePixelRatio(r);
        shot.fill(Qt::green);
        f.s.render(&shot, QPoint(), parts, QWidget::DrawChildren);
        const QImage &picture = f.s.screenImage();
        QCOMPARE(picture.size(), shot.size());
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // The design pixels this device pixel overlaps: all in the parts, or none.
                const QRect design(QPoint(int(std::floor(x / r)), int(std::floor(y / r))),
                                   QPoint(int(std::ceil((x + 1) / r)) - 1, int(std::ceil((y + 1) / r)) - 1));
                if (parts.intersected(design) == QRegion(design)) {
                    ++inside;
                    QCOMPARE(shot.pixel(x, y), picture.pixel(x, y));
                } else if (!parts.intersects(design)) {
                    ++outside;
                    QCOMPARE(shot.pixel(x, y), QColor(Qt::green).rgb());
                }
            }
        }
        QVERIFY(inside > 0 && outside > 0);
        QVERIFY(countColour(shot, colours::Red) > 0);
        QVERIFY(countColour(shot, colours::Blue) > 0);
    }

    // Inside a window and with its frame, the picture starts between two device pixels at 175 %:
    // what the screen shows after repaints of small parts must be what a whole repaint shows.
    void screenAfterPartialRepaintsIsTheWholePicture_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("whole position") << QPoint(12, 8);
        QTest::newRow("odd position") << QPoint(11, 7);
    }

    void screenAfterPartialRepaintsIsTheWholePicture()
    {
        QFETCH(QPoint, at);
        QWidget window;
        window.resize(340, 240);
        DrawingSurface s(&window);
        s.setBorder(true);
        s.setGeometry(QRect(at, QSize(300, 200)));
        s.setBackColour(colours::LightGrey);
        s.setScale(0, 0, 296, 196);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);

        // Small filled boxes and a thin line, each touching only its own few pixels; the first
        // box meets the frame's inner edge.
        const struct { QRect box; ColorRef colour; bool filled; } shapes[] = {
            {QRect(QPoint(0, 0), QPoint(9, 9)), colours::Red, true},
            {QRect(QPoint(97, 61), QPoint(130, 96)), colours::Yellow, true},
            {QRect(QPoint(200, 150), QPoint(295, 195)), colours::Blue, true},
            {QRect(QPoint(40, 20), QPoint(180, 140)), colours::Black, false},
            // An L of parts: bands of different widths meet between two device pixels.
            {QRect(QPoint(200, 10), QPoint(290, 40)), colours::Green, true},
            {QRect(QPoint(200, 41), QPoint(220, 100)), colours::Green, true},
        };
        for (const auto &shape : shapes) {
            s.setPosition(0, 0);
            s.line(shape.box.left(), shape.box.top(), shape.box.right(), shape.box.bottom(), false, shape.colour,
                   shape.filled);
        }
        QTest::qWait(100);

        // The window's backing store is what the screen is sent.
        QPaintDevice *store = window.backingStore()->paintDevice();
        QVERIFY(store && store->devType() == QInternal::Image);
        const QImage shown = static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
        const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), whole.size());
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (shown.pixel(x, y) != whole.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("device pixel %1, %2 on the screen is stale").arg(x).arg(y)));
        QVERIFY(countColour(whole, colours::Yellow) > 0);
    }

    // The prism's way of drawing: slanting rays a few pixels wide, their ends and colour moving
    // at every step, each step sent to the screen on its own. Only the tiles along each ray are
    // repainted, far less than the box its ends span, and the screen still ends up showing the
    // whole picture exactly.
    void slantingRaysRepaintAlongThemselves_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("prism's shallow rays, 3 wide") << 3 << QPoint(20, 40) << QPoint(570, 290);
        QTest::newRow("steep, 1 wide") << 1 << QPoint(300, 5) << QPoint(120, 380);
        QTest::newRow("even width, falling") << 2 << QPoint(585, 10) << QPoint(15, 375);
    }

    void slantingRaysRepaintAlongThemselves()
    {
        QFETCH(int, penWidth);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QWidget window;
        window.resize(640, 440);
        WatchedSurface s(&window);
        s.setBorder(true);
        s.setGeometry(QRect(QPoint(11, 7), QSize(600, 400)));
        s.setBackColour(colours::LightGrey);
        s.setScale(0, 0, 596, 396);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        s.setPenWidth(penWidth);

        const ColorRef shades[] = {colours::Red, colours::Yellow, colours::Blue, colours::Green, colours::Magenta};
        int biggestBox = 0;
        int biggestRepaint = 0;
        for (int step = 0; step < 12; ++step) {
            // Each step's ray leaves the same point and ends a little further on, as the prism's do.
            const QPoint end = to + QPoint(step % 4, step);
            s.repainted = QRegion();
            s.setPosition(from.x(), from.y());
            s.line(0, 0, end.x(), end.y(), false, shades[step % 5]);
            QTRY_VERIFY(!s.repainted.isEmpty());
            QTest::qWait(20);
            biggestBox = std::max(biggestBox, (std::abs(end.x() - from.x()) + 1) * (std::abs(end.y() - from.y()) + 1));
            biggestRepaint = std::max(biggestRepaint, areaOf(s.repainted));
        }
        QTest::qWait(50);
        QVERIFY2(biggestRepaint * 3 < biggestBox,
                 qPrintable(QStringLiteral("a repaint of %1 pixels for a ray spanning %2").arg(biggestRepaint).arg(biggestBox)));
        const QString stale = firstStalePixel(window);
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
        QVERIFY(countColour(window.grab().toImage().convertToFormat(QImage::Format_RGB32), shades[11 % 5]) > 0);
    }

    // A picture painted afresh at the screen's ratio goes onto the screen's image pixel for
    // pixel, whatever ratio its painter marked it with.
    void sharpPictureIsShownPixelForPixel()
    {
        DrawingSurface s;
        s.resize(200, 120);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const qreal r = s.devicePixelRatioF();
        if (!(r > 1.0))
            QSKIP("at 100 % the screen shows the design picture itself");
        QImage design(150, 80, QImage::Format_RGB32);
        design.fill(Qt::blue);
        const auto sharp = [](qreal ratio) {
            QImage image(qRound(150 * ratio), qRound(80 * ratio), QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
            image.setDevicePixelRatio(ratio);
            return image;
        };
        s.setPicture(design, sharp);
        QImage expected = sharp(r);
        expected.setDevicePixelRatio(1.0);
        QImage shown = s.screenImage().copy(expected.rect());
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, expected);
    }

    void nestedSurfaceDrawsIndependently()
    {
        DrawingSurface outer;
        outer.resize(300, 200);
        outer.setBackColour(colours::LightGrey);
        DrawingSurface inner(&outer);
        inner.setGeometry(100, 50, 40, 40);
        inner.setBackColour(colours::White);
        inner.setScale(0, 0, 40, 40);
        inner.plot(1, 1, colours::Red);
        QCOMPARE(inner.pixelAtPixel(1, 1), colours::Red);
        QCOMPARE(outer.pixelAtPixel(101, 51), colours::LightGrey);
        // The screen shows the inner surface over the outer one.
        outer.show();
        const QImage shot = outer.grab().toImage();
        const qreal r = shot.devicePixelRatio();
        QCOMPARE(fromQRgb(shot.pixel(int(101.5 * r), int(51.5 * r))), colours::Red);
        QCOMPARE(fromQRgb(shot.pixel(int(10.5 * r), int(10.5 * r))), colours::LightGrey);
    }

    void mousePressReportsUserCoordinates()
    {
        Surface f(500, 200);
        f.s.show();
        double gotX = 0, gotY = 0;
        Qt::MouseButton gotButton = Qt::NoButton;
        connect(&f.s, &DrawingSurface::mouseDown, this, [&](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            gotButton = b;
            gotX = x;
            gotY = y;
        });
        QTest::mousePress(&f.s, Qt::RightButton, {}, QPoint(100, 150));
        QCOMPARE(gotButton, Qt::RightButton);
        // The centre of the pressed pixel: column 100.5 and row 150.5, two units per pixel.
        QCOMPARE(gotX, 201.0);
        QCOMPARE(gotY, 101.0);
    }

    // On a scale that does not divide evenly into pixels, a press on any column reads back that
    // very column, never the one beside it.
    void pressReadsThePressedPixel()
    {
        DrawingSurface s;
        s.setBorder(true);
        s.resize(760, 237);
        s.setScale(380, -200, 770, 200);
        s.show();
        int wrong = 0;
        connect(&s, &DrawingSurface::mouseDown, this, [&](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const QPoint p = s.scale().toPixel(x, y);
            wrong += p != QPoint(lastColumn, 100);
        });
        for (lastColumn = 0; lastColumn < 756; ++lastColumn)
            QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(lastColumn + 2, 102));
        QCOMPARE(wrong, 0);
    }

    void drawingOverItselfIsNothingToShow()
    {
        // A step that draws again exactly what it drew before (the prism's outline at every step)
        // changes no pixel: the picture's revision stays, so nothing is sent to the screen; a
        // shape in another colour is shown.
        Surface f;
        f.s.setPenWidth(3);
        for (int round = 0; round < 5; ++round) {
            f.s.setPosition(-100, 0);
            f.s.line(0, 0, 100, 50, false, colours::Black);
            f.s.arcAt(500, 0, 40, colours::Black);
        }
        const quint64 before = f.s.revision();
        f.s.setPosition(-100, 0);
        f.s.line(0, 0, 100, 50, false, colours::Black);
        f.s.arcAt(500, 0, 40, colours::Black);
        QCOMPARE(f.s.revision(), before);
        f.s.arcAt(500, 0, 40, colours::Red);
        QVERIFY(f.s.revision() > before);
        QCOMPARE(f.s.pixelAt(540, 0), colours::Red);
    }

    void penWidthMakesWideDots()
    {
        Surface f;
        f.s.setPenWidth(5);
        f.s.plot(500, 0, colours::Blue);
        QCOMPARE(f.s.pixelAt(502, 0), colours::Blue);
        QCOMPARE(f.s.pixelAt(498, 0), colours::Blue);
        QCOMPARE(f.s.pixelAt(505, 0), colours::LightGrey);
    }
};

QTEST_MAIN(TstDrawingSurface)
#include "tst_drawingsurface.moc"
