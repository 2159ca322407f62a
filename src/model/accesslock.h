// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lock in front of the problem sets: the teacher gives the class either the master code (typed
// at the first prompt) or today's weekday name (typed at the second). The master code is a setting
// so a teacher can change it; it is read afresh at every try. The settings normally hold only a
// slow salted hash of it (`lucheved --set-master-code`); a plain number is still understood, so no
// school is locked out by an update, and the teacher's view says that it should be replaced.

#include <QByteArray>
#include <QString>

namespace lucheved {

// The QSettings key of the master code and the code used when the setting is absent or not a
// whole number. 9 is no weekday number: the menu shows today's number just before the prompt.
inline constexpr const char *kMasterCodeKey = "problemSets/masterCode";
inline constexpr int kDefaultMasterCode = 9;
// The key of the code's hash (libsodium's Argon2id text form). When present it alone decides: the
// plain key and the default are then ignored, also when the hash cannot be read.
inline constexpr const char *kMasterCodeHashKey = "problemSets/masterCodeHash";

// What the settings hold of the master code.
struct StoredMasterCode {
    enum class Kind {
        Default, // no key at all: the code is kDefaultMasterCode
        Plain,   // a whole number under kMasterCodeKey (in the clear, readable by every pupil)
        Hashed,  // kMasterCodeHashKey is present (well-formed or not: the caller checks)
    };
    Kind kind = Kind::Default;
    int plain = kDefaultMasterCode; // the code for Default and Plain
    QByteArray hash;                // for Hashed: never shown, never logged
};

// Reads the settings afresh.
StoredMasterCode storedMasterCode();

// The master code from the program's settings (organisation and application names are set at
// start-up), or the default.
int masterCode();

// The lower-case Russian name of weekday 1 (Monday) … 7 (Sunday); empty outside that range.
QString weekdayName(int weekday);

// True when the whole first answer reads as a number equal to the code; an empty answer (Cancel),
// "9abc" or a blank text never does.
bool opensWithMasterCode(const QString &firstAnswer, int code);

} // namespace lucheved
