// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowregistry.h"

#include "kit/keyboardaccess.h"

#include "services/platform.h"
#include "model/windownames.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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
        for (const QLatin1String name : windows::registered)
            list << name;
        return list;
    }();
    return names;
}

QWidget *WindowRegistry::instance(const QString &name)
{
    QPointer<QWidget> &slot = m_windows[name];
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

QStringList WindowRegistry::createdWindows() const
{
    QStringList names;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        if (it.value())
            names.append(it.key());
    return names;
}

void WindowRegistry::placeOnMenuScreen(QWidget *w)
{
    // The screen the menu is on: a pupil looks there for whatever the menu opens.
    const QPointer<QWidget> menu = m_windows.value(windows::menu);
    QScreen *screen = menu && menu->isVisible() ? menu->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A window not shown yet has no frame of its own: the menu's tells how thick the desktop draws it.
    QMargins frame;
    if (w->windowHandle() && !w->windowHandle()->frameMargins().isNull())
        frame = w->windowHandle()->frameMargins();
    else if (menu && menu->isVisible() && menu->windowHandle())
        frame = menu->windowHandle()->frameMargins();
    const QRect outer = w->geometry().marginsAdded(frame);
    // The first opening is centred (left to itself the desktop centres a window on the mouse, so a
    // window opened from a low button hangs below the screen); later ones stay where the pupil put
    // the window as long as it lies wholly on the screen.
    const bool placedBefore = w->testAttribute(Qt::WA_Moved);
    const QRect placed = placedBefore ? placeWithin(outer, area) : centredIn(outer.size(), area);
    if (!placedBefore || placed != outer)
        w->move(placed.topLeft());   // a top-level's position is its frame's
}

void WindowRegistry::show(const QString &name)
{
    if (Platform::quitting())
        return;
    if (QWidget *w = instance(name)) {
        if (!w->isVisible())
            placeOnMenuScreen(w);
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
    show(windows::menu);
}

bool WindowRegistry::isCreated(const QString &name) const
{
    return m_windows.contains(name) && m_windows.value(name);
}

void WindowRegistry::reset()
{
    const auto windows = m_windows;
    m_windows.clear();
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
    Platform::setQuitting(false);
}

} // namespace lucheved
