// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture of a window as the pupil sees it, with a strip under it that says whose it is, when
// it was taken, which window it shows and the window's last mark or result.

#include "journal/journal.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

namespace lucheved {

class RecordingWindow;

// The height of the strip under the window, in the picture's pixels at a scale of 1.
inline constexpr int kSnapshotStripHeight = 44;

// The window's picture with the strip under it.
QImage snapshotImage(RecordingWindow &window, const QString &pupil, const QDateTime &time);

// Saves the picture as a PNG into "снимки/<the pupil's name made safe>/" of the journal folder
// (or of this computer's own folder when that cannot be written), never over an older picture.
// The pupil is the one whose work the window records, or the last name given.
journal::Saved saveSnapshot(RecordingWindow &window, std::function<void(const journal::Saved &)> late = {});

} // namespace lucheved
