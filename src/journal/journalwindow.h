// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Journal", the teacher's view of the class journal ("Журнал — Лучевед"): every record of the
// journal folder in a sortable table, filtered by work, by a range of days and by a part of a
// name; under it the marks of the shown records and, for one work and variant, the share of right
// answers per problem; a record's answers on a double click; the shown records saved for a
// spreadsheet. It shows every pupil's marks, so it opens only with the teacher's master code.

#include "model/classjournal.h"

#include <functional>
#include <memory>

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QTimer;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;

namespace lucheved {

class BarChart;
class JournalTableModel;

class JournalWindow : public QWidget
{
    Q_OBJECT
public:
    explicit JournalWindow(QWidget *parent = nullptr);

    ~JournalWindow() override;

    // Rereads the journal folder (the setting, read afresh) and shows it through the filters. The
    // folder is read on a thread of its own: one that answers at once is shown at once; a slow
    // share shows "Чтение журнала…" with the count read so far, and fills in when done, while the
    // window can be moved, filtered or closed.
    void reload();
    // Whether the last reload is shown; waits for it at most ms (benchmarks, tools).
    bool waitUntilRead(int ms);
    // For the tests: runs on the reading thread before each file (a slow share). Empty: none.
    static void setReadHookForTests(std::function<void()> hook);

    // What the window shows, for tests.
    struct State {
        QString folder;
        int loaded = 0;
        QStringList skipped;
        FolderState folderState = FolderState::Read;
        QList<JournalEntry> shown; // in the table's order
    };
    State state() const;

    // "Сохранить CSV…": the shown records, in the table's order, into a file the teacher chooses.
    void saveCsvClick();
    // A double click on a row: a small window with the record's answers.
    void openItems(const QModelIndex &index);

private:
    struct Reading;   // journalwindowreading.cpp
    void readFinished(const std::shared_ptr<Reading> &reading);
    // While a reading runs: how many files it has read, and when the folder has not answered.
    void showReadingProgress();
    void fillWorks();
    void fillVariants();
    void applyFilter();
    void updateCharts();
    JournalFilter currentFilter() const;

    QString m_folder;
    QList<JournalEntry> m_all;
    QStringList m_skipped;
    FolderState m_folderState = FolderState::Read;
    QList<JournalEntry> m_filtered;

    QComboBox *m_work = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_variant = nullptr;
    QTableView *m_table = nullptr;
    JournalTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    BarChart *m_marks = nullptr;
    BarChart *m_problems = nullptr;
    QLabel *m_skippedLine = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_folderLine = nullptr;
    QLabel *m_message = nullptr;
    bool m_filling = false;
    std::shared_ptr<Reading> m_reading;
    QTimer *m_progress = nullptr;
};

// The view's line when the journal folder cannot be read ("" when it was read).
QString folderStateText(FolderState state);

// Asks for the master code (hidden as it is typed) and, when it is right, shows the teacher's view
// (one window, reloaded at every opening) and returns it; a wrong code or Cancel opens nothing.
JournalWindow *openJournal(QWidget *parent = nullptr);

// The window of the teacher's view if one is open.
JournalWindow *journalWindow();

} // namespace lucheved
