// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of every top-level window: its registry name as objectName, its title (from the one
// table of titles, "Исследование — Лучевед"), its design
// client size, a background click (a left click on the window itself, not on a control) and the
// close box (closing the menu quits, closing any other window hides it); and the snapshot key
// (Ctrl+S or F12 saves a picture of the window into the class journal).

#include "journal/journal.h"
#include "journal/recordingwindow.h"
#include "kit/controls.h"

#include <QWidget>

class QLabel;
class QTimer;

namespace lucheved {

class DrawingSurface;

class FormWindow : public QWidget, public RecordingWindow
{
    Q_OBJECT
public:
    FormWindow(const QString &name, int clientWidth, int clientHeight);

    // The control of the given name (nullptr when there is none).
    template <class T = QWidget> T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name));
    }

    // The small mark picture that opens the about window (within the interior of parent if given).
    ClickableImage *addMarkPicture(const char *name, int x, int y, QWidget *parent = nullptr);

    // The last mark or result the window showed, written on the strip under a snapshot.
    void setLastResult(const QString &text) override { m_lastResult = text; }
    QString lastResult() const override { return m_lastResult; }
    QWidget *recordedWidget() override { return this; }

    // One line at the foot of the window for a few seconds (where a snapshot went, a record kept
    // on this computer). It takes no clicks, so the controls under it stay usable.
    void showNotice(const QString &text) override;

    // Saves a picture of the window with the strip under it (Ctrl+S, F12) and says where.
    void takeSnapshot();

signals:
    void backgroundClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The second click of a double click is no background click: it often lands on the window
    // only because the first click hid the button under it.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A window is laid out at its design size times the program's scale: maximised, its controls
    // would stand in a corner of an empty frame, so it is given back its own size.
    void changeEvent(QEvent *event) override;

private:
    // Where a snapshot went, in the window's line.
    void showSnapshotOutcome(const journal::Saved &saved);

    bool m_pressed = false;
    QString m_lastResult;
    QLabel *m_notice = nullptr;
    QTimer *m_noticeTimer = nullptr;
};

} // namespace lucheved
