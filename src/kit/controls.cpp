// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "drawing/drawingsurface.h"
#include "drawing/fonts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace lucheved {

void Button::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is kept here and cleared from the option, so the style paints only the button's
    // face and frame; the caption is drawn last, at the size found below.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The caption's room is 3 pixels in from the left and right and 2 from the top and bottom.
    // Both the cache key and the fitting search use this rectangle.
    QRect area = rect().adjusted(3, 2, -3, -2);
    if (!option.icon.isNull()) {
        // A button with a picture: the picture fills the face, the caption stands over it.
        painter.drawPixmap(rect().adjusted(2, 2, -2, -2), icon().pixmap(iconSize()));
    }
    // How the caption is set (its size and wrapping) depends only on the caption, the face and the
    // font: worked out once per such triple in the program's run, not at every paint, since the
    // search below measures the text several times and a window paints all its buttons at once.
    struct Fit { int size; int flags; };
    static QHash<QString, Fit> fits;
    // The parts are joined with the unit separator 0x1f, so a caption cannot run into the size or
    // the font key. A button 120 by 30 gives an area of 114x26, and that appears in its key.
    const QString key = caption + QLatin1Char('\x1f') + QString::number(area.width()) + QLatin1Char('x')
                        + QString::number(area.height()) + QLatin1Char('\x1f') + font().key();
    auto known = fits.constFind(key);
    if (known == fits.constEnd()) {
        // The largest size at which the caption fits with the given wrapping, or 0 when none does.
        auto fittingSize = [&](int wrapping) {
            QFont f = font();
            // Sizes are tried from the font's pixel size down, one pixel at a time, for at most 20
            // tries. Starting at 16 px, it tries 16, 15, 14, 13 and 12, then stops with 0. A font
            // sized in points reports a pixel size of -1, so it is tried only as it is.
            for (int guard = 0; guard < 20; ++guard) {
                const QRect need = QFontMetrics(f).boundingRect(area, wrapping, caption);
                if (need.width() <= area.width() && need.height() <= area.height())
                    return f.pixelSize();
                if (f.pixelSize() <= 12)   // 9 pt: no smaller
                    break;
                f.setPixelSize(f.pixelSize() - 1);
            }
            return 0;
        };
        // Word wrap is tried first, so words stay whole. Wrapping anywhere is tried only when no
        // size down to 12 px fits with it.
        Fit fit{0, Qt::AlignCenter | Qt::TextWordWrap};
        fit.size = fittingSize(fit.flags);
        if (fit.size == 0) {
            // A button narrower than one word (a tall, narrow one) stacks the letters instead.
            const int anywhere = Qt::AlignCenter | Qt::TextWrapAnywhere;
            fit.size = fittingSize(anywhere);
            // When neither wrapping fits, the size stays 0 and the flags stay word wrap. The paint
            // below then uses the font capped at 12 px.
            if (fit.size != 0)
                fit.flags = anywhere;
        }
        // Once there are more than 4096 entries, the whole cache is emptied before the new entry
        // goes in. Later paints build the entries again.
        if (fits.size() > 4096)
            fits.clear();
        known = fits.insert(key, fit);
    }
    const int size = known->size;
    const int flags = known->flags;
    QFont f = font();
    // Only a font set in pixels is resized. A font set in points is drawn as it is.
    if (f.pixelSize() > 0)
        f.setPixelSize(size != 0 ? size : std::min(f.pixelSize(), 12));
    painter.setFont(f);
    // The ButtonText role, taken from the disabled group when the button is disabled, greys the
    // caption. setTextColour sets this same role.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, flags, caption);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; any other press disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release inside the label. Pressing, dragging out and
    // releasing outside emits nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

// The second click of a double click arrives as a press and then this event: it clicks nothing.
void ClickableLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Disarming here means the release that follows the second press finds nothing pressed and
    // emits nothing.
    m_pressed = false;
    event->accept();
}

ClickableImage::ClickableImage(QWidget *parent) : QWidget(parent) {}

void ClickableImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // As for the label: the release after a double click emits no click.
    m_pressed = false;
    event->accept();
}

bool isClickKey(const QKeyEvent *event)
{
    // The modifiers must be exactly none, so Shift+Space or Ctrl+Enter press nothing.
    return event->modifiers() == Qt::NoModifier
           && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

void paintFocusFrame(QWidget *w)
{
    if (!w->hasFocus())
        return;
    QPainter painter(w);
    // On a scaled screen the half-pixel shift puts the one-pixel dotted line on whole device
    // pixels, as ShapeOutline does. The rectangle shrunk by (1, 1, -2, -2) draws the frame one
    // pixel inside every edge.
    if (w->devicePixelRatioF() > 1.0)
        painter.translate(0.5, 0.5);
    QPen pen(w->palette().color(QPalette::Highlight), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(w->rect().adjusted(1, 1, -2, -2));
}

bool ClickableLabel::hasClickHandler() const
{
    // This is true when any receiver is connected to clicked, whatever the receiver is.
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked));
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    // The click keys emit clicked whether or not a handler is connected. All other keys go on to
    // QLabel.
    if (isClickKey(event)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::setOutlined(bool outlined)
{
    // Setting the value the label already has returns without a repaint.
    if (m_outlined == outlined)
        return;
    m_outlined = outlined;
    update();
}

// qGray weighs red, green and blue 11:16:5 out of 32. Pure green gives 127, so it is outlined.
// Pure red gives 79 and pure blue 39, so they are not.
bool needsOutline(const QColor &text)
{
    // Red, blue and violet read on white as they are; green, cyan, yellow, orange and white do not.
    return qGray(text.rgb()) >= 100;
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    const QColor colour = palette().color(foregroundRole());
    // Only plain text is outlined, because the copies are laid out with drawItemText, which treats
    // the text as plain.
    if (m_outlined && !text().isEmpty() && textFormat() != Qt::RichText && needsOutline(colour)) {
        // The text in the dark colour one pixel off in each of eight directions, then the text
        // itself on top, laid out as the label lays out a plain text.
        QPainter painter(this);
        QPalette dark = palette();
        dark.setColor(foregroundRole(), QColor::fromRgb(kOutlineColour));
        // The copies' area is shrunk by the label's margin and given its alignment, mirrored in a
        // right-to-left layout, so they line up under the text QLabel paints.
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
                          | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        // The eight dark copies must be drawn before QLabel::paintEvent, which paints the coloured
        // text over them.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0)
                    style()->drawItemText(&painter, area.translated(dx, dy), flags, dark, isEnabled(), text(), foregroundRole());
    }
    QLabel::paintEvent(event);
    // The focus frame comes last, so it stays visible over the text.
    paintFocusFrame(this);
}

bool ClickableImage::hasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableImage::clicked));
}

void ClickableImage::keyPressEvent(QKeyEvent *event)
{
    if (isClickKey(event)) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClickableImage::setImage(const QImage &image)
{
    // A plain image drops any earlier painter, so it is never painted again at another ratio. Its
    // own device pixel ratio is recorded as the one it was painted at.
    m_atRatio = nullptr;
    m_image = image;
    m_ratio = image.devicePixelRatio();
    if (!image.isNull())
        resize(image.deviceIndependentSize().toSize());
    update();
}

void ClickableImage::setImage(const QImage &image, ImageAtRatio atRatio)
{
    // setImage must come first: it clears m_atRatio, and the painter is stored only after that.
    setImage(image);
    m_atRatio = std::move(atRatio);
    if (isVisible() && paintAtWidgetRatio())
        update();
}

void ClickableImage::setDeferredImage(QSize size, ImageAtRatio paint)
{
    m_image = QImage();
    // A ratio of 0 marks the image as not yet painted, so the first call of paintAtWidgetRatio
    // always paints it.
    m_ratio = 0;
    m_atRatio = std::move(paint);
    resize(size);
    // A hidden widget waits for showEvent, so nothing is painted until the picture is first shown.
    if (isVisible() && paintAtWidgetRatio())
        update();
}

bool ClickableImage::paintAtWidgetRatio()
{
    const qreal ratio = devicePixelRatioF();
    // Nothing is repainted without a painter, or when the stored ratio is positive and equals the
    // widget's. A zero ratio is tested apart, since qFuzzyCompare cannot compare with 0. An image
    // painted at 1.0 on a window moved to a 1.5 screen is painted again at 1.5.
    if (!m_atRatio || (m_ratio > 0 && qFuzzyCompare(m_ratio, ratio)))
        return false;
    m_image = m_atRatio(ratio);
    m_ratio = ratio;
    return true;
}

void ClickableImage::showEvent(QShowEvent *)
{
    if (paintAtWidgetRatio())
        update();
}

void ClickableImage::paintEvent(QPaintEvent *)
{
    // A window moved to a screen of another scale repaints all of itself: the picture follows.
    paintAtWidgetRatio();
    if (!m_image.isNull()) {
        QPainter painter(this);
        // The image's own device pixel ratio makes it fill the design size, not its pixel size.
        painter.drawImage(0, 0, m_image);
    }
    paintFocusFrame(this);
}

void ClickableImage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // The base handler still runs, so the cursor and the selection work as usual.
    QPlainTextEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Unlike the label and the image, the release need not be inside the box. clicked is emitted
    // after the base handler has placed the cursor.
    const bool click = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    QPlainTextEdit::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ShapeOutline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // On a scaled screen the one-pixel outline covers its design pixels' device pixels, not
    // half of them on the left and top edges (see DrawingSurface::paintEvent).
    if (devicePixelRatioF() > 1.0)
        painter.translate(0.5, 0.5);
    painter.setPen(toQColor(borderColour));
    // With a one-pixel pen, the rectangle shrunk by one on the right and bottom covers pixels 0 to
    // width-1, so the whole outline lies inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void placeAt(QWidget *w, double x, double y)
{
    // lround rounds halves away from zero: 10.5 gives 11 and 10.4 gives 10.
    w->move(int(std::lround(x)), int(std::lround(y)));
}

void applyAnchors(QWidget *window, const Anchor *rows, int count)
{
    const double w = window->width();
    const double h = window->height();
    for (int i = 0; i < count; ++i) {
        const Anchor &a = rows[i];
        QWidget *c = window->findChild<QWidget *>(QString::fromLatin1(a.name));
        // A row naming a control the window lacks is skipped.
        if (!c)
            continue;
        // For a window 800 wide and a 137-pixel button anchored 133 from the right, x = 667. The
        // min then gives 800 - 137 = 663, so the button stands whole at the edge.
        const double x = a.from == AnchorX::Right ? w - a.x : a.x;
        const double y = h - a.aboveBottom;
        placeAt(c, std::min(x, w - c->width()), std::min(y, h - c->height()));
    }
}

void setFaceColour(QWidget *w, ColorRef colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, toQColor(colour));
    w->setPalette(p);
}

void setBackgroundColour(QWidget *w, ColorRef colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    p.setColor(QPalette::Base, toQColor(colour));
    w->setPalette(p);
    // Without auto-fill, the Window colour would not be painted behind a label.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, ColorRef colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, toQColor(colour));
    p.setColor(QPalette::Text, toQColor(colour));
    p.setColor(QPalette::ButtonText, toQColor(colour));
    w->setPalette(p);
}

ColorRef backgroundColourOf(const QWidget *w)
{
    // These read the Window and WindowText roles, which setBackgroundColour and setTextColour set.
    // A face set with setFaceColour is not what comes back.
    return fromQColor(w->palette().color(QPalette::Window));
}

ColorRef textColourOf(const QWidget *w)
{
    return fromQColor(w->palette().color(QPalette::WindowText));
}

void setFontPoints(QWidget *w, double points)
{
    w->setFont(uiFont(points));
}

void setFittingText(QLabel *label, const QString &text, double points)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    double size = points;
    // Sizes go down from points in quarter-point steps and stop at the first that fits, or at 9.
    // From 12, a text that first fits at 10.5 stops there after seven tries. When nothing fits,
    // the loop ends at 9.
    for (; size > 9.0; size -= 0.25) {
        const QRect need = QFontMetrics(uiFont(size)).boundingRect(room, flags, text);
        if (need.width() <= room.width() && need.height() <= room.height())
            break;
    }
    // The max also lifts a starting size below 9, for which the loop never runs, up to 9 pt.
    setFontPoints(label, std::max(size, 9.0));
    label->setText(text);
}

QPoint interiorOrigin(const QWidget *w)
{
    // A DrawingSurface starts its interior at its border width on both axes. Every other control
    // starts at (0, 0).
    if (auto *surface = qobject_cast<const DrawingSurface *>(w))
        return QPoint(surface->borderWidth(), surface->borderWidth());
    return QPoint(0, 0);
}

void buildControls(QWidget *window, const ControlSpec *rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const ControlSpec &s = rows[i];
        QWidget *parent = window;
        QPoint origin(0, 0);
        if (s.parent) {
            // The parent is looked up among controls already built, so its row must come earlier.
            // When it is not found, the control goes on the window at window coordinates.
            if (QWidget *host = window->findChild<QWidget *>(QString::fromLatin1(s.parent))) {
                parent = host;
                origin = interiorOrigin(host);
            }
        }
        // A null caption gives an empty text.
        const QString caption = s.caption ? QString::fromUtf16(s.caption) : QString();
        QWidget *w = nullptr;
        switch (s.kind) {
        case ControlKind::Button:
            w = new Button(caption, parent);
            break;
        case ControlKind::Label:
        case ControlKind::CentredLabel: {
            auto *label = new ClickableLabel(caption, parent);
            label->setWordWrap(true);
            label->setAlignment(s.kind == ControlKind::CentredLabel ? Qt::AlignHCenter | Qt::AlignTop
                                                                    : Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        case ControlKind::Text:
            w = new QLineEdit(caption, parent);
            break;
        case ControlKind::TextMulti: {
            auto *box = new TextBox(parent);
            box->setPlainText(caption);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // Words are wrapped at the box's width, and a word longer than a line is broken
            // anywhere.
            box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            w = box;
            break;
        }
        case ControlKind::Check:
            w = new QCheckBox(caption, parent);
            break;
        case ControlKind::Option:
            w = new QRadioButton(caption, parent);
            break;
        case ControlKind::Frame:
            w = new QGroupBox(caption, parent);
            break;
        case ControlKind::HScroll: {
            auto *bar = new QScrollBar(Qt::Horizontal, parent);
            w = bar;
            break;
        }
        case ControlKind::Picture:
        case ControlKind::PictureBorder: {
            auto *surface = new DrawingSurface(parent);
            surface->setBorder(s.kind == ControlKind::PictureBorder);
            w = surface;
            break;
        }
        case ControlKind::Image:
            w = new ClickableImage(parent);
            break;
        case ControlKind::Shape:
            w = new ShapeOutline(parent);
            // The outline lets the mouse through to whatever lies beneath it.
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        }
        // The object name is what findChild in applyAnchors and in later rows' parent lookups
        // matches.
        w->setObjectName(QString::fromLatin1(s.name));
        // Each value is rounded on its own. Position is offset by the parent's interior origin;
        // size is not.
        w->setGeometry(origin.x() + int(std::lround(s.x)), origin.y() + int(std::lround(s.y)), int(std::lround(s.w)),
                       int(std::lround(s.h)));
        if (s.points > 0)
            setFontPoints(w, s.points);
        // A button's colour goes to the Button role, the face that FaceStyle::hasOwnFace detects.
        // Every other control gets the colour as its background.
        if (s.face != kNoColour) {
            if (s.kind == ControlKind::Button)
                setFaceColour(w, s.face);
            else
                setBackgroundColour(w, s.face);
        }
        if (s.text != kNoColour)
            setTextColour(w, s.text);
    }
}

} // namespace lucheved
