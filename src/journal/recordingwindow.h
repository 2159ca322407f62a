// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the journal needs of a window whose work it records or whose picture it takes: the window
// itself, the last mark or result it showed (for the strip under a picture), its one line of
// notice, and the sheet it records into, if any. The program's base window provides it; the
// journal never needs to know more of a window.

#include <QString>

class QWidget;

namespace lucheved {

class JournalSheet;

class RecordingWindow
{
public:
    virtual QWidget *recordedWidget() = 0;
    virtual QString lastResult() const = 0;
    virtual void setLastResult(const QString &text) = 0;
    virtual void showNotice(const QString &text) = 0;

    // The sheet the window records into (nullptr for a window that records nothing); a sheet
    // names itself here when it is made.
    JournalSheet *journalSheet() const { return m_sheet; }
    void setJournalSheet(JournalSheet *sheet) { m_sheet = sheet; }

protected:
    ~RecordingWindow() = default;

private:
    JournalSheet *m_sheet = nullptr;
};

} // namespace lucheved
