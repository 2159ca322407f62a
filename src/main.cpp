#include "journal/journal.h"
#include "shell/application.h"
#include "services/platform.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdlib>

int main(int argc, char *argv[])
{
    lucheved::useOffscreenPlatformForTextOptions(argc, argv);
    QApplication app(argc, argv);
    // Name, version and Qt's own texts in Russian first, so that --help speaks Russian too.
    lucheved::describeProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Лучевед — оптика для школьной физики."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption journal(QStringLiteral("journal"),
                                     QStringLiteral("Открыть журнал класса (спросит код учителя)."));
    parser.addOption(journal);
    parser.process(app);
    if (parser.isSet(journal)) {
        // A wrong code or Cancel opens nothing, and the program ends.
        if (!lucheved::startJournalApplication())
            return 1;
    } else {
        lucheved::startApplication();
    }
    const int code = app.exec();
    // A journal write or move still under way gets the bound of any write; one that hangs on a
    // share is left to the next start (its record is kept on this computer already), and the
    // program ends without waiting for the network.
    if (!lucheved::journal::waitForWritesInFlight(lucheved::journal::writeBoundMs()))
        std::_Exit(code);
    return code;
}
