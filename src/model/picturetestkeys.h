// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The answer key of the spectra picture test: for each of the five tests, which of the four
// numbered check boxes must be ticked, which must stay empty, and which the key does not look at.

#include <array>

namespace lucheved::picturetest {

constexpr int kTestCount = 5;
constexpr int kBoxCount = 4;

enum class Box
{
    Ticked,    // the number is part of the right answer
    Unticked,  // the number is wrong and must stay empty
    Ignored    // the key does not look at this box
};

using Key = std::array<Box, kBoxCount>;  // boxes 1 … 4
using Ticks = std::array<bool, kBoxCount>;

// The key of test 1 … 5; a number outside gives a key that looks at no box.
const Key &keyOf(int test);

// Whether the ticked boxes answer the test rightly: every box the key looks at agrees. A test
// outside 1 … 5 is never answered rightly.
bool isRight(int test, const Ticks &ticked);

} // namespace lucheved::picturetest
