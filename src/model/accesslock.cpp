#include "accesslock.h"

#include "problemattempt.h"

#include <QSettings>

#include <cmath>

namespace lucheved {

int masterCode()
{
    const QSettings settings;
    const QVariant stored = settings.value(QLatin1String(kMasterCodeKey));
    bool ok = false;
    const int code = stored.toInt(&ok);
    return ok ? code : kDefaultMasterCode;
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
