// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "facestyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace lucheved {

namespace {

// Swallows the second click of a double click on a button. Qt delivers it as a press, a
// double-click event and a release; the press has already put the button down, so at the
// double-click event the button is let up again, and the moves until the release are kept from
// pushing it down once more. The release then finds the button up and clicks nothing.
class SecondClickFilter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A button being destroyed still passes events here after its button part has gone: it
        // is only compared, never used as a button, unless it still is one.
        switch (event->type()) {
        case QEvent::MouseButtonDblClick: {
            auto *button = qobject_cast<QAbstractButton *>(watched);
            if (!button || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            button->setDown(false);
            m_swallowing = button;
            return true;
        }
        case QEvent::MouseMove:
            return m_swallowing && m_swallowing.data() == watched;
        case QEvent::MouseButtonRelease:
            if (m_swallowing.data() == watched)
                m_swallowing = nullptr;
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QAbstractButton> m_swallowing;
};

SecondClickFilter &secondClickFilter()
{
    static SecondClickFilter filter;
    return filter;
}

} // namespace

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

QRect FaceStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

void FaceStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractButton *>(widget))
        widget->installEventFilter(&secondClickFilter());
}

void FaceStyle::unpolish(QWidget *widget)
{
    if (qobject_cast<QAbstractButton *>(widget))
        widget->removeEventFilter(&secondClickFilter());
    QProxyStyle::unpolish(widget);
}

} // namespace lucheved
