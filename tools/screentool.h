// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How every screenshot tool starts. "--locale NAME" (e.g. ru_RU.UTF-8, the locale of a school
// computer) runs the windows in that locale, as the program would run there; "--scale N" or
// "--scale fit" draws them at the program's scale, as `lucheved --scale` sets it. Both options are
// taken out of argv before the application object is made, since QApplication reads the locale
// from the environment; the scale is applied after it, before any window.

#include "services/programscale.h"

#include <QApplication>
#include <QDir>
#include <QString>

#include <cstdlib>
#include <cstring>

inline void useLocaleFromArguments(int &argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--locale") != 0)
            continue;
        setenv("LC_ALL", argv[i + 1], 1);
        setenv("LANG", argv[i + 1], 1);
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        return;
    }
}

inline QString takeScaleArgument(int &argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") != 0)
            continue;
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        return value;
    }
    return QString();
}

inline void applyScaleArgument(const QString &value)
{
    if (!value.isEmpty())
        // Windows drawn into pictures, not shown: any step, whatever the screen takes.
        lucheved::applyProgramScale(lucheved::parseScaleChoice(value).value_or(lucheved::ScaleChoice{}), false);
}

// The application of a screenshot tool, made in the locale asked for and drawing at the scale
// asked for. Made first thing in main(), from main's own argc and argv.
class ScreenTool
{
public:
    ScreenTool(int &argc, char **argv)
        : m_scale(takeOptions(argc, argv)), m_app(argc, argv), m_argc(argc), m_argv(argv)
    {
        applyScaleArgument(m_scale);
    }

    // The folder the pictures go to, made if missing: the first argument left, or the fallback.
    QString folder(const QString &fallback) const
    {
        const QString path = m_argc > 1 ? QString::fromLocal8Bit(m_argv[1]) : fallback;
        QDir().mkpath(path);
        return path;
    }

private:
    static QString takeOptions(int &argc, char **argv)
    {
        useLocaleFromArguments(argc, argv);
        return takeScaleArgument(argc, argv);
    }

    QString m_scale;
    QApplication m_app;
    int &m_argc;
    char **m_argv;
};
