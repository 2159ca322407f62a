// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowtitles.h"
#include "windownames.h"

namespace lucheved {

namespace {

struct TitleRow {
    // The window's object name and its title without the program's name.
    QLatin1String form;
    const char16_t *work;
};

// The menu's work is empty, so its title is the program's name alone; the journal has a row though
// it is not in the registry.
const TitleRow kTitles[] = {
    {windows::menu, u""},
    {windows::research, u"Исследование"},
    {windows::instruction, u"Инструкция"},
    {windows::waveOpticsProblems, u"Задачи: волновая оптика"},
    {windows::spectra, u"Спектры"},
    {windows::calculator, u"Калькулятор"},
    {windows::description, u"Описание"},
    {windows::pictureTest, u"Тест: спектры"},
    {windows::lab6, u"Лабораторная работа №6"},
    {windows::lab4, u"Лабораторная работа №4"},
    {windows::about, u"О программе"},
    {windows::rainbow, u"Радуга"},
    {windows::quantumPhysicsProblems, u"Задачи: квантовая физика"},
    {windows::refractionProblems, u"Задачи: преломление света"},
    {windows::journal, u"Журнал"}, // the teacher's view of the class journal
};

} // namespace

QString programDisplayName()
{
    return QStringLiteral("Лучевед");
}

QString windowWork(const QString &formName)
{
    // A linear search where the first matching row wins; a name that matches no row gives the
    // empty string.
    for (const TitleRow &row : kTitles)
        if (formName == row.form)
            return QString::fromUtf16(row.work);
    return QString();
}

QString windowTitleOf(const QString &formName)
{
    const QString work = windowWork(formName);
    // "Form12" gives "Радуга — Лучевед"; an unknown name, like the menu, gives "Лучевед" alone.
    return work.isEmpty() ? programDisplayName() : work + QStringLiteral(" — ") + programDisplayName();
}

} // namespace lucheved
