// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a code typed at a terminal without showing it: the teacher sets the master code over ssh
// or in a console as well as in a desktop's terminal, so no window and no display are involved.
// How the echo is turned off differs between systems (services/os.h).

#include "services/os.h"

namespace lucheved {

using os::readSecretLine;

} // namespace lucheved
