// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journaltablemodel.h"

namespace lucheved {

// Swaps the whole list inside a model reset, so the views and the sorting proxy drop their old
// indexes and read every row again; no per-row insert or remove signals are sent.
void JournalTableModel::setEntries(const QList<JournalEntry> &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

int JournalTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows, and any valid parent reports zero, so a view
    // never treats a row as a tree node.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int JournalTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : JournalColumnCount;
}

QVariant JournalTableModel::data(const QModelIndex &index, int role) const
{
    // An index left over from before a setEntries that shortened the list gets an empty value
    // instead of reading past the end.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const JournalEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return journalCell(entry, index.column());
    // Gives values that compare by meaning, which the proxy sorts on, so dates and marks order by
    // value rather than as text.
    case kSortRole:
        return journalSortKey(entry, index.column());
    case Qt::ToolTipRole:
        // A record that names another account than its file's owner: the teacher reads why.
        return index.column() == ColumnAccount && accountDisputed(entry) ? QVariant(accountDisputeText(entry)) : QVariant();
    case Qt::TextAlignmentRole:
        switch (index.column()) {
        case ColumnVariant:
        case ColumnMark:
        case ColumnErrors:
            // The short numeric columns are centred; every other column is left-aligned and
            // vertically centred.
            return int(Qt::AlignCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default:
        return {};
    }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return journalHeader(section);
    // Row headers count from 1, not from 0.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

} // namespace lucheved
