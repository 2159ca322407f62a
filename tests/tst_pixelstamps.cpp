// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The remembered pixels of a primitive must be exactly the pixels QPainter would have drawn, the
// first time (when they are found) and every later time (when they are filled in), over any
// picture underneath and clipped at the picture's edges.

#include "drawing/drawingsurface.h"
#include "drawing/fonts.h"
#include "drawing/pixelstamps.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace lucheved;

namespace {

double between(QRandomGenerator &random, double low, double high)
{
    return low + random.generateDouble() * (high - low);
}

// A picture with something on it: stripes of colours, so a shape drawn over it must cover the
// right pixels whatever lies below.
QImage busyPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return image;
}

struct Shape
{
    ShapeKey key;
    PixelStamps::Reach reach;
    PixelStamps::Painting paint;
};

QPen widePen(const QColor &c, int width, Qt::PenCapStyle cap = Qt::SquareCap)
{
    QPen pen{c};
    pen.setWidth(width);
    pen.setCapStyle(cap);
    return pen;
}

// A random arc, circle, line, dot or text, described as the drawing surface describes it.
Shape randomShape(QRandomGenerator &random, QSize size, int index)
{
    const ShapeKey key = shapeKey('x', index);
    const int kind = random.bounded(5);
    const int width = 1 + random.bounded(8);
    if (kind <= 1) {
        const double cx = between(random, -200.0, size.width() + 200.0);
        const double cy = between(random, -200.0, size.height() + 200.0);
        const double r = kind == 0 ? between(random, 0.3, 700.0) : between(random, 0.3, 30.0);
        const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
        const bool whole = random.bounded(4) == 0;
        const int from16 = random.bounded(360 * 16);
        const int span16 = random.bounded(8) == 0 ? random.bounded(3) : random.bounded(360 * 16 + 1);
        const PixelStamps::Reach reach = whole ? PixelStamps::arcReach(box, width)
                                               : PixelStamps::arcReach(box, width, from16, span16);
        return {key, reach, [box, width, whole, from16, span16](QPainter &p, const QColor &c) {
                    p.setPen(widePen(c, width));
                    p.setBrush(Qt::NoBrush);
                    if (whole)
                        p.drawEllipse(box);
                    else
                        p.drawArc(box, from16, span16);
                }};
    }
    if (kind == 2) {
        const QPoint a(random.bounded(-100, size.width() + 100), random.bounded(-100, size.height() + 100));
        const QPoint b = random.bounded(6) == 0 ? a
                                                : QPoint(random.bounded(-100, size.width() + 100),
                                                         random.bounded(-100, size.height() + 100));
        const QRect reach = QRect(a, b).normalized().adjusted(-width - 2, -width - 2, width + 2, width + 2);
        return {key, {reach}, [a, b, width](QPainter &p, const QColor &c) {
                    p.setPen(widePen(c, width, width <= 1 ? Qt::SquareCap : Qt::RoundCap));
                    if (a == b)
                        p.drawPoint(a);
                    else
                        p.drawLine(a, b);
                }};
    }
    if (kind == 3) {
        const QRect box(random.bounded(-10, size.width() + 10), random.bounded(-10, size.height() + 10), width, width);
        return {key, {box.adjusted(-2, -2, 2, 2)}, [box](QPainter &p, const QColor &c) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(c);
                    p.drawEllipse(box);
                }};
    }
    const QFont font = drawingFont(between(random, 6.0, 20.0));
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral(" %1 ,5 Жj").arg(random.bounded(-1000, 1000));
    const QPoint at(random.bounded(-50, size.width()), random.bounded(-20, size.height()));
    const int h = metrics.height();
    const QRect reach = QRect(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text) + 2, h)
                            .adjusted(-h, -h, h, h);
    return {key, {reach}, [font, at, text](QPainter &p, const QColor &c) {
                p.setFont(font);
                p.setPen(c);
                p.drawText(at, text);
            }};
}

// A surface that notes which parts of it were repainted.
class WatchedSurface : public DrawingSurface
{
public:
    QRegion repainted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        repainted += event->region();
        DrawingSurface::paintEvent(event);
    }
};

} // namespace

class TstPixelStamps : public QObject
{
    Q_OBJECT
private slots:
    void sameAsPainter_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<QSize>("size");
        QTest::newRow("research picture") << 1 << QSize(1000, 400);
        QTest::newRow("small strip") << 2 << QSize(120, 40);
        QTest::newRow("tall") << 3 << QSize(300, 700);
    }

    // Every shape drawn twice in different colours over a busy picture, once through its stamp,
    // once by QPainter straight on the picture.
    void sameAsPainter()
    {
        QFETCH(int, seed);
        QFETCH(QSize, size);
        QRandomGenerator random(seed);
        QImage stamped = busyPicture(size);
        QImage painted = stamped.copy();
        PixelStamps stamps;
        QList<Shape> shapes;
        for (int i = 0; i < 150; ++i)
            shapes.append(randomShape(random, size, i));
        int filled = 0;
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < shapes.size(); ++i) {
                const Shape &shape = shapes.at(i);
                const QRgb rgb = qRgb(random.bounded(256), random.bounded(256), random.bounded(256));
                // Seen first and second: drawn by QPainter; seen the third time: learned; then filled in.
                PixelStamps::Fill done = stamps.fill(stamped, shape.key, rgb);
                if (done == PixelStamps::Fill::Unknown) {
                    QCOMPARE(round, 2);
                    stamps.learn(size, shape.key, shape.reach, shape.paint);
                    done = stamps.fill(stamped, shape.key, rgb);
                }
                filled += round == 3 && (done == PixelStamps::Fill::Done || done == PixelStamps::Fill::Unchanged);
                if (done == PixelStamps::Fill::NotStamped) {
                    QPainter p(&stamped);
                    shape.paint(p, QColor(rgb));
                }
                {
                    QPainter p(&painted);
                    shape.paint(p, QColor(rgb));
                }
                if (stamped != painted) {
                    int differing = 0;
                    for (int y = 0; y < size.height(); ++y)
                        for (int x = 0; x < size.width(); ++x)
                            differing += stamped.pixel(x, y) != painted.pixel(x, y);
                    QFAIL(qPrintable(QStringLiteral("shape %1 (round %2) differs in %3 pixels").arg(i).arg(round).arg(differing)));
                }
            }
        }
        // Nearly every shape is stamped (not those wholly outside the picture, which cover nothing).
        QVERIFY2(filled > shapes.size() / 2, qPrintable(QString::number(filled)));
    }

    // The same through the drawing surface: a step drawn, erased and drawn again leaves the same
    // picture as the first drawing.
    void surfaceRepeatsItself()
    {
        DrawingSurface s;
        s.resize(1000, 400);
        s.setBackColour(colours::LightGrey);
        s.setScale(0, -200, 1000, 200);
        auto step = [&s](ColorRef colour) {
            s.setPenWidth(3);
            for (int k = 1; k <= 20; ++k) {
                s.plot(200, -20, colour);
                s.arc(0, 0, k * 25.3, colour, 5.5, 0.8);
            }
            s.setPenWidth(1);
            s.plot(100, 50, colour);
            s.printText({PrintItem(123)});
        };
        step(colours::Black);
        const QImage first = s.image().copy();
        step(colours::LightGrey);
        step(colours::Black);
        QCOMPARE(s.image(), first);
    }

    // Whatever a step draws on a shown surface is repainted once events are processed, also a
    // drawing at the last pixels of a border; nothing is asked for while the surface is hidden.
    void touchedPixelsAreRepainted()
    {
        WatchedSurface s;
        s.setBorder(true);
        s.resize(404, 204);
        s.setScale(0, 0, 400, 200);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QTRY_VERIFY(!s.repainted.isEmpty());
        QTest::qWait(20);
        s.repainted = QRegion();
        s.setPenWidth(3);
        s.plot(10, 10, colours::Red);
        s.setPosition(0, 0);
        s.line(300, 150, 399.5, 199.5, false, colours::Blue);
        s.setPenWidth(1);
        s.plot(399.5, 0.5, colours::Green);
        s.plot(200.5, 100.5, colours::Green);
        // Interior pixels as widget pixels: the border is 2 pixels wide.
        for (const QPoint p : {QPoint(10, 10), QPoint(200, 100), QPoint(399, 199), QPoint(399, 0)})
            QTRY_VERIFY2(s.repainted.contains(p + QPoint(2, 2)), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // A far corner nothing was drawn near is left alone.
        QVERIFY(!s.repainted.contains(QPoint(2, 199 + 2)));
    }
};

QTEST_MAIN(TstPixelStamps)
#include "tst_pixelstamps.moc"
