// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls of the windows and the table they are built from. A window's header lists its
// controls one row each (name, kind, caption, position, size, font, colour), as its design sheet.
// Every control's objectName is its name, so findChild<QWidget *>("Command2") reaches it.

#include "drawing/qtcolor.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace lucheved {

enum class ControlKind {
    Button,        // QPushButton
    Label,         // ClickableLabel, words wrapped, top-left aligned
    CentredLabel,  // ClickableLabel, centred
    Text,          // QLineEdit
    TextMulti,     // TextBox: multi-line, words wrapped
    Check,         // QCheckBox
    Option,        // QRadioButton (put it inside its Frame by parent)
    Frame,         // QGroupBox
    HScroll,       // horizontal QScrollBar
    Picture,       // DrawingSurface without border
    PictureBorder, // DrawingSurface with a sunken border
    Image,         // ClickableImage
    Shape,         // a rectangle outline
};

constexpr ColorRef kNoColour = -1;

struct ControlSpec
{
    const char *name;
    ControlKind kind;
    const char16_t *caption;
    double x, y, w, h;
    double points = 0;               // font size; 0 keeps the window's font
    ColorRef face = kNoColour;       // button face or label background
    ColorRef text = kNoColour;       // text colour
    // The control it stands in (a Frame, a Picture), named; x and y are then measured from that
    // control's interior (inside a picture's border). None: the window built.
    const char *parent = nullptr;
};

// The row of a control inside another one: within("Frame1", {"Option1", K::Option, …}).
constexpr ControlSpec within(const char *parent, ControlSpec row)
{
    row.parent = parent;
    return row;
}

// Where the interior of a control begins: inside the border of a bordered picture, else at its
// top-left corner.
QPoint interiorOrigin(const QWidget *w);

// A command button whose caption wraps onto several lines, and is set smaller only when even
// wrapped it would not fit, so no caption is ever cut off.
class Button : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
protected:
    void paintEvent(QPaintEvent *event) override;
};

// A label that reports a left click (press and release on it).
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Whether a handler listens to the click (only such a label takes focus by Tab).
    bool hasClickHandler() const;
    // A label that writes a colour in that colour ("голубой" in cyan on white, white on yellow-
    // green): a light text gets a dark outline of one pixel, so it reads on any bright ground,
    // on a projector too. The text keeps its colour.
    void setOutlined(bool outlined);
    bool isOutlined() const { return m_outlined; }
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;  // the second click is none
    void keyPressEvent(QKeyEvent *event) override;   // Space and Enter click
    void paintEvent(QPaintEvent *event) override;    // the outline, the focus frame
private:
    bool m_pressed = false;
    bool m_outlined = false;
};

// The dark of the outline round a light text, and whether a text colour is light enough to need it.
inline constexpr QRgb kOutlineColour = 0xff202020;
bool needsOutline(const QColor &text);

// A picture box that is not a drawing surface: shows an image at its natural size, reports clicks.
// On a scaled screen (a device pixel ratio above 1) it shows the picture painted afresh at the
// screen's resolution, when it is given the means to paint it.
class ClickableImage : public QWidget
{
    Q_OBJECT
public:
    // Paints the picture at a device pixel ratio: an image of the design size times the ratio,
    // with that devicePixelRatio (at 1, the design image).
    using ImageAtRatio = std::function<QImage(qreal ratio)>;

    explicit ClickableImage(QWidget *parent = nullptr);
    // An image shown as it is (its device-independent size is the widget's).
    void setImage(const QImage &image);
    // The design image, shown at the widget's devicePixelRatioF() as `atRatio` paints it; painted
    // again whenever that ratio changes (the window moved to a screen of another scale).
    void setImage(const QImage &image, ImageAtRatio atRatio);
    // Takes the size now and paints the image only when the picture is first shown, so that a
    // window with many pictures of which one shows at a time (the menu's slides) opens at once;
    // it is painted at the widget's ratio, and again when that changes.
    void setDeferredImage(QSize size, ImageAtRatio paint);
    // The image shown, at the ratio it was last painted at; null for a deferred one that has not
    // been shown yet.
    const QImage &image() const { return m_image; }
    bool hasClickHandler() const;
signals:
    void clicked();
protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;  // the second click is none
    void keyPressEvent(QKeyEvent *event) override;
private:
    // Paints the image afresh when the widget's ratio is not the one it was painted at; true if so.
    bool paintAtWidgetRatio();
    QImage m_image;
    ImageAtRatio m_atRatio;
    qreal m_ratio = 0;   // the ratio m_image was painted at; 0 before a deferred one is painted
    bool m_pressed = false;
};

// A multi-line text box with word wrap that reports a left click inside it.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
signals:
    void clicked();
protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
private:
    bool m_pressed = false;
};

// A rectangle outline (a frame drawn on its parent).
class ShapeOutline : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ColorRef borderColour = colours::Black;
protected:
    void paintEvent(QPaintEvent *event) override;
};

// Creates the controls of the table as children of parent (or of the control a row names as its
// parent, found among parent's descendants and placed within its interior), in table order (which
// is also the Tab order).
void buildControls(QWidget *parent, const ControlSpec *rows, int count);
template <int N> void buildControls(QWidget *parent, const ControlSpec (&rows)[N]) { buildControls(parent, rows, N); }

// The layout rule of a resizable window: a control keeps its distance from the bottom edge (the
// distance of its top above it) and from the right edge, or stays at its left position. Each
// window keeps its own table; applyAnchors moves the named controls when the window is resized.
// A few distances are smaller than the control they place (a 137-pixel button 133 pixels from the
// right edge): such a control stops just inside the edge, whole, rather than being cut by it.
enum class AnchorX { Right, Left };
struct Anchor
{
    const char *name;
    double x;                        // distance from the right edge, or the left position
    double aboveBottom;              // distance of the control's top above the bottom edge
    AnchorX from = AnchorX::Right;
};
void applyAnchors(QWidget *window, const Anchor *rows, int count);
template <int N> void applyAnchors(QWidget *window, const Anchor (&rows)[N]) { applyAnchors(window, rows, N); }

// Space, Enter and Return: the keys that press a focused clickable control.
bool isClickKey(const QKeyEvent *event);
// A dotted frame just inside the widget, shown while it has the keyboard focus.
void paintFocusFrame(QWidget *w);

// Geometry at 96 dpi: positions may be fractional in the designs, and are rounded here.
void placeAt(QWidget *w, double x, double y);

// Colours through the palette (the Fusion style draws with them).
void setFaceColour(QWidget *w, ColorRef colour);     // button face
void setBackgroundColour(QWidget *w, ColorRef colour); // label / window background
void setTextColour(QWidget *w, ColorRef colour);
ColorRef backgroundColourOf(const QWidget *w);
ColorRef textColourOf(const QWidget *w);
void setFontPoints(QWidget *w, double points);

// Sets the label's text at the largest size from points down to 9 pt (in steps of a quarter point)
// at which it fits the label, words wrapped; 9 pt when none does. A long message so loses no line.
void setFittingText(QLabel *label, const QString &text, double points);

} // namespace lucheved
