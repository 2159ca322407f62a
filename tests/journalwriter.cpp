// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A test-support tool, never part of the program: writes N journal records into a folder through
// the program's own atomic write, as one of many computers of a class would.
//   journalwriter <folder> <count> <writer>   writes count records of pupil "writer <writer>"
//   journalwriter <folder> --stall            starts one large record, prints "midway" when half
//                                             of it is written, and waits there to be killed
//   journalwriter <folder> --pupil <name>     one pupil's computer in a class: with <folder> as
//                                             its journal folder, saves a window picture and a
//                                             record as the program does; exit 0 when both went
//                                             into the folder, 3 when one was kept locally, 1
//                                             when one was written nowhere
//   journalwriter <folder> --end-pending <name>
//                                             with <folder> as its journal folder and a share that
//                                             never answers: saves a record and a picture as the
//                                             program does, prints "pending" and runs until the
//                                             system asks it to end (SIGTERM, SIGHUP), then ends as
//                                             the program does: what is pending kept on this
//                                             computer first; prints how many were kept

#include "journal/journal.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include "services/os.h"

#include <cstdio>
#include <cstdlib>

using namespace lucheved;

namespace {

JournalRecord recordOf(const QString &pupil, int number, int items)
{
    JournalRecord r;
    r.program = QStringLiteral("Лучевед");
    r.version = QStringLiteral("test");
    r.work = QStringLiteral("Тест: спектры");
    r.pupil = pupil;
    r.variant = number;
    r.started = QDateTime::currentDateTime();
    r.finished = r.started;
    r.computer = journal::computerName();
    r.account = os::accountName();
    for (int i = 1; i <= items; ++i)
        r.items.append({i, QStringLiteral("ответ %1").arg(i), i % 2 == 0, {}, {}});
    r.mark = 5;
    r.errors = 0;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QDir folder(args.at(1));
    if (args.at(2) == QLatin1String("--stall")) {
        const JournalRecord r = recordOf(QStringLiteral("stalled"), 1, 20000);
        const QString path = folder.filePath(journal::newRecordFileName(r.finished));
        journal::writeAtomically(path, recordBytes(r), [] {
            std::puts("midway");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        });
        return 1;   // never reached: the test kills the writer midway
    }
    if (args.size() < 4)
        return 2;
    if (args.at(2) == QLatin1String("--pupil") || args.at(2) == QLatin1String("--end-pending")) {
        QCoreApplication::setOrganizationName(QStringLiteral("Lucheved"));
        QCoreApplication::setApplicationName(QStringLiteral("Lucheved"));
        QSettings settings;
        settings.setValue(QLatin1String(kJournalFolderKey), folder.path());
        settings.sync();
    }
    if (args.at(2) == QLatin1String("--end-pending")) {
        // The share never answers within the run (a long bound: the end comes first).
        QSettings().setValue(QStringLiteral("journal/timeoutSeconds"), 600);
        journal::setGraceForTests(40);
        journal::setBeforeSharedWrite([] {
            for (;;)
                QThread::sleep(1);
        });
        const QString pupil = args.at(3);
        JournalRecord r = recordOf(pupil, 1, 3);
        const journal::Saved record = journal::saveRecordBounded(journal::newRecordFileName(r.finished), recordBytes(r));
        const journal::Saved picture = journal::saveNewFileBounded(safeFolderName(pupil), QStringLiteral("Спектры_2026-12-14_09-10-00"),
                                                                   QStringLiteral("png"), QByteArray("a picture of the window"));
        if (!record.pending || !picture.pending)
            return 4;
        os::onEndRequested([] { QCoreApplication::quit(); });
        QTimer::singleShot(0, &app, [] {
            std::puts("pending");
            std::fflush(stdout);
        });
        app.exec();
        std::printf("kept %d\n", journal::keepPendingHere());
        std::fflush(stdout);
        std::_Exit(0);   // the writing thread hangs on the share: the program does not wait for it
    }
    if (args.at(2) == QLatin1String("--pupil")) {
        const QString pupil = args.at(3);
        // Named as the program names a picture: readable, then a part nobody can guess.
        const journal::Saved picture = journal::saveNewFile(safeFolderName(pupil),
                                                            QStringLiteral("Лабораторная работа №6_2026-12-14_09-10-00_") + unguessablePart(),
                                                            QStringLiteral("png"), QByteArray("a picture of the window"));
        JournalRecord r = recordOf(pupil, 1, 3);
        const journal::Saved record = journal::saveRecord(journal::newRecordFileName(r.finished), recordBytes(r));
        std::puts(qPrintable(picture.path + QLatin1Char('\n') + record.path + QLatin1Char('\n') + picture.message));
        if (!picture.saved || !record.saved)
            return 1;
        return picture.kept || record.kept ? 3 : 0;
    }
    const int count = args.at(2).toInt();
    const QString pupil = QStringLiteral("writer ") + args.at(3);
    for (int i = 1; i <= count; ++i) {
        const JournalRecord r = recordOf(pupil, i, 6);
        if (!journal::writeAtomically(folder.filePath(journal::newRecordFileName(r.finished)), recordBytes(r)))
            return 1;
    }
    return 0;
}
