// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The library's entry point for the program, its tests and its tools.

#include "services/version.h"

#include <QString>

class QWidget;

namespace lucheved {

// Sets the look (Fusion style, fonts), creates the registry and shows the menu window Form3.
// With the environment variable LUCHEVED_EXIT_WHEN_SHOWN set, the program prints one line and
// quits as soon as the menu window has been painted (the start-up bench uses it); set to "warm",
// it quits only once the warm-up has run to its end too, so that its peak memory counts.
void startApplication();
// `lucheved --journal`: the look, then the teacher's view alone behind the master code; closing the
// view ends the program. False when the code was refused or cancelled: nothing opened.
bool startJournalApplication();
// The program's name, version and desktop id, and Qt's own texts in Russian; startApplication
// calls it, main calls it earlier so that --help and --version use them.
void describeProgram();
// Installs Qt's Russian translations (dialog buttons, the file dialog, context menus) whatever
// the system's language, since the program's own texts are Russian. False when they are not
// installed on this system (the program then runs with Qt's English texts).
bool loadQtTranslations();
// The single instance of "Form1" … "Form14", created with its load step on first touch.
QWidget *window(const QString &name);
// The Fusion style with flat button faces and the program's font; startApplication calls it,
// tests may too.
void applyLookAndFeel();

} // namespace lucheved
