// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small bar chart of the teacher's view: a title, one bar per category with its figure above it
// and its label under it, or a one-line message when there is nothing to show. Painted with
// QPainter; where each bar goes is a public function, so the painting and its tests agree.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace lucheved {

class BarChart : public QWidget
{
    Q_OBJECT
public:
    struct Bar {
        QString label; // under the bar: "4", "№3"
        double value = 0;
        QString text;  // above the bar: "12", "67 %"
        QColor colour;
    };

    explicit BarChart(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // The bars and the value of a full-height bar (at least the largest value); an empty list
    // shows the message instead.
    void setBars(const QList<Bar> &bars, double maximum);
    // Grid lines at these fractions of the full height, labelled (e.g. 0.5 → "50 %").
    void setGrid(const QList<QPair<double, QString>> &lines);
    void setMessage(const QString &message);

    QString title() const { return m_title; }
    const QList<Bar> &bars() const { return m_bars; }
    QString message() const { return m_message; }
    // Whether the message is what shows (no bars).
    bool showsMessage() const { return m_bars.isEmpty(); }

    // The rectangle of bar i at the widget's present size (empty for a bar of value 0).
    QRect barRect(int i) const;
    // The area the bars stand in.
    QRect plotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The horizontal slot of bar i: the bar and the room on either side of it.
    QRect slotRect(int i) const;

    QString m_title;
    QList<Bar> m_bars;
    double m_maximum = 1;
    QList<QPair<double, QString>> m_grid;
    QString m_message;
};

} // namespace lucheved
