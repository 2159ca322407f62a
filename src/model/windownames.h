// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every window of the program by its role. The names themselves ("Form1" … "Form14", "Journal")
// are the windows' object names, which the registry, the journal and the tests find them by; code
// says which window it means through these.

#include <QLatin1String>

namespace lucheved::windows {

inline constexpr QLatin1String research("Form1");
inline constexpr QLatin1String instruction("Form2");
inline constexpr QLatin1String menu("Form3");
inline constexpr QLatin1String waveOpticsProblems("Form4");
inline constexpr QLatin1String spectra("Form5");
inline constexpr QLatin1String calculator("Form6");
inline constexpr QLatin1String description("Form7");
inline constexpr QLatin1String pictureTest("Form8");
inline constexpr QLatin1String lab6("Form9");
inline constexpr QLatin1String lab4("Form10");
inline constexpr QLatin1String about("Form11");
inline constexpr QLatin1String rainbow("Form12");
inline constexpr QLatin1String quantumPhysicsProblems("Form13");
inline constexpr QLatin1String refractionProblems("Form14");
// The teacher's view of the class journal, a window of its own outside the registry.
inline constexpr QLatin1String journal("Journal");

// The fourteen windows of the registry, in the order of their names.
inline constexpr QLatin1String registered[] = {
    research, instruction, menu, waveOpticsProblems, spectra, calculator, description,
    pictureTest, lab6, lab4, about, rainbow, quantumPhysicsProblems, refractionProblems,
};

} // namespace lucheved::windows
