// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form6, the grating calculator "Калькулятор": λ = 1000 · Y · d / (X · k) µm from the legs X and Y
// measured in the research window, the grating period d and the order k. It keeps up to 50
// results, one per measured colour (the research window raises the count with each new Y), and
// lists them all in a scrolling list beside its controls.

#include "shell/formwindow.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;

namespace lucheved {

class DrawingSurface;

class CalculatorWindow : public FormWindow
{
    Q_OBJECT
public:
    CalculatorWindow();

    // The result table as it stands (entry i for i = 1 … 50; 0 marks an empty entry), for tests.
    float wavelengthAt(int i) const;

private:
    // Handlers.
    void command1Click();   // "="
    void command2Click();   // "Показать все"
    void command4Click();   // "Очистить"
    void backgroundClick();
    void label7Click();     // the hint

    // Module state.
    double inputY = 0, inputD = 0, inputX = 0, inputK = 0;
    double wavelengthCount = 0;
    std::array<float, 51> wavelengths{};   // entries 1 … 50

    DrawingSurface *clientArea = nullptr;
    QPlainTextEdit *list1 = nullptr;
    QLineEdit *text1 = nullptr, *text2 = nullptr, *text3 = nullptr, *text4 = nullptr, *text5 = nullptr,
              *text6 = nullptr;
};

} // namespace lucheved
