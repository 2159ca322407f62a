// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pixels a primitive covers, remembered so that drawing it again costs a fill, not a rasterisation.
//
// Drawing is aliased and every colour is opaque, so a primitive either covers a pixel wholly or not
// at all, and which pixels it covers depends neither on its colour nor on what lies under it. An
// animation step draws the same wavefronts, rays and numbers over and over (and erases them with
// the same shapes in the background colour); QPainter rasterises each wide arc anew at a cost of
// many thousands of instructions, while its covered pixels, once known, are filled in a few hundred.
//
// A primitive seen for the first or second time is drawn by QPainter as before: only one drawn
// over and over (as an animation step is, while a wavelength that changes at every step is not) is
// worth the search for its pixels. Seen the third time, it is drawn by QPainter in white into a black scratch image of
// the picture's own size (so it is clipped exactly as on the picture), and the white runs found
// there become its stamp. A shape that left any pixel neither black nor white is not stamped: it is
// drawn by QPainter on the picture every time, as before.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>

namespace lucheved {

// The complete description of a primitive: its kind and every number (and text) QPainter is given.
struct ShapeKey
{
    std::array<quint64, 8> numbers{};
    QString text;
    bool operator==(const ShapeKey &other) const { return numbers == other.numbers && text == other.text; }
};

inline size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashBits(key.numbers.data(), sizeof(key.numbers), seed) ^ qHash(key.text, seed);
}

template <typename... T>
ShapeKey shapeKey(char kind, const T &...values)
{
    static_assert(sizeof...(T) < 8, "a key holds seven numbers");
    ShapeKey key;
    key.numbers[0] = quint64(quint8(kind));
    int i = 1;
    auto add = [&key, &i](const auto &value) {
        static_assert(sizeof(value) <= sizeof(quint64) && std::is_trivially_copyable_v<std::decay_t<decltype(value)>>);
        std::memcpy(&key.numbers[i++], &value, sizeof(value));
    };
    (add(values), ...);
    return key;
}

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
    // Where a circle (no angles) or an arc drawn by QPainter in box (a square about the centre)
    // with a pen of the given width can leave pixels; angles in sixteenths of a degree as QPainter
    // takes them.
    static Reach arcReach(const QRectF &box, int penWidth, std::optional<int> from16 = std::nullopt,
                          std::optional<int> span16 = std::nullopt);
    // Draws the primitive with the painter in the colour given (pen or brush as the primitive needs).
    using Painting = std::function<void(QPainter &painter, const QColor &colour)>;

    // Unchanged: the pixels were known and every one already had the colour (a step that draws
    // again what it drew before need not be shown again).
    enum class Fill { Done, Unchanged, NotStamped, Unknown };
    // Fills the pixels of the primitive described by key into image in rgb, if they are known.
    // NotStamped: the primitive must be drawn with QPainter (it is new, or not stampable);
    // Unknown: it is seen again, learn() it first. The image must not change size while stamps
    // are kept: forget() them first.
    Fill fill(QImage &image, const ShapeKey &key, QRgb rgb);
    // Finds the pixels of a primitive by drawing it on the scratch image of the picture's size.
    void learn(QSize size, const ShapeKey &key, const Reach &reach, const Painting &paint);

    // Draws the primitive on image in rgb: by its stamp where it has one (learned first when it
    // is seen often enough), else with QPainter. Done, or Unchanged when the stamp found every
    // pixel already of that colour.
    // (A template, so that the drawing called at every step is not wrapped in a function object.)
    template <typename Paint>
    Fill draw(QImage &image, const ShapeKey &key, const Reach &reach, QRgb rgb, const Paint &paint)
    {
        Fill done = fill(image, key, rgb);
        if (done == Fill::Unknown) {
            learn(image.size(), key, reach, paint);
            done = fill(image, key, rgb);
        }
        if (done == Fill::Done || done == Fill::Unchanged)
            return done;
        QPainter painter(&image);
        paint(painter, QColor(rgb));
        return Fill::Done;
    }

    // After the picture is resized: every stamp was clipped to the old size.
    void forget();

private:
    // `length` pixels from x on each of `rows` rows from y down: a straight line's rows, alike
    // but for the first and last, are one run.
    struct Run
    {
        int y;
        int x;
        int length;
        int rows;
    };
    struct Stamp
    {
        QList<Run> runs;
        bool exact = true;
        bool learned = false;   // else only seen
        int sightings = 1;
    };
    Stamp capture(QSize size, const Reach &reach, const Painting &paint);

    QHash<ShapeKey, Stamp> m_stamps;
    qsizetype m_runCount = 0;
    QImage m_scratch;   // black wherever no capture is under way
};

} // namespace lucheved
