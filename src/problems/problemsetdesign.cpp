// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemsetdesign.h"

#include "model/problembanks.h"
#include "model/windownames.h"

namespace lucheved {

namespace {

using K = ControlKind;

// Shared shades: the lighter one colours "Проверить" in the wave optics and quantum sets, and the
// stronger one colours "Справка" in all three sets.
constexpr ColorRef kLightGreen = colorRef(192, 255, 192);
constexpr ColorRef kGreen = colorRef(128, 255, 128);

// Text1's face is set by the window (a bold serif); the option buttons sit inside Frame1, which
// their rows name.
const ControlSpec kWaveOptics[] = {
    {"Text1", K::TextMulti, u"Text1", 8, 16, 561, 249},
    {"Frame1", K::Frame, u"Задачи", 600, 32, 121, 233, 12, colours::LightYellow},
    {"Command1", K::Button, u"Начать", 464, 320, 113, 33, 13.5, colours::LightCyan},
    {"Command2", K::Button, u"Проверить", 600, 320, 121, 33, 13.5, kLightGreen},
    {"Command5", K::Button, u"Справка", 600, 272, 121, 33, 13.5, kGreen},
    {"Command4", K::Button, u"Дополнительная задача", 464, 376, 113, 33},
    {"Command3", K::Button, u"Выход", 600, 376, 121, 33, 13.5, colours::Red},
    {"Label1", K::Label, u"Результат ответа", 8, 280, 169, 25, 12, colours::LightCyan},
    {"Label2", K::Label, nullptr, 8, 304, 169, 57, 13.5, colours::LightCyan},
    {"Label3", K::Label, u"Вариант", 192, 280, 73, 41, 12, kNoColour, colours::Red},
    {"Label4", K::Label, u"Константы, кликай мышкой", 8, 368, 377, 49, 9.75, colours::White},
};
// The option rows are kept apart from the main table. The window builds them in a second pass,
// after the main table has made Frame1, and design() records their count separately as M.
const ControlSpec kWaveOpticsOptions[] = {
    within("Frame1", {"Option1", K::Option, u"1", 16, 40, 97, 25}),
    within("Frame1", {"Option2", K::Option, u"2", 16, 72, 89, 33}),
    within("Frame1", {"Option3", K::Option, u"3", 16, 112, 89, 33}),
    within("Frame1", {"Option4", K::Option, u"4", 16, 152, 89, 33}),
    within("Frame1", {"Option5", K::Option, u"5", 16, 192, 97, 33}),
};

// Unlike wave optics, here Label4 is the variant caption and Label3 the clickable constants label.
// The design() call below passes these names, so the window finds each label by its role.
const ControlSpec kQuantumPhysics[] = {
    {"Text1", K::TextMulti, u"Text1", 8, 8, 553, 257},
    {"Frame1", K::Frame, u"Задачи", 584, 24, 129, 241, 12, colours::LightYellow},
    {"Command1", K::Button, u"Начало", 424, 320, 129, 33, 13.5, colours::LightCyan},
    {"Command2", K::Button, u"Проверить", 584, 320, 129, 33, 13.5, kLightGreen},
    {"Command5", K::Button, u"Справка", 584, 272, 129, 33, 13.5, kGreen},
    {"Command4", K::Button, u"Дополнительная задача", 424, 376, 129, 33},
    {"Command3", K::Button, u"Выход", 584, 376, 129, 33, 13.5, colours::Red},
    {"Label1", K::Label, u"Результат ответа", 8, 272, 169, 25, 12, colours::LightCyan},
    {"Label2", K::Label, nullptr, 8, 296, 169, 65, 13.5, colours::LightCyan},
    {"Label4", K::Label, u"Вариант", 192, 272, 73, 41, 12, kNoColour, colours::Red},
    {"Label3", K::Label, u"Константы (кликни мышкой)", 16, 368, 385, 57, 12, colours::White},
};
// The five rows step down Frame1 by 40 pixels, from 40 to 200. Only the last row is taller, at 33
// pixels.
const ControlSpec kQuantumPhysicsOptions[] = {
    within("Frame1", {"Option1", K::Option, u"1", 24, 40, 89, 25}),
    within("Frame1", {"Option2", K::Option, u"2", 24, 80, 97, 25}),
    within("Frame1", {"Option3", K::Option, u"3", 24, 120, 97, 25}),
    within("Frame1", {"Option4", K::Option, u"4", 24, 160, 89, 25}),
    within("Frame1", {"Option5", K::Option, u"5", 24, 200, 89, 33}),
};

// Refraction colours "Проверить" light cyan, like "Начало". Its Label2 has one more colour
// argument than the other two sets.
const ControlSpec kRefraction[] = {
    {"Text1", K::TextMulti, u"Text1", 8, 8, 553, 257},
    {"Frame1", K::Frame, u"Задачи", 584, 24, 129, 241, 12, colours::LightYellow},
    {"Command1", K::Button, u"Начало", 440, 328, 121, 33, 13.5, colours::LightCyan},
    {"Command2", K::Button, u"Проверить", 584, 328, 129, 33, 13.5, colours::LightCyan},
    {"Command5", K::Button, u"Справка", 584, 280, 129, 33, 13.5, kGreen},
    {"Command4", K::Button, u"Дополнительная задача", 440, 384, 121, 33},
    {"Command3", K::Button, u"Выход", 584, 384, 129, 33, 13.5, colours::Red},
    {"Label1", K::Label, u"Результат ответа", 8, 272, 169, 25, 12, colours::LightCyan},
    {"Label2", K::Label, nullptr, 8, 296, 169, 57, 13.5, colours::LightCyan, colours::Red},
    {"Label4", K::Label, u"Вариант", 200, 272, 73, 49, 12, kNoColour, colours::Red},
    {"Label3", K::Label, u"Константы, кликай мышкой", 8, 368, 401, 57, 12, colours::White},
};
// Narrower rows than the other sets (65 to 73 pixels wide) on the same 40-pixel steps.
const ControlSpec kRefractionOptions[] = {
    within("Frame1", {"Option1", K::Option, u"1", 24, 40, 65, 25}),
    within("Frame1", {"Option2", K::Option, u"2", 24, 80, 65, 25}),
    within("Frame1", {"Option3", K::Option, u"3", 24, 120, 73, 25}),
    within("Frame1", {"Option4", K::Option, u"4", 24, 160, 73, 25}),
    within("Frame1", {"Option5", K::Option, u"5", 24, 200, 73, 25}),
};

// N and M are deduced from the array sizes, so each count always matches its table. For example,
// kWaveOptics gives 11 controls and kWaveOpticsOptions gives 5 options.
template <int N, int M>
constexpr ProblemSetDesign design(QLatin1String name, int w, int h, const ControlSpec (&controls)[N],
                                  const ControlSpec (&options)[M], bool regular, const char *variantLabel,
                                  const char *constantsLabel, int markX, int markY, const ProblemBank &(*bank)())
{
    // regular fills both regularOptions and regularExtraButton, so in these designs the two are
    // always equal. For example, quantum physics (true) gets 12 pt regular options and a 9.75 pt
    // regular Command4, while wave optics (false) keeps the frame's and the window's faces.
    return {name, w, h, controls, N, options, M, regular, regular, variantLabel, constantsLabel, markX, markY, bank};
}

// The quantum and refraction sets are 458 pixels high (not 454 and 455), so that the 26-pixel mark
// picture at 432 is whole.
const ProblemSetDesign kDesigns[] = {
    design(windows::waveOpticsProblems, 750, 452, kWaveOptics, kWaveOpticsOptions, false, "Label3", "Label4", 8, 424, &waveOpticsBank),
    design(windows::quantumPhysicsProblems, 753, 458, kQuantumPhysics, kQuantumPhysicsOptions, true, "Label4", "Label3", 0, 432,
           &quantumPhysicsBank),
    design(windows::refractionProblems, 753, 458, kRefraction, kRefractionOptions, true, "Label4", "Label3", 0, 432, &refractionBank),
};

} // namespace

// The returned pointer refers to the static kDesigns array, so it stays valid for the whole run.
const ProblemSetDesign *problemSetDesign(const QString &name)
{
    // A linear search over the three designs, in table order.
    for (const ProblemSetDesign &d : kDesigns) {
        // An exact, case-sensitive match of the whole name against the window name.
        if (name == d.name)
            return &d;
    }
    // ProblemSetWindow dereferences this result without a check, so that window must only be built
    // with one of the three names above.
    return nullptr;
}

} // namespace lucheved
