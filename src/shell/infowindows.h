// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three small reading windows that close on a click: the instruction window Form2, the
// description window Form7 and the about window Form11.

#include "shell/formwindow.h"

#include <QStringList>

class QSyntaxHighlighter;

namespace lucheved {

// Form2: the lab-work instruction or the research window's help.
class InstructionWindow : public FormWindow
{
    Q_OBJECT
public:
    InstructionWindow();
    // Entries 1 … 23; entries 1 … 8 hold the lab-work instruction once its button was pressed.
    QStringList texts;
    void command1Click();
    static QStringList labInstruction();

private:
    QSyntaxHighlighter *m_pointLines = nullptr;
};

// Form7: the description of the program.
class DescriptionWindow : public FormWindow
{
    Q_OBJECT
public:
    DescriptionWindow();
};

// Form11: the about window.
class AboutWindow : public FormWindow
{
    Q_OBJECT
public:
    AboutWindow();
    static QString contactLine();
};

} // namespace lucheved
