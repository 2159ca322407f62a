// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemattempt.h"

#include "numberformat.h"

#include <cmath>

namespace lucheved {

std::optional<double> wholeTextAsNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Only digits, one sign, one point and an exponent may make up a number here: this also keeps
    // out "inf", "nan" and hexadecimal forms.
    for (const QChar ch : trimmed) {
        if (!(ch.isDigit() && ch.unicode() < 128) && ch != u'.' && ch != u'-' && ch != u'+' && ch != u'e' && ch != u'E')
            return std::nullopt;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int variantOf(const QString &choice)
{
    const std::optional<double> value = wholeTextAsNumber(choice);
    if (value && *value == 1)
        return 1;
    if (value && *value == 2)
        return 2;
    return 0;
}

QString markCaption(int rightCount, int errorCount)
{
    return QStringLiteral("Оценка   ") + leadingBlankForm(rightCount) + QStringLiteral("; ошибок - ")
        + leadingBlankForm(errorCount);
}

} // namespace lucheved
