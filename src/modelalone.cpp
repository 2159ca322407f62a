// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked with the whole model library and Qt Core only; see src/CMakeLists.txt.
int main()
{
    return 0;
}
