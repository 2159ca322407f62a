// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fourteen windows "Form1" … "Form14" as single instances: a window is created, and its load
// step runs to the end, the first time anything touches it; from then on it is only shown or
// hidden until the program ends. quit() ends the program at once, also while animations run.

#include "services/placement.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace lucheved {

class WindowRegistry
{
public:
    static WindowRegistry &get();

    // The single instance; creates it (hidden) with its load step on first touch.
    QWidget *instance(const QString &name);
    template <class T> T *instanceAs(const QString &name) { return qobject_cast<T *>(instance(name)); }
    // Shows (and raises) the window; a visible window stays visible.
    void show(const QString &name);
    void hide(const QString &name);
    // Ends the program at once: every wait returns, every window disappears, the event loop ends.
    void quit();

    // Shows the menu when no window of the program is visible (after a close box).
    void showMenuIfNothingVisible();

    bool isCreated(const QString &name) const;
    static const QStringList &windowNames();

    // What quit does after hiding the windows; the program's is QCoreApplication::exit(0).
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }
    // The names of the windows created so far (touched by any code), in name order.
    QStringList createdWindows() const;
    // Destroys every window and clears the quitting state (tests start each case afresh;
    // the program calls it once its event loop has ended).
    void reset();

private:
    WindowRegistry();
    // Every window opens wholly inside the available area of the menu's screen.
    void placeOnMenuScreen(QWidget *w);
    QMap<QString, QPointer<QWidget>> m_windows;
    std::function<void()> m_exit;
};

// Creates the window of the given name with its load step (windowfactory.cpp).
QWidget *createWindow(const QString &name);

} // namespace lucheved
