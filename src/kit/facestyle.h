// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's look on top of Fusion: a command button given a face colour of its own (the red
// "Выход", the pale cyan "Исследование" …) shows that colour flat, as designed, instead of
// Fusion's pale gradient made from it. Its outline, focus frame and pressed look stay Fusion's.
// A check box or an option button takes a press anywhere on its face.

#include <QProxyStyle>

namespace lucheved {

class FaceStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Takes ownership of base (Fusion when null).
    explicit FaceStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // A check box or option button reacts to a press anywhere on its face, not only on its small
    // box or circle and its caption: the faces here are large coloured rectangles.
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;

    // Every button, check box and option button takes the second click of a double click as no
    // click: a pupil's habitual double click must not undo what the first click did.
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // A push button whose face colour differs from the style's own.
    static bool hasOwnFace(const QWidget *widget);
};

} // namespace lucheved
