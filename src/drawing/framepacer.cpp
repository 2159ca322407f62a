#include "framepacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace lucheved::FramePacer {

namespace {

struct Pending
{
    QPointer<QWidget> widget;
    std::function<void()> flush;
};

struct Clock
{
    QList<Pending> pending;
    QElapsedTimer last;   // when the last frame went out
    bool scheduled = false;
    bool paced = true;
    qint64 sent = 0;
};

Clock &clock()
{
    static Clock c;
    return c;
}

void flushFrame()
{
    Clock &c = clock();
    c.scheduled = false;
    c.last.start();
    ++c.sent;
    // A flush may draw and so ask again: that goes into the next frame.
    const QList<Pending> pending = std::exchange(c.pending, {});
    for (const Pending &p : pending) {
        if (p.widget)
            p.flush();
    }
}

} // namespace

qint64 frameNanoseconds(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    double rate = screen ? screen->refreshRate() : 0.0;
    if (!(rate >= 1.0 && rate <= 1000.0))
        rate = 60.0;
    return qint64(1.0e9 / rate);
}

bool request(QWidget *widget, std::function<void()> flush)
{
    Clock &c = clock();
    c.pending.append({widget, std::move(flush)});
    if (c.scheduled)
        return false;
    c.scheduled = true;
    const qint64 frame = frameNanoseconds(widget);
    const qint64 since = c.last.isValid() ? c.last.nsecsElapsed() : frame;
    if (since >= frame || !c.paced) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &flushFrame, Qt::QueuedConnection);
        return true;
    }
    const int ms = int((frame - since + 999999) / 1000000);
    QTimer::singleShot(ms, Qt::PreciseTimer, QCoreApplication::instance(), &flushFrame);
    return false;
}

void setPaced(bool paced)
{
    clock().paced = paced;
}

bool paced()
{
    return clock().paced;
}

qint64 framesSent()
{
    return clock().sent;
}

} // namespace lucheved::FramePacer
