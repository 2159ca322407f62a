// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a frame costs before the program draws anything: a bare widget, the size of the largest
// window, that has a 32-pixel square of its picture changed and repainted once per display
// frame, 60 times a second, the way a running loop's picture goes out. Its share of one core is
// the floor under every loop of bench_cpu on the same display (the toolkit's repaint, the copy to
// the display server and the wait for it, the event loop's wake). Run it beside bench_cpu:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_framefloor
// (LUCHEVED_CPU_SECONDS as for bench_cpu; QT_SCALE_FACTOR=2 in front for 200 %).

#include "cpushare.h"
#include "drawing/framepacer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Bare : public QWidget
{
public:
    Bare()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_picture.fill(Qt::white);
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = lucheved::bench::measuredSeconds();
    Bare window;
    window.resize(993, 586);
    window.show();

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    // The program's own frame: the screen's refresh rate, or 60 Hz where it says nothing sensible.
    const double hz = 1e9 / double(lucheved::FramePacer::frameNanoseconds(&window));
    QObject::connect(&frames, &QTimer::timeout, &window, &Bare::step);
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(500, [&] {
        frames.start(int(1000.0 / hz));
        cpu0 = lucheved::bench::processSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double share = (lucheved::bench::processSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
            std::printf("A bare window repainting a 32-pixel square once per display frame (%d s, %s, scale %.2f, "
                        "%.0f Hz):\n  %-50s %6.1f %% of one core\n",
                        seconds, qPrintable(QGuiApplication::platformName()), window.devicePixelRatioF(), hz,
                        "the floor under every loop", 100.0 * share);
            QCoreApplication::quit();
        });
    });
    return app.exec();
}
