// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers shared by the tests of lab work 4: the window, its controls, and colours read back
// from its drawing.

#include "testsupport.h"

#include "drawing/drawingsurface.h"
#include "labs/refractionlabwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lucheved::test::refractionlab {

// Texts the window is expected to show in Label6, which message() returns; they must match the
// window's strings character for character, quotes around 'Пуск' included.
inline const QString kMissing = QStringLiteral("Введите данные");
inline const QString kTooLongOnEnter = QStringLiteral("Катет не может быть больше гипотенузы!");
inline const QString kTooLongOnStart = QStringLiteral("Катет должен быть меньше. Введите катет заново");
inline const QString kEnterAndStart = QStringLiteral("Введите данные в миллиметрах и нажмите 'Пуск'");
inline const QString kTooLarge = QStringLiteral("Слишком большое число. Введите данные в миллиметрах");
inline const QString kTooSmall = QStringLiteral("Слишком малое число. Введите данные в миллиметрах");
inline const QString kNothingToCompare = QStringLiteral("Сравнивать пока нечего: введите данные и нажмите 'Пуск'");

// Colours as ColorRef values, the type colourNear compares directly against pixelAtPixel results.
constexpr ColorRef kBlack = 0, kWhite = 16777215, kGrey = 14737632, kCyan = 16776960, kRed = 255, kGreen = 65280;

// Shows the window registered as Form10, then returns the registry's instance of it as a
// RefractionLabWindow.
inline RefractionLabWindow *openLab()
{
    WindowRegistry::get().show(QStringLiteral("Form10"));
    return WindowRegistry::get().instanceAs<RefractionLabWindow>(QStringLiteral("Form10"));
}

// Controls are found by object name. message, result and click use the found control at once, so
// the named control must exist.
inline QLineEdit *box(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
inline QString message(QWidget *w) { return w->findChild<QLabel *>(QStringLiteral("Label6"))->text(); }
inline QString result(QWidget *w) { return w->findChild<QPlainTextEdit *>(QStringLiteral("Text4"))->toPlainText(); }
inline QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QString::fromLatin1(name)); }
inline void click(QWidget *w, const char *name) { button(w, name)->click(); }
inline DrawingSurface *picture(QWidget *w, const char *name = "Picture1") { return w->findChild<DrawingSurface *>(QString::fromLatin1(name)); }

// Sets Text1, Text2 and Text3 in that order without pressing anything; construct adds the click on
// Command1.
inline void fill(QWidget *w, const QString &r, const QString &a, const QString &b)
{
    box(w, "Text1")->setText(r);
    box(w, "Text2")->setText(a);
    box(w, "Text3")->setText(b);
}

inline void construct(QWidget *w, const QString &r, const QString &a, const QString &b)
{
    fill(w, r, a, b);
    click(w, "Command1");
}

// Presses Return inside the box itself, so the box's own handling runs rather than Command1's.
inline void enter(QWidget *w, const char *name, const QString &text)
{
    box(w, name)->setText(text);
    QTest::keyClick(box(w, name), Qt::Key_Return);
}

// The colour at a point of the drawing or on a pixel next to it (lines are drawn in pixels, a
// point on the mathematical line may fall on its neighbour).
inline bool colourNear(const DrawingSurface *s, double x, double y, ColorRef colour)
{
    // Converts user coordinates to a pixel, then tests the 3×3 block around it, nine pixels,
    // returning on the first match.
    const QPoint p = s->scale().toPixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (s->pixelAtPixel(p.x() + dx, p.y() + dy) == colour)
                return true;
    return false;
}

inline bool showsInfOrNan(QWidget *w)
{
    // Gathers Label6, Text4 and every line edit's text. The match is a case-insensitive substring,
    // so "Inf", "NaN" and "-inf" all count, and so does any word containing those letters.
    QStringList texts{message(w), result(w)};
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        texts << e->text();
    for (const QString &t : texts)
        if (t.contains(QLatin1String("inf"), Qt::CaseInsensitive) || t.contains(QLatin1String("nan"), Qt::CaseInsensitive))
            return true;
    return false;
}


} // namespace lucheved::test::refractionlab
