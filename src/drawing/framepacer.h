// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Repaint requests of all drawing surfaces go out together, at most once per display frame.
//
// A loop stepping every 6 ms would otherwise have some 160 repaints a second sent to the screen,
// more than it can show; at 200 % each carries four times the pixels. The frames are a grid on
// the monotonic clock, one display frame long each: the first request in a frame that has sent
// nothing yet goes out at once, so a click's drawing shows without delay; a later one waits for
// the start of the next frame. Only the copying to the screen waits: what is drawn into a
// surface's image is there at once, and a loop's steps keep their pace. The loops' waits end on
// the same grid (SystemPlatform::wait), so a running loop wakes the processor once a frame, for
// its steps and their picture together.

#include <QWidget>

#include <functional>

namespace lucheved::FramePacer {

// Runs `flush` (which asks for the widget's repaint) with the next frame. Returns true when that
// frame is due now: `flush` then runs in the next round of events.
bool request(QWidget *widget, std::function<void()> flush);

// One display frame of the widget's screen (the primary one for none) in nanoseconds; 60 Hz
// where the screen does not say.
qint64 frameNanoseconds(const QWidget *widget = nullptr);

// The monotonic clock the frames are counted on, in nanoseconds.
qint64 now();

// Off: every request goes out at once, as many repaints as steps (bench_cpu --unpaced compares).
void setPaced(bool paced);
bool paced();

// Frames sent since the start (tests compare it with the steps of a loop).
qint64 framesSent();

} // namespace lucheved::FramePacer
