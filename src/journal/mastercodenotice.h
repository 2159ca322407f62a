// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line of the teacher's view that says the master code is not yet safe: stored in the clear
// (any pupil's account can read the settings file) or never changed from the one every
// installation starts with, and how to set it. Hidden when the settings hold only the code's hash.

#include <QLabel>

namespace lucheved {

class MasterCodeNotice : public QLabel
{
    Q_OBJECT
public:
    explicit MasterCodeNotice(QWidget *parent = nullptr);

    // Reads the settings afresh; also done whenever the view is shown or comes to the front, so
    // a code set in a terminal meanwhile takes the line away.
    void refresh();

protected:
    // The window's show and activation: the line itself may be hidden and then hears neither.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace lucheved
