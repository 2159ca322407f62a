// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mastercode.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <sodium.h>

namespace lucheved {

namespace {

// The limits a stored hash may ask for: the program writes the interactive cost (64 MiB, t=2);
// the library's moderate cost (256 MiB, t=3) is still accepted, a cost that would take seconds or
// gigabytes on every wrong answer is not.
constexpr long long kMostMemoryKiB = 256 * 1024;
constexpr long long kMostPasses = 4;

bool libraryReady()
{
    // Idempotent and thread-safe; fails only when the system has no source of random numbers.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The bytes that are hashed: the code in UTF-8, its letters in their composed Unicode form.
QByteArray codeBytes(const QString &code)
{
    return code.normalized(QString::NormalizationForm_C).toUtf8();
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), size_t(bytes.size()));
}

} // namespace

QByteArray hashMasterCode(const QString &code)
{
    if (!libraryReady() || code.isEmpty())
        return QByteArray();
    QByteArray bytes = codeBytes(code);
    char out[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    wipe(bytes);
    return failed ? QByteArray() : QByteArray(out);
}

bool wellFormedMasterCodeHash(const QByteArray &stored)
{
    if (stored.isEmpty() || stored.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    // $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>, salt and hash in unpadded base64.
    static const QRegularExpression form(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,9}),t=([0-9]{1,9}),p=([0-9]{1,3})\\$[A-Za-z0-9+/]{11,64}\\$[A-Za-z0-9+/]{22,86}$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(stored));
    if (!match.hasMatch())
        return false;
    const long long memory = match.captured(1).toLongLong();
    const long long passes = match.captured(2).toLongLong();
    const long long lanes = match.captured(3).toLongLong();
    // libsodium checks only single-lane hashes; it makes no other kind.
    return memory >= 8 && memory <= kMostMemoryKiB && passes >= 1 && passes <= kMostPasses && lanes == 1;
}

CodeCheck checkMasterCode(const QString &answer, const QByteArray &stored)
{
    if (!wellFormedMasterCodeHash(stored) || !libraryReady())
        return CodeCheck::Malformed;
    // Cancel or an empty field: no code is empty, so the slow check can be spared.
    if (answer.isEmpty())
        return CodeCheck::Differs;
    QByteArray bytes = codeBytes(answer);
    const QByteArray hash = stored; // a terminated copy for the C interface
    const bool matches = crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                                  static_cast<unsigned long long>(bytes.size()))
                         == 0;
    wipe(bytes);
    return matches ? CodeCheck::Matches : CodeCheck::Differs;
}

MasterCodeStatus masterCodeStatus()
{
    const StoredMasterCode stored = storedMasterCode();
    switch (stored.kind) {
    case StoredMasterCode::Kind::Hashed:
        return wellFormedMasterCodeHash(stored.hash) ? MasterCodeStatus::Hashed : MasterCodeStatus::Broken;
    case StoredMasterCode::Kind::Plain:
        return MasterCodeStatus::Plain;
    case StoredMasterCode::Kind::Default:
        break;
    }
    return MasterCodeStatus::Default;
}

bool opensWithTeachersCode(const QString &answer)
{
    const StoredMasterCode stored = storedMasterCode();
    if (stored.kind != StoredMasterCode::Kind::Hashed)
        return opensWithMasterCode(answer, stored.plain);
    switch (checkMasterCode(answer, stored.hash)) {
    case CodeCheck::Matches:
        return true;
    case CodeCheck::Differs:
        return false;
    case CodeCheck::Malformed:
        break;
    }
    // Said where someone may read it (a terminal, the session's log); the hash itself never.
    qWarning("%s", qPrintable(brokenMasterCodeMessage()));
    return false;
}

QString masterCodeNotice(MasterCodeStatus status)
{
    const QString how = QStringLiteral("задайте свой код командой «lucheved --set-master-code» "
                                       "(для всех учётных записей: «sudo lucheved --set-master-code --system»).");
    switch (status) {
    case MasterCodeStatus::Plain:
        return QStringLiteral("Код учителя хранится в настройках открытым текстом — его может прочитать любой ученик: ") + how;
    case MasterCodeStatus::Default:
        return QStringLiteral("Код учителя не менялся с установки программы: ") + how;
    case MasterCodeStatus::Broken:
        return brokenMasterCodeMessage();
    case MasterCodeStatus::Hashed:
        break;
    }
    return QString();
}

QString brokenMasterCodeMessage()
{
    return QStringLiteral("Код учителя в настройках (problemSets/masterCodeHash) испорчен: ни один код не подходит. "
                          "Задайте его заново командой «lucheved --set-master-code».");
}

} // namespace lucheved
