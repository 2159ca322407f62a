// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturetestkeys.h"

namespace lucheved::picturetest {

namespace {

constexpr Box T = Box::Ticked;
constexpr Box U = Box::Unticked;
constexpr Box I = Box::Ignored;

// One row per test, boxes 1 … 4.
constexpr std::array<Key, kTestCount> kKeys = {{
    {U, T, U, U},  // 1: the spectrum of thermal radiation is the continuous one, number 2
    {U, T, T, U},  // 2: the mixture holds helium (2) and sodium (3), no hydrogen (1)
    {T, T, T, I},  // 3: the mixture holds all three elements; box 4, the mixture itself, is not looked at
    {U, U, U, T},  // 4: only mixture 4 shows the hydrogen lines
    {U, U, U, T},  // 5: only mixture 4 shows the helium lines
}};

constexpr Key kNoKey = {I, I, I, I};

} // namespace

const Key &keyOf(int test)
{
    if (test < 1 || test > kTestCount)
        return kNoKey;
    return kKeys[std::size_t(test - 1)];
}

bool isRight(int test, const Ticks &ticked)
{
    if (test < 1 || test > kTestCount)
        return false;
    const Key &key = keyOf(test);
    for (int box = 0; box < kBoxCount; ++box) {
        if (key[std::size_t(box)] == Box::Ticked && !ticked[std::size_t(box)])
            return false;
        if (key[std::size_t(box)] == Box::Unticked && ticked[std::size_t(box)])
            return false;
    }
    return true;
}

} // namespace lucheved::picturetest
