// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's master code as the problem sets' lock and the journal view check it. The settings
// hold a slow salted hash of the code (Argon2id through libsodium, in its text form with the salt
// and the cost inside), so the settings file may be readable by every account; a plain code and
// the default are still understood, and the teacher's view then says that the code is in the clear.

#include "model/accesslock.h"

#include <QByteArray>
#include <QString>

namespace lucheved {

// A new hash of `code` for the settings, with a fresh random salt and the library's interactive
// cost (64 MiB, two passes: a fraction of a second to check). Empty when the library fails
// (no memory for it). The code is compared as typed, letter for letter (only its Unicode form is
// made canonical, so a letter typed as one or as two code points is the same letter).
QByteArray hashMasterCode(const QString &code);

// Whether `stored` is a hash this program can check: Argon2id in libsodium's text form, with a
// cost no greater than what a check may take on a school computer (at most 256 MiB and four
// passes). Anything else — a plain code under the hash's key, a cut-off line, another algorithm —
// is refused rather than guessed at.
bool wellFormedMasterCodeHash(const QByteArray &stored);

enum class CodeCheck {
    Matches,
    Differs,
    Malformed, // the stored hash cannot be checked: no code opens
};
CodeCheck checkMasterCode(const QString &answer, const QByteArray &stored);

// How the settings hold the code now (read afresh).
enum class MasterCodeStatus {
    Hashed,  // a well-formed hash: nothing to say
    Plain,   // a plain number under problemSets/masterCode, readable by every account
    Default, // nothing set: the code every installation starts with
    Broken,  // a hash that cannot be checked: no code opens until it is set again
};
MasterCodeStatus masterCodeStatus();

// The lock's test of an answer against the teacher's code as the settings hold it now: the hash
// when there is one (a broken one opens nothing), else the plain code or the default.
bool opensWithTeachersCode(const QString &answer);

// The one line the teacher's view shows for a plain or default code ("" for a hashed one), and
// the message for a broken hash. Neither ever contains the code or the hash.
QString masterCodeNotice(MasterCodeStatus status);
QString brokenMasterCodeMessage();

} // namespace lucheved
