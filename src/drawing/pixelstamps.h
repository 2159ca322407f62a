#pragma once
// The pixels a primitive covers, remembered so that drawing it again costs a fill, not a rasterisation.
//
// Drawing is aliased and every colour is opaque, so a primitive either covers a pixel wholly or not
// at all, and which pixels it covers depends neither on its colour nor on what lies under it. An
// animation step draws the same wavefronts, rays and numbers over and over (and erases them with
// the same shapes in the background colour); QPainter rasterises each wide arc anew at a cost of
// many thousands of instructions, while its covered pixels, once known, are filled in a few hundred.
//
// A primitive seen for the first time is drawn by QPainter in white into a black scratch image of
// the picture's own size (so it is clipped exactly as on the picture), and the white runs found
// there become its stamp. A shape that left any pixel neither black nor white is not stamped: it is
// drawn by QPainter on the picture every time, as before.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

#include <functional>
#include <optional>

class QPainter;
class QColor;

namespace lucheved {

class PixelStamps
{
public:
    // Where a primitive's pixels can lie, as rows of the picture.
    struct Reach
    {
        Reach(const QRect &box) : box(box) {}
        Reach(const QRect &box, double centreX, double centreY, double innerRadius, double outerRadius)
            : box(box), centreX(centreX), centreY(centreY), innerRadius(innerRadius), outerRadius(outerRadius)
        {
        }
        QRect box;   // every covered pixel lies inside
        // For a (part of a) ring: only pixels between the two radii about the centre can be covered.
        std::optional<double> centreX, centreY;
        double innerRadius = 0.0;
        double outerRadius = 0.0;
    };
    // Draws the primitive with the painter in the colour given (pen or brush as the primitive needs).
    using Painting = std::function<void(QPainter &painter, const QColor &colour)>;

    // Draws the primitive described by key into image in rgb; returns false if nothing could be
    // stamped (the caller then draws it with QPainter itself). The image must not change size
    // while stamps are kept: forget() them first.
    bool draw(QImage &image, const QByteArray &key, const Reach &reach, QRgb rgb, const Painting &paint);

    // After the picture is resized: every stamp was clipped to the old size.
    void forget();

private:
    struct Run
    {
        int y;
        int x;
        int length;
    };
    struct Stamp
    {
        QList<Run> runs;
        bool exact = true;
    };
    Stamp capture(QSize size, const Reach &reach, const Painting &paint);

    QHash<QByteArray, Stamp> m_stamps;
    qsizetype m_runCount = 0;
    QImage m_scratch;   // black wherever no capture is under way
};

} // namespace lucheved
