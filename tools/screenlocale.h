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
