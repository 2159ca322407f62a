// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colours as the program stores and compares them: a 32-bit number 0x00BBGGRR with red in the
// low byte, so 255 is red, 65280 green, 16711680 blue and 16777215 white. Colours read back from a
// drawing surface are numbers and are compared exactly.

#include <QtGlobal>

namespace lucheved {

using ColorRef = qint32;

constexpr ColorRef colorRef(int red, int green, int blue)
{
    return ColorRef((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int redOf(ColorRef c) { return c & 0xFF; }
constexpr int greenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(ColorRef c) { return (c >> 16) & 0xFF; }

// The colours that the drawing code uses by number.
namespace colours {
constexpr ColorRef Black = 0;
constexpr ColorRef Red = 255;
constexpr ColorRef Green = 65280;
constexpr ColorRef Blue = 16711680;
constexpr ColorRef White = 16777215;
constexpr ColorRef LightGrey = 14737632;   // 0xE0E0E0, the background of the research drawing
constexpr ColorRef Yellow = 65535;         // 0x00FFFF
constexpr ColorRef Orange = 33023;         // 0x0080FF
constexpr ColorRef Cyan = 16776960;        // 0xFFFF00
constexpr ColorRef Magenta = 16711935;     // 0xFF00FF
constexpr ColorRef Grey = 8421504;         // 0x808080
constexpr ColorRef LightCyan = colorRef(192, 255, 255);
// The faces of buttons, labels and frames that several windows share.
constexpr ColorRef LightYellow = colorRef(255, 255, 192); // "Очистить"/"Очистка", the problem sets' frame
constexpr ColorRef Canary = colorRef(255, 255, 128);      // deeper: the picture test's "Ввод ответа" alone
constexpr ColorRef Lavender = colorRef(192, 192, 255);    // lab work 4's "Призма", lab work 6's b, a and k
constexpr ColorRef Pink = colorRef(255, 128, 128);
constexpr ColorRef LightRed = colorRef(255, 192, 192);
} // namespace colours

} // namespace lucheved
