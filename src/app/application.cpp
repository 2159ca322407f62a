#include "application.h"

#include "drawing/fonts.h"
#include "windowregistry.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace lucheved {

void applyLookAndFeel()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(uiFont(9.75));
}

void startApplication()
{
    // Where QSettings keeps the program's few settings (the master code of the problem sets).
    QCoreApplication::setOrganizationName(QStringLiteral("Lucheved"));
    QCoreApplication::setApplicationName(QStringLiteral("Lucheved"));
    applyLookAndFeel();
    static bool cleanupConnected = false;
    if (!cleanupConnected && qApp) {
        cleanupConnected = true;
        // Once the event loop has ended no loop is waiting any more: the windows can go.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { WindowRegistry::get().reset(); });
    }
    WindowRegistry::get().show(QStringLiteral("Form3"));
}

QWidget *window(const QString &name)
{
    return WindowRegistry::get().instance(name);
}

} // namespace lucheved
