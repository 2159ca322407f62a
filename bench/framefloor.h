// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The floor under every running loop: a bare widget, the size of the largest window, that has a
// 32-pixel square of its picture changed and repainted once per display frame, the way a running
// loop's picture goes out. What it costs (the toolkit's repaint, the copy to the display server
// and the wait for it, the event loop's wake) every loop that shows a moving picture costs at
// least. Used by bench_framefloor alone and by bench_cpu beside each animation
// (LUCHEVED_CPU_ROUNDS).

#include "cpushare.h"
#include "drawing/framepacer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace lucheved::bench {

class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_picture.fill(Qt::white);
        resize(m_picture.size());
    }
    // One frame: a square walks along a row, each frame's overlapping the last one's.
    void step()
    {
        ++m_frame;
        const QRect square(100 + (m_frame * 4) % 700, 200, 32, 32);
        QPainter(&m_picture).fillRect(square, QColor::fromHsv((m_frame * 7) % 360, 255, 255));
        update(square);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &r : event->region())
            painter.drawImage(r.topLeft(), m_picture, r);
    }

private:
    QImage m_picture{993, 586, QImage::Format_RGB32};
    int m_frame = 0;
};

// Shows a bare window, lets it settle for half a second, then repaints it once per display frame
// for the given seconds and returns the process's share of one core meanwhile.
inline double floorShare(int seconds, double *frameRate = nullptr)
{
    BareWindow window;
    window.show();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // The program's own frame: the screen's refresh rate, or 60 Hz where it says nothing sensible.
    const double hz = 1e9 / double(FramePacer::frameNanoseconds(&window));
    if (frameRate)
        *frameRate = hz;
    QObject::connect(&frames, &QTimer::timeout, &window, &BareWindow::step);
    QEventLoop loop;
    double share = 0;
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(500, &loop, [&] {
        frames.start(int(1000.0 / hz));
        cpu0 = processSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, &loop, [&] {
            share = (processSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
            loop.quit();
        });
    });
    loop.exec();
    return share;
}

} // namespace lucheved::bench
