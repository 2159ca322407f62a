// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether every text of a window fits its control, read with the control's own font metrics: a
// label's text in its rectangle (wrapped where the label wraps), a button's caption at no less than
// 9 pt, a check box's or option button's caption beside its box, a text box's text either whole or
// with a scroll bar to reach the rest, a read-only line's text in its width.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace lucheved::test {

// 9 pt at the screens' 96 dots per inch.
inline constexpr int kSmallestPixels = 12;

inline QString describe(const QWidget *w, const QString &text, const QString &why)
{
    return QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text.left(60), why);
}

inline QStringList misfits(const QWidget *window)
{
    QStringList out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty())
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect need = label->fontMetrics().boundingRect(r, flags, label->text());
            // One pixel of slack in height: it clips no more than the lowest row of a descender.
            if (need.width() > r.width() || need.height() > r.height() + 1)
                out << describe(w, label->text(), QStringLiteral("needs %1×%2 in %3×%4")
                                                      .arg(need.width()).arg(need.height()).arg(r.width()).arg(r.height()));
        } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            QFont f = button->font();
            if (f.pixelSize() > 0)
                f.setPixelSize(std::min(f.pixelSize(), kSmallestPixels));
            else
                f.setPointSizeF(std::min(f.pointSizeF(), 9.0));
            const QRect area = button->rect().adjusted(3, 2, -3, -2);
            // Words wrapped, or letters stacked on a tall narrow button.
            const auto fits = [&](int wrap) {
                const QRect need = QFontMetrics(f).boundingRect(area, Qt::AlignCenter | wrap, button->text());
                return need.width() <= area.width() && need.height() <= area.height();
            };
            if (!fits(Qt::TextWordWrap) && !fits(Qt::TextWrapAnywhere))
                out << describe(w, button->text(), QStringLiteral("caption does not fit at 9 pt"));
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            const auto *b = static_cast<const QAbstractButton *>(w);
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const bool check = qobject_cast<const QCheckBox *>(w) != nullptr;
            const QRect contents = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, b);
            if (b->fontMetrics().horizontalAdvance(b->text()) > contents.width() + 1
                || b->fontMetrics().height() > contents.height())
                out << describe(w, b->text(), QStringLiteral("caption wider than its place"));
        } else if (const auto *box = qobject_cast<const QPlainTextEdit *>(w)) {
            if (box->toPlainText().isEmpty())
                continue;
            const int docHeight = int(box->document()->size().height());  // lines, in this layout
            const bool scrolls = box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool whole = box->verticalScrollBar()->maximum() == 0;
            if (!whole && !scrolls)
                out << describe(w, box->toPlainText(), QStringLiteral("%1 lines, no scroll bar").arg(docHeight));
        } else if (const auto *line = qobject_cast<const QLineEdit *>(w)) {
            if (!line->isReadOnly() || line->text().isEmpty())
                continue;
            const int room = line->contentsRect().width() - 4;
            if (line->fontMetrics().horizontalAdvance(line->text()) > room)
                out << describe(w, line->text(), QStringLiteral("wider than the box"));
        }
    }
    return out;
}

// Every visible control of the window lies wholly inside its client area: a caption's frame cut at
// the right edge or the last line of an instruction below the bottom is what a pupil sees first.
// The menu's spectrum picture is the one control meant to start beyond the window's left edge (its
// violet end lies outside by design, the read-out measures from the picture's own edge); it is
// left out by name.
inline QStringList cutByEdge(const QWidget *window)
{
    QStringList out;
    const QRect client = window->rect();
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty() || w->isWindow())
            continue;
        if (window->objectName() == QLatin1String("Form3") && w->objectName() == QLatin1String("Picture1"))
            continue;
        // Only the window's own controls: a control inside a frame or a picture is checked against
        // the window through its parent's place.
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!client.contains(r))
            out << QStringLiteral("%1 at %2,%3 %4×%5 in a %6×%7 client area")
                       .arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                       .arg(client.width()).arg(client.height());
    }
    return out;
}

} // namespace lucheved::test
