// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "version.h"

#include "lucheved_version.h"

namespace lucheved {

QString programVersion()
{
    return QStringLiteral(LUCHEVED_VERSION);
}

} // namespace lucheved
