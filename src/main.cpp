// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal.h"
#include "shell/application.h"
#include "services/mastercodecommand.h"
#include "services/platform.h"
#include "services/programscale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Options {
    QCommandLineOption journal{QStringLiteral("journal"), QStringLiteral("Открыть журнал класса (спросит код учителя).")};
    QCommandLineOption setMasterCode{QStringLiteral("set-master-code"),
                                     QStringLiteral("Задать код учителя: набрать его дважды в терминале (он не виден); "
                                                    "в настройки записывается только его хеш.")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("Масштаб всех окон: от 100 до 300 (%, шаг 25) или fit — наибольший, "
                                            "при котором окна помещаются на экране (больший понижается до него). "
                                            "Без него — настройка view/scale."),
                             QStringLiteral("N")};
    QCommandLineOption system{QStringLiteral("system"),
                              QStringLiteral("С --set-master-code: записать код для всех учётных записей компьютера "
                                             "(в /etc/xdg/Lucheved/Lucheved.conf; от имени root).")};
};

void describeOptions(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QStringLiteral("Лучевед — оптика для школьной физики."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.journal);
    parser.addOption(options.setMasterCode);
    parser.addOption(options.scale);
    parser.addOption(options.system);
}

// The menu's images at 175 % (its spectrum's sharp picture and screen image, 2.8 and 2.7 MB) and
// room for the rest of its first paint.
constexpr std::size_t kFirstWindowMemory = std::size_t(8) << 20;

bool asksToSetMasterCode(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--set-master-code") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const Options options;
    // The text options and the teacher's command reach the terminal (console) that started them.
    lucheved::useOffscreenPlatformForTextOptions(argc, argv);
    // Setting the teacher's code is a terminal command: no display, no window, no QApplication.
    if (asksToSetMasterCode(argc, argv)) {
        QCoreApplication app(argc, argv);
        lucheved::describeProgram();
        QCommandLineParser parser;
        describeOptions(parser, options);
        parser.process(app);
        if (parser.isSet(options.journal) || !parser.positionalArguments().isEmpty())
            parser.showHelp(1);
        const QString file = parser.isSet(options.system) ? lucheved::systemSettingsFile() : QString();
        return lucheved::setMasterCodeCommand(file, fileno(stdin), fileno(stderr));
    }

    // The first window's images, made ready on a second core while the toolkit starts.
    lucheved::readyFirstWindowMemory(kFirstWindowMemory);
    QApplication app(argc, argv);
    // Name, version and Qt's own texts in Russian first, so that --help speaks Russian too.
    lucheved::describeProgram();
    QCommandLineParser parser;
    describeOptions(parser, options);
    parser.process(app);
    if (parser.isSet(options.system)) {
        std::fputs(qPrintable(QStringLiteral("--system действует только вместе с --set-master-code.\n")), stderr);
        return 1;
    }
    std::optional<lucheved::ScaleChoice> scale;
    if (parser.isSet(options.scale)) {
        scale = lucheved::parseScaleChoice(parser.value(options.scale));
        if (!scale) {
            std::fputs(qPrintable(QStringLiteral("--scale: масштаб в процентах от 100 до 300 с шагом 25 (100, 125, … 300) или fit.\n")), stderr);
            return 1;
        }
    }
    // Before the first window: the toolkit takes its scale only then.
    lucheved::applyProgramScale(scale);
    lucheved::firstWindowMemoryReady();
    if (parser.isSet(options.journal)) {
        // A wrong code or Cancel opens nothing, and the program ends.
        if (!lucheved::startJournalApplication())
            return 1;
    } else {
        lucheved::startApplication();
    }
    const int code = app.exec();
    // Whatever the journal folder has not yet taken is kept on this computer first (a local disk
    // answers at once); then a write or move still under way gets the bound of any write, and one
    // that hangs on a share is left behind: the next start moves the kept copy.
    lucheved::journal::keepPendingHere();
    if (!lucheved::journal::waitForWritesInFlight(lucheved::journal::writeBoundMs()))
        std::_Exit(code);
    return code;
}
