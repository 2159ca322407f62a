#include "facestyle.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace lucheved {

FaceStyle::FaceStyle(QStyle *base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
{
}

bool FaceStyle::hasOwnFace(const QWidget *widget)
{
    if (!qobject_cast<const QPushButton *>(widget))
        return false;
    const QColor own = widget->palette().color(QPalette::Active, QPalette::Button);
    return own != QApplication::palette(widget).color(QPalette::Active, QPalette::Button);
}

void FaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_PanelButtonCommand || !hasOwnFace(widget))
        return;
    // Fusion has drawn its outline (highlighted when focused) round the button; the face inside it
    // is filled with the plain colour, a shade darker while the button is held down.
    QColor face = option->palette.color(QPalette::Button);
    if (option->state & (State_Sunken | State_On))
        face = face.darker(120);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect.adjusted(2, 3, -3, -2), face);
    painter->restore();
}

} // namespace lucheved
