/*
 * Keeps one window per name, built on first request by createWindow and prepared by
 * prepareKeyboardAndReader, and tracked through guarded pointers so that a window destroyed
 * elsewhere is made again when next asked for. show and hide go through instance, so either one
 * creates the window it names. quit sets the platform's quitting flag, calls endAllWaits, hides
 * every live window and then runs the exit callback. Once that flag is set, show and
 * showMenuIfNothingVisible do nothing until reset deletes all windows and clears it.
 */
#include "windowregistry.h"

#include "keyboardaccess.h"

#include "platform.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace lucheved {

WindowRegistry &WindowRegistry::get()
{
    static WindowRegistry registry;
    return registry;
}

WindowRegistry::WindowRegistry()
    : m_exit([] { QCoreApplication::exit(0); })
{
}

const QStringList &WindowRegistry::windowNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (int i = 1; i <= 14; ++i)
            list << QStringLiteral("Form%1").arg(i);
        return list;
    }();
    return names;
}

QWidget *WindowRegistry::instance(const QString &name)
{
    // operator[] inserts an empty entry for an unknown name, so a failed creation must remove it
    // again.
    QPointer<QWidget> &slot = m_windows[name];
    // A null guarded pointer means the window was never made or has since been destroyed; either
    // way a new one is made.
    if (!slot) {
        QWidget *created = createWindow(name);
        if (!created) {
            m_windows.remove(name);
            return nullptr;
        }
        prepareKeyboardAndReader(created);
        // The load step may touch other windows; the slot is looked up again.
        m_windows[name] = created;
        return created;
    }
    return slot.data();
}

void WindowRegistry::show(const QString &name)
{
    if (Platform::quitting())
        return;
    if (QWidget *w = instance(name)) {
        w->show();
        // The offscreen platform of the tests has no stacking order to change.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            w->raise();
            w->activateWindow();
        }
    }
}

void WindowRegistry::hide(const QString &name)
{
    if (QWidget *w = instance(name))
        w->hide();
}

void WindowRegistry::quit()
{
    Platform::setQuitting(true);
    endAllWaits();
    for (const QPointer<QWidget> &w : std::as_const(m_windows)) {
        if (w)
            w->hide();
    }
    if (m_exit)
        m_exit();
}

void WindowRegistry::showMenuIfNothingVisible()
{
    if (Platform::quitting())
        return;
    for (const QPointer<QWidget> &w : std::as_const(m_windows)) {
        if (w && w->isVisible())
            return;
    }
    // Form3 is shown when the registry holds no visible window, including when it holds none at
    // all.
    show(QStringLiteral("Form3"));
}

bool WindowRegistry::isCreated(const QString &name) const
{
    // An entry whose window was destroyed counts as not created.
    return m_windows.contains(name) && m_windows.value(name);
}

void WindowRegistry::reset()
{
    // The map is emptied before any window is deleted, so the registry is already empty while the
    // deletions run.
    const auto windows = m_windows;
    m_windows.clear();
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    Platform::setQuitting(false);
}

} // namespace lucheved
