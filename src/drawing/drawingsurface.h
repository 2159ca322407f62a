// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture box or a window's client area that the program draws on at run time.
//
// Every primitive draws at once into an off-screen image and asks for a repaint of the touched
// rectangle only; paintEvent copies that part of the image. The image is kept until cleared, also
// while the surface is covered or hidden. Drawing is aliased (lines and text), so a colour read back
// with pixelAt is exactly the colour that was drawn.

#include "qtcolor.h"
#include "pixelstamps.h"
#include "model/scalemap.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace lucheved {

// One item of printText: a text is written unchanged, a number in the print form
// (" 100 ", "-10 ", " ,5 " in a Russian locale).
struct PrintItem
{
    PrintItem(const QString &t) : text(t) {}
    PrintItem(const char *t) : text(QString::fromUtf8(t)) {}
    PrintItem(double v);
    PrintItem(float v);
    PrintItem(int v);
    QString text;
};

class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget *parent = nullptr);

    // A 2-pixel sunken border around the interior, reported as the widget's contents margins, so
    // contentsRect() is the interior; the scale maps the interior only.
    void setBorder(bool border);
    bool hasBorder() const { return m_border > 0; }
    int borderWidth() const { return m_border; }
    QSize interiorSize() const;

    void setScale(double left, double top, double right, double bottom);
    const ScaleMap &scale() const;

    // Fills with the background colour, draws the fixed picture at the corner, position = (0, 0).
    void clear();
    // A dot of penWidth pixels at (x, y), or at position + (x, y) when relative; position = the point.
    void plot(double x, double y, std::optional<ColorRef> colour = std::nullopt, bool relative = false);
    // From position + (dx1, dy1) to (x2, y2), or to the first point + (x2, y2) when relative2.
    // filled: the axis-parallel box with the two points as corners. position = the second point.
    void line(double dx1, double dy1, double x2, double y2, bool relative2,
              std::optional<ColorRef> colour = std::nullopt, bool filled = false);
    // A circle round on screen about position + (dx, dy), radius in units of the x axis.
    void arc(double dx, double dy, double radius, std::optional<ColorRef> colour = std::nullopt);
    // Only the arc from start to end (radians, counter-clockwise on screen, 0 to the right);
    // end < start passes through angle 0. position = the centre.
    void arc(double dx, double dy, double radius, std::optional<ColorRef> colour, double start, double end);
    // The same with an absolute centre.
    void arcAt(double x, double y, double radius, std::optional<ColorRef> colour = std::nullopt);
    void arcAt(double x, double y, double radius, std::optional<ColorRef> colour, double start, double end);

    // The colour shown at the point (drawing or picture), -1 outside the surface. Read from the
    // design image, except at the very point the last press reported: at a scale above 100 % that
    // reads the device pixel pressed, which between two close lines may differ from its design
    // pixel.
    ColorRef pixelAt(double x, double y) const;
    ColorRef pixelAtPixel(int column, int row) const;

    // Writes the items one after another from position in foreColour (glyphs only).
    // newLine: position moves to the left edge one line lower; else it stays after the text.
    void printText(std::initializer_list<PrintItem> items, bool newLine = true);
    void printText(const QList<PrintItem> &items, bool newLine = true);

    // How wide and tall a text printText writes would be, in pixels.
    int textWidth(const QString &text);
    int textHeight();

    QPointF position() const { return m_position; }
    void setPosition(double x, double y) { m_position = QPointF(x, y); }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width < 1 ? 1 : width; }
    ColorRef foreColour() const { return m_foreColour; }
    void setForeColour(ColorRef colour) { m_foreColour = colour; }
    ColorRef backColour() const { return m_backColour; }
    // Clears to the new colour, also when it does not change.
    void setBackColour(ColorRef colour);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points > 0 ? points : m_fontSize; }

    // The fixed picture under the drawings, drawn at the upper-left corner at its natural size.
    void setPicture(const QImage &picture);
    // The same picture painted afresh at a device pixel ratio (its size the design size times the
    // ratio, its devicePixelRatio set): what a screen at 125-300 % shows instead of an enlarged
    // copy. The design picture stays what pixelAt reads.
    using PictureAtRatio = std::function<QImage(qreal ratio)>;
    void setPicture(const QImage &picture, PictureAtRatio sharp);
    const QImage &picture() const { return m_picture; }

    // Whether a handler listens to plain clicks (only such a surface takes focus by Tab, and
    // Space or Enter click it).
    bool answersClick() const;

    // Goes up whenever anything changes the picture (drawing, clearing, resizing): an animation
    // step that finds it as it left it knows nobody has drawn over it.
    quint64 revision() const { return m_revision; }

    // What is drawn, in design pixels (the interior, one image pixel per pixel of the design):
    // what pixelAt reads, at every scale.
    const QImage &image() const;
    // What the screen shows: at a device pixel ratio above 1 the same drawing painted afresh at
    // device resolution (its size the interior's times the ratio); at 1 the design image itself.
    const QImage &screenImage() const;
    qreal screenRatio() const { return m_ratio; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;  // Space and Enter click a focused surface

private:
    // Sizes the image to the interior. Runs in resizeEvent and before every change of the picture
    // (a hidden widget receives its resize event only when it is shown, but may be drawn on before).
    void fitImage();
    // The one case a reading fits the image: a hidden surface resized since it was last drawn on,
    // whose resize event Qt still holds back until it is shown.
    void fitPendingResize() const;
    // Sizes the device image to the interior at the screen's ratio; a surface moved to a screen
    // of another ratio starts from its design image enlarged until it is next cleared.
    void fitScreen();
    // Draws a primitive on the device image too, in design coordinates through a scaled painter.
    // centred: a pen of odd width, which aliased painting centres on the middle of a design
    // pixel (a line at x = 3 one pixel wide covers pixel 3); so must the device image.
    bool paintOnScreen(const ShapeKey &key, const PixelStamps::Reach &reach, QRgb rgb, bool centred,
                       const PixelStamps::Painting &paint);
    // The device pixels a box of design pixels is filled with on the screen's image.
    QRect deviceBox(const QRect &design) const;
    void touched(const QRect &pixels);
    // The same for a line from a to b whose pixels all lie within `reach` pixels of it across
    // and beyond its ends, `pixels` being the box that holds them: only the tiles along the line
    // are marked, not every tile of that box (a long slanting ray crosses few of them).
    void touchedAlong(const QRect &pixels, QPoint a, QPoint b, int reach);
    void markTiles(const QRect &pixels, const QPoint *a, const QPoint *b, int reach);
    // Asks for the repaint of the tiles touched since the last call, as one region; called at
    // most once per display frame (FramePacer).
    void flushTouched();
    QPointF toUser(const QPointF &widgetPos) const;
    // Remembers the device pixel a press fell on (at a ratio above 1), and reads it back.
    void notePressedPixel(const QPointF &widgetPos, const QPointF &user);
    std::optional<ColorRef> pressedPixelAt(double x, double y) const;
    QRgb rgbOf(std::optional<ColorRef> colour) const;
    void drawArc(QPointF centre, double radius, std::optional<ColorRef> colour,
                 std::optional<double> start, std::optional<double> end);
    // Draws a primitive through its stamp, or with QPainter where it has none.
    // False when the shape's pixels were known and all had its colour already: nothing to show.
    template <typename Paint>
    bool paintShape(const ShapeKey &key, const PixelStamps::Reach &reach, QRgb rgb, bool centred, const Paint &paint);
    // The drawing font of the current size and its measures, made once per size.
    const QFont &textFont();
    const QFontMetrics &textMetrics();

    mutable QImage m_image;   // mutable only for fitPendingResize
    mutable ScaleMap m_scale;
    QImage m_picture;
    PictureAtRatio m_sharpPicture;
    QPointF m_position;
    int m_border = 0;
    int m_penWidth = 1;
    ColorRef m_foreColour = colours::Black;
    ColorRef m_backColour = colours::White;
    double m_fontSize = 8.25;
    bool m_pressedInside = false;
    quint64 m_revision = 0;
    PixelStamps m_stamps;
    // The screen's copy at device resolution (null at a ratio of 1), with its own stamps.
    QImage m_screen;
    PixelStamps m_screenStamps;
    qreal m_ratio = 1.0;
    // The last press: the point reported, its design pixel and the screen image's pixel pressed.
    struct PressedPixel
    {
        QPointF user;
        QPoint design;
        QPoint shown;
    };
    std::optional<PressedPixel> m_pressedPixel;
    QImage m_sharpImage;   // m_sharpPicture at m_ratio, painted once
    double m_textFontSize = -1.0;
    std::optional<QFont> m_textFont;
    std::optional<QFontMetrics> m_textMetrics;
    QHash<QString, int> m_textAdvances;   // in the font of m_textFontSize
    // contentsRect() as last found, and the widget size it was found for.
    mutable QSize m_contentsFor;
    mutable QRect m_contents;
    QRect contents() const;
    // The picture in tiles of kTile pixels, those touched since the last repaint request marked:
    // one request per step instead of one per primitive (a region grown by hundreds of small
    // rectangles one at a time costs more than all the drawing). Smaller tiles hug a slanting
    // ray more closely, but every rectangle of a frame's region is a copy and a request to the
    // display server of its own, which costs this process more than the pixels saved (16-pixel
    // tiles: half the pixels, twice the rectangles, more processor time).
    static constexpr int kTile = 32;
    std::vector<quint8> m_touchedTiles;
    int m_tileColumns = 0;
    bool m_flushPending = false;
};

} // namespace lucheved
