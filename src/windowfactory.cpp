// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which class each of the fourteen windows is. One line per window.

#include "shell/infowindows.h"
#include "labs/calculatorwindow.h"
#include "labs/refractionlabwindow.h"
#include "labs/wavelengthlabwindow.h"
#include "shell/menuwindow.h"
#include "problems/picturetestwindow.h"
#include "problems/problemsetwindow.h"
#include "rainbow/rainbowwindow.h"
#include "research/researchwindow.h"
#include "spectra/spectrawindow.h"
#include "shell/windowregistry.h"
#include "model/windownames.h"

namespace lucheved {

// Maps a window name to a newly created window of the matching class, comparing the name with each
// constant from windows:: in turn and returning at the first match. The three problem-set names
// all make a ProblemSetWindow, which is handed the name itself to tell those sets apart. A name
// that matches none gives nullptr, so a caller must check the result before using it. Each widget
// is created here without a parent, so whoever receives it takes charge of deleting it.
QWidget *createWindow(const QString &name)
{
    if (name == windows::research)
        return new ResearchWindow;
    if (name == windows::instruction)
        return new InstructionWindow;
    if (name == windows::menu)
        return new MenuWindow;
    if (name == windows::waveOpticsProblems)
        return new ProblemSetWindow(name);
    if (name == windows::spectra)
        return new SpectraWindow;
    if (name == windows::calculator)
        return new CalculatorWindow;
    if (name == windows::description)
        return new DescriptionWindow;
    if (name == windows::pictureTest)
        return new PictureTestWindow;
    if (name == windows::lab6)
        return new WavelengthLabWindow;
    if (name == windows::lab4)
        return new RefractionLabWindow;
    if (name == windows::about)
        return new AboutWindow;
    if (name == windows::rainbow)
        return new RainbowWindow;
    if (name == windows::quantumPhysicsProblems)
        return new ProblemSetWindow(name);
    if (name == windows::refractionProblems)
        return new ProblemSetWindow(name);
    return nullptr;
}

} // namespace lucheved
