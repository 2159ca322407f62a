// What a frame costs before the program draws anything: a bare widget, the size of the largest
// window, that has a 32-pixel square of its picture changed and repainted once per display
// frame, 60 times a second, the way a running loop's picture goes out. Its share of one core is
// the floor under every loop of bench_cpu on the same display (the toolkit's repaint, the copy to
// the display server and the wait for it, the event loop's wake). Run it beside bench_cpu:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_framefloor
// (LUCHEVED_CPU_SECONDS as for bench_cpu; QT_SCALE_FACTOR=2 in front for 200 %).

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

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
    int seconds = 3;
    if (const char *env = std::getenv("LUCHEVED_CPU_SECONDS"))
        seconds = qBound(1, std::atoi(env), 60);
    Bare window;
    window.resize(993, 586);
    window.show();

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    const QScreen *screen = window.screen();
    const double hz = screen && screen->refreshRate() >= 20 && screen->refreshRate() <= 500 ? screen->refreshRate() : 60.0;
    QObject::connect(&frames, &QTimer::timeout, &window, &Bare::step);
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(500, [&] {
        frames.start(int(1000.0 / hz));
        cpu0 = processSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, [&] {
            const double share = (processSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
            std::printf("A bare window repainting a 32-pixel square once per display frame (%d s, %s, scale %.2f, "
                        "%.0f Hz):\n  %-50s %6.1f %% of one core\n",
                        seconds, qPrintable(QGuiApplication::platformName()), window.devicePixelRatioF(), hz,
                        "the floor under every loop", 100.0 * share);
            QCoreApplication::quit();
        });
    });
    return app.exec();
}
