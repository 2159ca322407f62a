// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// `lucheved --set-master-code [--system]`: the teacher types a new master code twice, unseen, and
// its hash goes into a settings file — the account's own, or with --system (as root) the file every
// account of the computer reads. A terminal command: it opens no window and needs no display.

#include <QString>

namespace lucheved {

// The shortest code the command takes. The hash may be read by every pupil, and a short code is
// quickly found by trying them all against it; the README recommends more, and letters.
inline constexpr int kShortestMasterCode = 4;

// The settings file for every account: /etc/xdg/Lucheved/Lucheved.conf, or the file named by the
// environment variable LUCHEVED_SYSTEM_SETTINGS (tests, and a staging folder for an image of the
// class's computers).
QString systemSettingsFile();

// Why a new code is refused, in the command's words; "" when it is acceptable.
QString masterCodeRefusal(const QString &code);

// Asks for the code on `out`, reads it from `in` twice, and writes its hash under
// problemSets/masterCodeHash into `settingsFile` (empty: the account's own settings file), removing
// a plain problemSets/masterCode there; other keys are kept. Messages go to `out`. Returns the exit
// status: 0 when the hash is stored, 1 when nothing was changed.
int setMasterCodeCommand(const QString &settingsFile, int in, int out);

} // namespace lucheved
