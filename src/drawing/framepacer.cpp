// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framepacer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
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
    qint64 lastFrame = -1;   // the grid frame the last frame went out in (frame length below)
    qint64 lastLength = 1;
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
    c.lastLength = frameNanoseconds();
    c.lastFrame = now() / c.lastLength;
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
    const QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    double rate = screen ? screen->refreshRate() : 0.0;
    if (!(rate >= 20.0 && rate <= 500.0))   // none, or not a screen's: the common 60 Hz
        rate = 60.0;
    return qint64(1.0e9 / rate);
}

qint64 now()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
}

bool request(QWidget *widget, std::function<void()> flush)
{
    Clock &c = clock();
    c.pending.append({widget, std::move(flush)});
    if (c.scheduled)
        return false;
    c.scheduled = true;
    // One grid for all surfaces, whose pictures go out together: the primary screen's frames.
    const qint64 frame = frameNanoseconds();
    const qint64 t = now();
    if (!c.paced || c.lastFrame < 0 || t / c.lastLength > c.lastFrame) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &flushFrame, Qt::QueuedConnection);
        return true;
    }
    const qint64 next = (t / frame + 1) * frame;
    const int ms = int((next - t + 999999) / 1000000);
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
