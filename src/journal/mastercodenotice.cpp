// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mastercodenotice.h"

#include "services/mastercode.h"

#include <QEvent>

namespace lucheved {

// The label filters its top-level window's events rather than its own, because a hidden label
// receives no show or activation; refresh at the end sets the first text and visibility.
MasterCodeNotice::MasterCodeNotice(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("masterCodeNotice"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    // The command in it can be selected and pasted into a terminal.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The palette is copied, given red text and set back.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(180, 30, 30));
    setPalette(palette);
    if (parent)
        parent->window()->installEventFilter(this);
    refresh();
}

void MasterCodeNotice::refresh()
{
    // An empty notice means nothing to warn about, so the line is hidden.
    const QString notice = masterCodeNotice(masterCodeStatus());
    setText(notice);
    setVisible(!notice.isEmpty());
}

bool MasterCodeNotice::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on unchanged, so the window still handles it as usual.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        refresh();
    return QLabel::eventFilter(watched, event);
}

} // namespace lucheved
