// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The version of the build, written into every journal record and shown by --version.

#include <QString>

namespace lucheved {

// The version of the build, "0.1.0".
QString programVersion();

} // namespace lucheved
