#pragma once
// The program's look on top of Fusion: a command button given a face colour of its own (the red
// "Выход", the pale cyan "Исследование" …) shows that colour flat, as designed, instead of
// Fusion's pale gradient made from it. Its outline, focus frame and pressed look stay Fusion's.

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

    // A push button whose face colour differs from the style's own.
    static bool hasOwnFace(const QWidget *widget);
};

} // namespace lucheved
