// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's settings as a school manages them. A key present in the settings for every
// account of the computer (on Debian /etc/xdg/Lucheved/Lucheved.conf, on Windows the machine's
// registry key) is the school's decision: an account's own file cannot override it, whatever it
// says (a pupil who writes a code or a journal folder of their own changes nothing). A key the
// school left out comes from the account's own file, then the defaults.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace lucheved {

// Whether the settings for every account hold this key.
bool setForEveryAccount(const QString &key);

// The value of key: from the settings for every account when they hold it, else from the
// account's own; invalid when neither does.
QVariant settingValue(const QString &key);
// Whether either holds the key.
bool settingPresent(const QString &key);

// The settings that decide a group of keys read together (the master code's hash and its plain
// form are one decision): those for every account when they hold any of them, else the account's
// own (which fall back to those for every account for the rest).
std::unique_ptr<QSettings> settingsDeciding(const QStringList &keys);

} // namespace lucheved
