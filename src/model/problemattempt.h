// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small rules of a problem-set attempt that need no window: reading a typed choice as a number,
// the mark line, and counters that stop at their largest value instead of wrapping round.

#include <QString>

#include <limits>
#include <optional>

namespace lucheved {

// The whole typed text read as a number (blanks around it allowed), or nothing when it is empty,
// has anything else in it ("2abc", "1,5") or is not finite. Used where a typed text must be a
// number to mean anything: the variant choice and the master code of the lock.
std::optional<double> wholeTextAsNumber(const QString &text);

// The variant an answer to the variant prompt chooses: 1 or 2; 0 when it chooses none.
int variantOf(const QString &choice);

// "Оценка   " with the mark, "; ошибок - " with the errors, both numbers with a leading blank.
QString markCaption(int rightCount, int errorCount);

// Adds one unless the counter already holds its largest value.
template <class T> void addOneSaturating(T &counter)
{
    if (counter < std::numeric_limits<T>::max())
        ++counter;
}

} // namespace lucheved
