#pragma once
// The screenshot tools take "--locale NAME" (e.g. ru_RU.UTF-8, the locale of a school computer) and
// run the windows in it, as the program would run there. Called before the application object is
// made, since QApplication reads the locale from the environment; the option is taken out of argv.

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

// "--scale N" or "--scale fit": the program's scale, as `lucheved --scale` sets it; taken out of
// argv before the application object is made and applied after it (before any window).
#include "services/programscale.h"

#include <QString>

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
