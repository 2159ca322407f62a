// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mastercodecommand.h"

#include "model/accesslock.h"
#include "model/managedsettings.h"
#include "services/mastercode.h"
#include "services/secretinput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace lucheved {

namespace {

void say(int out, const QString &text)
{
    os::writeLine(out, text);
}

void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

// Whether this account may write the settings file: the file itself when it is there, otherwise
// the nearest folder above it that is (where the missing folders and the file would be made).
bool mayWrite(const QString &file)
{
    const QFileInfo info(file);
    if (info.exists())
        return info.isFile() && info.isWritable();
    QString folder = info.absolutePath();
    for (;;) {
        const QFileInfo above(folder);
        if (above.exists())
            return above.isDir() && above.isWritable();
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return false;
        folder = up;
    }
}

QString noRightText(const QString &file, bool system)
{
    return QStringLiteral("Нет права записи в %1%2 ")
        .arg(QDir::toNativeSeparators(file), system ? QStringLiteral(": запустите команду от имени root (sudo).") : QStringLiteral("."));
}

} // namespace

QString systemSettingsFile()
{
    // A file on Debian; on Windows the machine's registry key, which QSettings opens as well.
    const QString file = os::settingsFileForEveryAccount();
    return file.isEmpty() ? os::settingsForEveryAccount() : file;
}

QString masterCodeRefusal(const QString &code)
{
    if (code.isEmpty())
        return QStringLiteral("Код не введён.");
    for (const QChar c : code) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("В коде есть управляющие знаки: наберите его заново.");
    }
    if (code.front().isSpace() || code.back().isSpace())
        return QStringLiteral("Код не должен начинаться или кончаться пробелом: в окне его легко набрать иначе.");
    if (code.size() < kShortestMasterCode)
        return QStringLiteral("Код слишком короткий: нужно не меньше %1 знаков, лучше 6 и больше, с буквами.")
            .arg(kShortestMasterCode);
    return QString();
}

int setMasterCodeCommand(const QString &settingsFile, int in, int out)
{
    const QString unchanged = QStringLiteral("Код не изменён.");
    const bool system = !settingsFile.isEmpty();
    // Said before the code is typed: a teacher who forgot sudo need not type it twice for nothing.
    const QString target = system ? settingsFile : QSettings().fileName();
    // On Windows the settings are the registry's: the machine's part is written by an
    // administrator, the account's own by the account.
    const bool registry = target.contains(QLatin1String("HKEY_"));
    // The school's code for every account decides; one of this account's own would be ignored.
    if (!system && (setForEveryAccount(QLatin1String(kMasterCodeHashKey)) || setForEveryAccount(QLatin1String(kMasterCodeKey)))) {
        say(out, QStringLiteral("Код учителя задан для всех учётных записей компьютера (%1): код этой учётной записи "
                                "не действовал бы. ")
                         .arg(QDir::toNativeSeparators(systemSettingsFile()))
                     + unchanged);
        return 1;
    }
    if (registry ? system && !os::isAdministrator() : !mayWrite(target)) {
        say(out, noRightText(target, system) + unchanged);
        return 1;
    }
    std::optional<QByteArray> first = readSecretLine(in, out, QByteArrayLiteral("Новый код учителя: "));
    if (!first) {
        say(out, QStringLiteral("Ввод прерван. ") + unchanged);
        return 1;
    }
    const QString code = QString::fromUtf8(*first);
    wipe(*first);
    const QString refusal = masterCodeRefusal(code);
    if (!refusal.isEmpty()) {
        say(out, refusal + QLatin1Char(' ') + unchanged);
        return 1;
    }
    std::optional<QByteArray> second = readSecretLine(in, out, QByteArrayLiteral("Тот же код ещё раз: "));
    if (!second) {
        say(out, QStringLiteral("Ввод прерван. ") + unchanged);
        return 1;
    }
    const bool same = QString::fromUtf8(*second) == code;
    wipe(*second);
    if (!same) {
        say(out, QStringLiteral("Коды не совпали. ") + unchanged);
        return 1;
    }

    const QByteArray hash = hashMasterCode(code);
    if (hash.isEmpty()) {
        say(out, QStringLiteral("Не удалось вычислить хеш кода (не хватило памяти?). ") + unchanged);
        return 1;
    }
    if (system && !registry && !QDir().mkpath(QFileInfo(settingsFile).absolutePath())) {
        say(out, QStringLiteral("Не удалось создать папку %1: нужны права root (sudo lucheved --set-master-code --system). ")
                         .arg(QDir::toNativeSeparators(QFileInfo(settingsFile).absolutePath()))
                     + unchanged);
        return 1;
    }
    std::unique_ptr<QSettings> settings = system ? std::make_unique<QSettings>(settingsFile, registry ? QSettings::NativeFormat
                                                                                                    : QSettings::IniFormat)
                                                 : std::make_unique<QSettings>();
    const QString where = QDir::toNativeSeparators(settings->fileName());
    if (!settings->isWritable()) {
        say(out, noRightText(settings->fileName(), system) + unchanged);
        return 1;
    }
    // The hash alone: a plain code beside it would undo the point of it.
    settings->setValue(QLatin1String(kMasterCodeHashKey), QString::fromLatin1(hash));
    settings->remove(QLatin1String(kMasterCodeKey));
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        say(out, QStringLiteral("Не удалось записать %1. ").arg(where) + unchanged);
        return 1;
    }
    if (system)
        os::makeReadableByEveryAccount(settings->fileName());
    say(out, QStringLiteral("Код учителя сохранён в %1 (только его хеш, сам код нигде не записан).").arg(where));
    // `sudo lucheved --set-master-code` without --system sets root's own code, which no pupil's
    // account reads: a likely slip, so say so.
    if (!system && os::isAdministrator())
        say(out, QStringLiteral("Это настройки учётной записи root. Чтобы код действовал для всех учётных записей "
                                "компьютера, добавьте --system."));
    return 0;
}

} // namespace lucheved
