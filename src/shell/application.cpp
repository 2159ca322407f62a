// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "drawing/fonts.h"
#include "kit/facestyle.h"
#include "journal/journal.h"
#include "journal/journalwindow.h"
#include "services/os.h"
#include "services/warmup.h"
#include "services/programscale.h"
#include "shell/formwindow.h"
#include "shell/windowregistry.h"
#include "model/windownames.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace lucheved {

namespace {

// Prints one line and quits at the first paint of the window it watches.
class ExitWhenShown : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // The window's name only: no number, so nothing here depends on the locale.
            QString line = QStringLiteral("lucheved: %1 shown").arg(watched->objectName());
            // LUCHEVED_EXIT_WHEN_SHOWN=size: also the scale and the window's size in screen pixels.
            if (qgetenv("LUCHEVED_EXIT_WHEN_SHOWN") == "size") {
                const auto *w = static_cast<QWidget *>(watched);
                const qreal ratio = w->devicePixelRatioF();
                line += QStringLiteral(" at %1 %, %2 x %3 pixels")
                            .arg(currentScalePercent())
                            .arg(qRound(w->width() * ratio))
                            .arg(qRound(w->height() * ratio));
            }
            std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
            if (qgetenv("LUCHEVED_EXIT_WHEN_SHOWN") == "warm")
                quitOnceWarm();
            else
                QTimer::singleShot(0, qApp, [] { WindowRegistry::get().quit(); });
        }
        return false;
    }

private:
    static void quitOnceWarm()
    {
        // The warm-up starts just after this first painting.
        auto *poll = new QTimer(qApp);
        auto started = std::make_shared<bool>(false);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, started] {
            *started = *started || warmingUp();
            if (!*started || warmingUp())
                return;
            poll->deleteLater();
            WindowRegistry::get().quit();
        });
        poll->start(20);
    }

    bool m_done = false;
};

// Starts the warm-up once the window it watches has been painted for the first time: run
// before, its portions would hold the menu back between its showing and its painting.
class WarmUpAfterPaint : public QObject
{
public:
    explicit WarmUpAfterPaint(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        // A window that is never painted (no screen to show it on) has it started all the same.
        QTimer::singleShot(2000, this, [this] { start(); });
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { start(); });
        return false;
    }

private:
    void start()
    {
        if (m_started)
            return;
        m_started = true;
        parent()->removeEventFilter(this);
        warmUpWhenIdle();
    }

    bool m_started = false;
};

} // namespace

bool loadQtTranslations()
{
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    // QCoreApplication, not qApp: a program without widgets (a test of the settings) describes
    // itself too.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    // Qt's own translations folder first; a program built with them inside (Windows) has them
    // under ":/i18n".
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && !translator->load(QStringLiteral("qtbase_ru"), QStringLiteral(":/i18n"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

void describeProgram()
{
    // Where QSettings keeps the program's settings (the master code, own numbers, the journal's folder and
    // bound, the scale): ~/.config/Lucheved/Lucheved.conf, on Windows the registry.
    QCoreApplication::setOrganizationName(QStringLiteral("Lucheved"));
    QCoreApplication::setApplicationName(QStringLiteral("Lucheved"));
    QCoreApplication::setApplicationVersion(programVersion());
    // What dialogs and the desktop call the program: its Russian name, not the settings folder's.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Лучевед"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.lucheved.Lucheved"));
    loadQtTranslations();
}

void applyLookAndFeel()
{
    QApplication::setStyle(new FaceStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(uiFont(9.75));
}

void startApplication()
{
    describeProgram();
    applyLookAndFeel();
    static bool cleanupConnected = false;
    if (!cleanupConnected && qApp) {
        cleanupConnected = true;
        // Once the event loop has ended no loop is waiting any more: the windows can go.
        // A write the journal folder has not answered is kept on this computer before the windows
        // that wait for it go.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            journal::keepPendingHere();
            WindowRegistry::get().reset();
        });
        // A logout or a shutdown (SIGTERM, SIGHUP) ends the program as "Выход" does, so nothing
        // a pupil did is lost with it.
        os::onEndRequested([] { WindowRegistry::get().quit(); });
    }
    if (qEnvironmentVariableIsSet("LUCHEVED_EXIT_WHEN_SHOWN")) {
        if (QWidget *menu = window(windows::menu))
            menu->installEventFilter(new ExitWhenShown(menu));
    }
    WindowRegistry::get().show(windows::menu);
    // A scale asked for that the screen cannot take: the menu says which it shows instead.
    if (auto *menu = qobject_cast<FormWindow *>(window(windows::menu)); menu && !startScaleNote().isEmpty())
        menu->showNotice(startScaleNote());
    // Records and snapshots that the shared journal folder could not take last time go there now,
    // once the menu is on screen.
    QTimer::singleShot(0, qApp, [] { journal::moveKeptFilesInBackground(); });
    // While the menu waits for its first click: what any window's first opening needs.
    if (QWidget *menu = window(QStringLiteral("Form3")))
        new WarmUpAfterPaint(menu);
    else
        warmUpWhenIdle();
}

bool startJournalApplication()
{
    describeProgram();
    applyLookAndFeel();
    JournalWindow *journal = openJournal(nullptr);
    if (!journal)
        return false;
    os::onEndRequested([] { WindowRegistry::get().quit(); });
    // No menu behind it: when the teacher closes the view, the program ends.
    if (qApp)
        QObject::connect(journal, &QObject::destroyed, qApp, [] { WindowRegistry::get().quit(); });
    return true;
}

QWidget *window(const QString &name)
{
    return WindowRegistry::get().instance(name);
}

} // namespace lucheved
