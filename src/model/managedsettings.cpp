// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/managedsettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace lucheved {

namespace {

// Opens a new system-scope store, named by the application's organization and name, on every call.
// The caller owns it, and each function below reads the every-account settings only through one of
// these.
std::unique_ptr<QSettings> everyAccount()
{
    return std::make_unique<QSettings>(QSettings::SystemScope, QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

} // namespace

bool setForEveryAccount(const QString &key)
{
    return everyAccount()->contains(key);
}

QVariant settingValue(const QString &key)
{
    const std::unique_ptr<QSettings> system = everyAccount();
    if (system->contains(key))
        return system->value(key);
    // Reached only when the system scope lacks the key, so a value in the every-account settings
    // always wins over the account's own.
    return QSettings().value(key);
}

bool settingPresent(const QString &key)
{
    return QSettings().contains(key);
}

// Decides for the whole group at once. If the system scope holds even one of the keys, all of them
// are read from it, so one decision is never split between two sources.
std::unique_ptr<QSettings> settingsDeciding(const QStringList &keys)
{
    std::unique_ptr<QSettings> system = everyAccount();
    if (std::any_of(keys.cbegin(), keys.cend(), [&system](const QString &key) { return system->contains(key); }))
        return system;
    return std::make_unique<QSettings>();
}

} // namespace lucheved
