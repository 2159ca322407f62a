// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "barchart.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lucheved {

namespace {

// kMargin is the gap between the widget's edge and the title, the grid labels and the plot;
// kWidestBar caps a bar's width in pixels.
constexpr int kMargin = 8;
constexpr int kWidestBar = 56;

} // namespace

BarChart::BarChart(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle with the Base colour, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BarChart::setTitle(const QString &title)
{
    m_title = title;
    setAccessibleName(title);
    update();
}

void BarChart::setBars(const QList<Bar> &bars, double maximum)
{
    m_bars = bars;
    double largest = 0;
    for (const Bar &bar : bars)
        largest = std::max(largest, bar.value);
    // The scale is the largest of the given maximum, the tallest bar and a tiny positive number,
    // so barRect never divides by zero when every value is 0; for example, maximum 5 with bars 3
    // and 7 gives 7.
    m_maximum = std::max({maximum, largest, 1e-9});
    QStringList said;
    for (const Bar &bar : bars)
        said << bar.label + QStringLiteral(": ") + bar.text;
    // Screen readers get each bar as "label: text", joined by commas, or the message when there
    // are no bars.
    setAccessibleDescription(bars.isEmpty() ? m_message : said.join(QStringLiteral(", ")));
    update();
}

void BarChart::setGrid(const QList<QPair<double, QString>> &lines)
{
    m_grid = lines;
    update();
}

void BarChart::setMessage(const QString &message)
{
    m_message = message;
    // The message is only the accessible description while there are no bars; the next setBars
    // replaces it.
    if (m_bars.isEmpty())
        setAccessibleDescription(message);
    update();
}

QSize BarChart::sizeHint() const
{
    return {360, 190};
}

QSize BarChart::minimumSizeHint() const
{
    return {200, 130};
}

QRect BarChart::plotArea() const
{
    const QFontMetrics fm(font());
    int left = kMargin;
    // The plot's left edge moves right to fit the widest grid label plus a 6 px gap.
    for (const auto &line : m_grid)
        left = std::max(left, kMargin + fm.horizontalAdvance(line.second) + 6);
    const int top = kMargin + fm.height() + 4 + fm.height() + 2; // title, then the figure above a full bar
    const int bottom = height() - kMargin - fm.height() - 4;     // the labels under the bars
    // max(top, bottom) keeps the plot's height from going negative in a short widget.
    return QRect(QPoint(left, top), QPoint(width() - kMargin - 1, std::max(top, bottom)));
}

QRect BarChart::slotRect(int i) const
{
    const QRect plot = plotArea();
    const int n = int(m_bars.size());
    if (n == 0)
        return {};
    // Slot edges come from rounding i/n of the width, so the slots tile the plot exactly; width
    // 100 with 3 bars gives edges 0, 33, 67, 100.
    const int x0 = plot.left() + int(std::lround(double(plot.width()) * i / n));
    const int x1 = plot.left() + int(std::lround(double(plot.width()) * (i + 1) / n));
    return QRect(x0, plot.top(), x1 - x0, plot.height());
}

QRect BarChart::barRect(int i) const
{
    if (i < 0 || i >= m_bars.size())
        return {};
    const QRect slot = slotRect(i);
    // A bar takes at most two thirds of its slot, so neighbours never touch.
    const int w = std::max(1, std::min(kWidestBar, slot.width() * 2 / 3));
    // Values are clamped to [0, maximum] and scaled to the slot's height; 3 of a maximum of 6 in a
    // 120 px slot gives 60 px, and a negative value gives none.
    const double value = std::clamp(m_bars[i].value, 0.0, m_maximum);
    const int h = int(std::lround(value / m_maximum * slot.height()));
    // A zero-height bar is an empty rectangle: paintEvent fills nothing and puts its text at the
    // plot's bottom.
    if (h <= 0)
        return {};
    return QRect(slot.left() + (slot.width() - w) / 2, slot.bottom() - h + 1, w, h);
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics fm(font());
    const QColor ink = palette().color(QPalette::Text);
    p.setPen(ink);
    p.drawText(QRect(kMargin, kMargin, width() - 2 * kMargin, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(m_title, Qt::ElideRight, width() - 2 * kMargin));

    if (m_bars.isEmpty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(rect().adjusted(kMargin, kMargin + fm.height(), -kMargin, -kMargin), Qt::AlignCenter | Qt::TextWordWrap,
                   m_message);
        return;
    }

    const QRect plot = plotArea();
    // Grid lines behind the bars, with their labels on the left.
    for (const auto &line : m_grid) {
        // A grid line's fraction runs from 0 at the plot's bottom to 1 at its top.
        const int y = plot.bottom() - int(std::lround(line.first * plot.height()));
        p.setPen(QPen(palette().color(QPalette::Midlight), 1, Qt::DashLine));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(QRect(kMargin, y - fm.height() / 2, plot.left() - kMargin - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, line.second);
    }

    // Labels under the bars: every one when they fit, else every second, third … one.
    int widestLabel = 1;
    for (const Bar &bar : m_bars)
        widestLabel = std::max(widestLabel, fm.horizontalAdvance(bar.label) + 4);
    const int slotWidth = std::max(1, plot.width() / int(m_bars.size()));
    // This is the ceiling of the widest label over the slot width; a 70 px label with 30 px slots
    // gives 3, so every third bar is labelled.
    const int labelEvery = std::max(1, (widestLabel + slotWidth - 1) / slotWidth);
    int widestText = 1;
    for (const Bar &bar : m_bars)
        widestText = std::max(widestText, fm.horizontalAdvance(bar.text) + 2);
    // The figures above the bars are drawn only when every one of them fits its slot.
    const bool textsFit = widestText <= slotWidth;

    for (int i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars[i];
        const QRect slot = slotRect(i);
        const QRect r = barRect(i);
        if (!r.isEmpty())
            p.fillRect(r, bar.colour.isValid() ? bar.colour : palette().color(QPalette::Highlight));
        p.setPen(ink);
        if (textsFit) {
            const int top = r.isEmpty() ? plot.bottom() : r.top();
            p.drawText(QRect(slot.left(), top - fm.height() - 1, slot.width(), fm.height()), Qt::AlignHCenter | Qt::AlignBottom,
                       bar.text);
        }
        if (i % labelEvery == 0)
            p.drawText(QRect(slot.left() - slotWidth, plot.bottom() + 3, slot.width() + 2 * slotWidth, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, bar.label);
    }
    p.setPen(palette().color(QPalette::Dark));
    // The baseline runs one pixel below the plot, just under the bars' bottom row.
    p.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
}

} // namespace lucheved
