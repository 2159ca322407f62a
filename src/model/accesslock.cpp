// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accesslock.h"

#include "problemattempt.h"

#include "model/managedsettings.h"

#include <QSettings>

#include <cmath>

namespace lucheved {

namespace {

// The hash and the plain code are one decision: a school that set either for every account has
// decided the code, and the account's own file holds neither.
std::unique_ptr<QSettings> codeSettings()
{
    return settingsDeciding({QLatin1String(kMasterCodeHashKey), QLatin1String(kMasterCodeKey)});
}

} // namespace

int masterCode()
{
    const QVariant stored = codeSettings()->value(QLatin1String(kMasterCodeKey));
    bool ok = false;
    const int code = stored.toInt(&ok);
    return ok ? code : kDefaultMasterCode;
}

StoredMasterCode storedMasterCode()
{
    const std::unique_ptr<QSettings> decided = codeSettings();
    const QSettings &settings = *decided;
    StoredMasterCode stored;
    const QString hashKey = QLatin1String(kMasterCodeHashKey);
    if (settings.contains(hashKey)) {
        stored.kind = StoredMasterCode::Kind::Hashed;
        const QVariant value = settings.value(hashKey);
        // The hash has commas in it ("m=65536,t=2,p=1"): written by hand without quotes, the
        // settings file reads it as a list of texts.
        stored.hash = (value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                 : value.toString())
                          .toLatin1();
        return stored;
    }
    const QVariant plain = settings.value(QLatin1String(kMasterCodeKey));
    bool ok = false;
    const int code = plain.toInt(&ok);
    if (ok) {
        stored.kind = StoredMasterCode::Kind::Plain;
        stored.plain = code;
    }
    return stored;
}

QString weekdayName(int weekday)
{
    static const char16_t *const names[7] = {u"понедельник", u"вторник", u"среда",      u"четверг",
                                             u"пятница",     u"суббота", u"воскресенье"};
    if (weekday < 1 || weekday > 7)
        return QString();
    return QString::fromUtf16(names[weekday - 1]);
}

bool opensWithMasterCode(const QString &firstAnswer, int code)
{
    const std::optional<double> value = wholeTextAsNumber(firstAnswer);
    return value && *value == double(code);
}

} // namespace lucheved
