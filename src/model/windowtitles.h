// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each window is called on the task bar, to a screen reader and in the class journal: the
// desktop's "what — program" order ("Исследование — Лучевед"); the menu is the program itself.

#include <QString>

namespace lucheved {

// The program's name as the pupil reads it.
QString programDisplayName();

// The window's title without the program's name ("Лабораторная работа №6"); empty for an unknown name.
QString windowWork(const QString &formName);

// The full title: "Лабораторная работа №6 — Лучевед", or "Лучевед" for the menu.
QString windowTitleOf(const QString &formName);

} // namespace lucheved
