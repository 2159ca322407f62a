// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rainbowmnemonics.h"

#include <QStringList>

namespace lucheved::rainbow {

namespace {

const std::array<Step, kStepCount> &steps()
{
    // The colours run from red to violet; orange is a warm (255, 192, 128), light blue is cyan.
    static const std::array<Step, kStepCount> table = {{
        {colours::Red,                {QStringLiteral("К"), QStringLiteral("аждый")},  {QStringLiteral("К"), QStringLiteral("ак")}},
        {colorRef(255, 192, 128),     {QStringLiteral("О"), QStringLiteral("хотник")}, {QStringLiteral("О"), QStringLiteral("днажды")}},
        {colours::Yellow,             {QStringLiteral("Ж"), QStringLiteral("елает")},  {QStringLiteral("Ж"), QStringLiteral("ак")}},
        {colours::Green,              {QStringLiteral("З"), QStringLiteral("нать")},   {QStringLiteral("З"), QStringLiteral("вонарь")}},
        {colours::Cyan,               {QStringLiteral("Г"), QStringLiteral("де")},     {QStringLiteral("Г"), QStringLiteral("оловой")}},
        {colours::Blue,               {QStringLiteral("С"), QStringLiteral("идит")},   {QStringLiteral("С"), QStringLiteral("ломал")}},
        {colours::Magenta,            {QStringLiteral("Ф"), QStringLiteral("азан")},   {QStringLiteral("Ф"), QStringLiteral("онарь")}},
    }};
    return table;
}

constexpr int kRowHeight = 20;
constexpr int kWordX = 100;
constexpr int kBarX = 200;
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 20;

} // namespace

const Step &step(int s)
{
    if (s < 1 || s > kStepCount)
        s = 1;
    return steps()[std::size_t(s - 1)];
}

const Word &word(int s, bool secondSentence)
{
    return secondSentence ? step(s).second : step(s).first;
}

QString sentence(bool secondSentence)
{
    QStringList words;
    for (int s = 1; s <= kStepCount; ++s)
        words << word(s, secondSentence).first + word(s, secondSentence).rest;
    return words.join(QLatin1Char(' '));
}

QPoint wordPosition(int s)
{
    return {kWordX, kRowHeight * s};
}

QRect barRect(int s)
{
    // Both corners are painted, so a bar covers 201 × 21 pixels and consecutive bars overlap by
    // one row: the seven stand as one block from y 25 to 165.
    return QRect(QPoint(kBarX, kRowHeight * s + 5), QPoint(kBarX + kBarWidth, kRowHeight * s + 5 + kBarHeight));
}

QRect wipeRect()
{
    return QRect(QPoint(kWordX, 5), QPoint(kWordX + 200, 5 + 160));
}

} // namespace lucheved::rainbow
