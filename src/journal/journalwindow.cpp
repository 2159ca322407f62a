// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalwindow.h"

#include "assets/pictures.h"
#include "kit/barchart.h"
#include "drawing/fonts.h"
#include "journal/journal.h"
#include "journal/journaltablemodel.h"
#include "journal/mastercodenotice.h"
#include "model/accesslock.h"
#include "model/journalfolder.h"
#include "model/windowtitles.h"
#include "model/windownames.h"
#include "services/mastercode.h"
#include "services/platform.h"
#include "services/placement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cmath>

namespace lucheved {

namespace {

// Four colours indexed 0 to 3, shared by the mark bars, the problem bars and the "неверно" cells
// of the items dialog.
const QColor kMarkColours[4] = {QColor(214, 48, 39), QColor(244, 150, 30), QColor(120, 186, 60), QColor(30, 140, 60)};

// A mark's bar: 2 and below red, 3 orange, 4 light green, 5 and above green.
QColor markColour(int mark)
{
    // The clamp brings any mark into 2..5 and subtracting 2 gives an index 0..3: mark 1 becomes 2
    // and index 0, mark 4 gives index 2, and mark 7 becomes 5 and index 3, so no mark reads
    // outside the array.
    return kMarkColours[std::clamp(mark, 2, 5) - 2];
}

// A problem most of the class got wrong stands out in red; a middling one in orange.
QColor shareColour(double share)
{
    // Share 0.4 gives index 0 and 0.6 gives index 1; 0.75 is not below 0.75, so it already takes
    // index 3.
    if (share < 0.5)
        return kMarkColours[0];
    if (share < 0.75)
        return kMarkColours[1];
    return kMarkColours[3];
}

QString variantText(const std::optional<int> &variant)
{
    // A record with no variant still gets a label of its own, so it can be a separate choice in
    // the variant box.
    return variant ? QStringLiteral("вариант %1").arg(*variant) : QStringLiteral("без варианта");
}

// The names of the skipped files for the hover text; a folder full of foreign files is cut short.
QPointer<JournalWindow> &theWindow()
{
    // Holds the single journal window of the run; the QPointer turns null once the window, deleted
    // on close, is destroyed, so openJournal then builds a new one.
    static QPointer<JournalWindow> window;
    return window;
}

} // namespace

JournalWindow::JournalWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(windows::journal);
    setWindowTitle(windowTitleOf(objectName()));
    setWindowIcon(assets::applicationIconSet());
    // Closing this window, even when it is the last one shown, does not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *filters = new QHBoxLayout;
    // Each caption is tied to its field as a buddy, so the caption's shortcut moves focus to that
    // field.
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    m_work = new QComboBox(this);
    m_work->setObjectName(QStringLiteral("workFilter"));
    m_work->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Both ends of the range start at today, so the first view holds only today's records until
    // the teacher widens it.
    const QDate today = Platform::current().today();
    m_from = new QDateEdit(today, this);
    m_from->setObjectName(QStringLiteral("dateFrom"));
    m_to = new QDateEdit(today, this);
    m_to->setObjectName(QStringLiteral("dateTo"));
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setCalendarPopup(true);
    }
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nameFilter"));
    m_name->setPlaceholderText(QStringLiteral("часть имени"));
    m_name->setClearButtonEnabled(true);
    auto *refresh = new QPushButton(QStringLiteral("Обновить"), this);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    auto *save = new QPushButton(QStringLiteral("Сохранить CSV…"), this);
    save->setObjectName(QStringLiteral("saveCsvButton"));
    filters->addWidget(label(QStringLiteral("Работа:"), m_work));
    filters->addWidget(m_work);
    filters->addSpacing(12);
    filters->addWidget(label(QStringLiteral("с"), m_from));
    filters->addWidget(m_from);
    filters->addWidget(label(QStringLiteral("по"), m_to));
    filters->addWidget(m_to);
    filters->addSpacing(12);
    filters->addWidget(label(QStringLiteral("Ученик:"), m_name));
    filters->addWidget(m_name, 1);
    filters->addSpacing(12);
    filters->addWidget(refresh);
    filters->addWidget(save);

    m_model = new JournalTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // The proxy compares the model's kSortRole values, not the shown text.
    m_sorted->setSortRole(JournalTableModel::kSortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("records"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // The table opens ordered by date, oldest first.
    m_table->sortByColumn(ColumnDate, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Plain letters in the cells, the program's bold face in the headers.
    m_table->setFont(uiFont(9.75, false));
    m_table->horizontalHeader()->setFont(uiFont(9.75));
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Only the pupil column stretches; applyFilter fits every other column to its contents.
    m_table->horizontalHeader()->setSectionResizeMode(ColumnPupil, QHeaderView::Stretch);
    m_table->setAccessibleName(QStringLiteral("Записи журнала"));

    m_progress = new QTimer(this);
    // The timer is created stopped; each tick calls showReadingProgress.
    m_progress->setInterval(100);
    connect(m_progress, &QTimer::timeout, this, &JournalWindow::showReadingProgress);

    auto *status = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("countLine"));
    m_skippedLine = new QLabel(this);
    m_skippedLine->setObjectName(QStringLiteral("skippedFiles"));
    m_skippedLine->hide();
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageLine"));
    // A long line wraps rather than widening the window past a small screen.
    m_message->setWordWrap(true);
    m_folderLine = new QLabel(this);
    m_folderLine->setObjectName(QStringLiteral("folderLine"));
    m_folderLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->addWidget(m_count);
    status->addSpacing(16);
    status->addWidget(m_skippedLine);
    status->addSpacing(16);
    status->addWidget(m_message, 1);
    status->addWidget(m_folderLine);

    m_marks = new BarChart(this);
    m_marks->setObjectName(QStringLiteral("marksChart"));
    m_marks->setTitle(QStringLiteral("Оценки"));
    m_marks->setMessage(QStringLiteral("Нет оценок"));
    m_problems = new BarChart(this);
    m_problems->setObjectName(QStringLiteral("problemsChart"));
    m_problems->setTitle(QStringLiteral("Доля верных ответов по задачам"));
    m_problems->setGrid({{0.5, QStringLiteral("50 %")}, {1.0, QStringLiteral("100 %")}});
    m_variant = new QComboBox(this);
    m_variant->setObjectName(QStringLiteral("variantFilter"));
    m_variant->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_variant->setMinimumContentsLength(14);
    auto *problemsColumn = new QVBoxLayout;
    auto *variantRow = new QHBoxLayout;
    variantRow->addWidget(label(QStringLiteral("Вариант:"), m_variant));
    variantRow->addWidget(m_variant);
    variantRow->addStretch(1);
    problemsColumn->addLayout(variantRow);
    problemsColumn->addWidget(m_problems, 1);
    auto *charts = new QHBoxLayout;
    charts->addWidget(m_marks, 2);
    charts->addLayout(problemsColumn, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new MasterCodeNotice(this)); // a code in the clear or never changed
    layout->addLayout(filters);
    layout->addWidget(m_table, 3);
    layout->addLayout(status);
    layout->addLayout(charts, 2);

    // Each change of a filter rebuilds the table, the count line, the variant box and the charts
    // straight away; nothing has to be confirmed.
    connect(m_work, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });
    // The variant box narrows only the problems chart, not the table. m_filling silences the index
    // changes that fillVariants causes while it clears and refills the box.
    connect(m_variant, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            updateCharts();
    });
    connect(m_from, &QDateEdit::dateChanged, this, [this] { applyFilter(); });
    connect(m_to, &QDateEdit::dateChanged, this, [this] { applyFilter(); });
    connect(m_name, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connect(refresh, &QPushButton::clicked, this, &JournalWindow::reload);
    connect(save, &QPushButton::clicked, this, &JournalWindow::saveCsvClick);
    connect(m_table, &QTableView::doubleClicked, this, &JournalWindow::openItems);

    // Its design size; openJournal fits it to the teacher's screen.
    resize(1100, 760);
}

// m_filling is held while the box is rebuilt, so the index changes from clear and addItems do not
// run applyFilter on a half-filled list.
void JournalWindow::fillWorks()
{
    // Index 0 is "Все работы", so only the name of a real work is remembered.
    const QString chosen = m_work->currentIndex() > 0 ? m_work->currentText() : QString();
    m_filling = true;
    m_work->clear();
    m_work->addItem(QStringLiteral("Все работы"));
    const QStringList works = worksOf(m_all);
    m_work->addItems(works);
    // A work the teacher chose stays chosen after a reload while it is still in the folder.
    m_work->setCurrentIndex(works.contains(chosen) ? int(works.indexOf(chosen)) + 1 : 0);
    m_filling = false;
}

JournalFilter JournalWindow::currentFilter() const
{
    JournalFilter filter;
    // Index 0 means no work filter, given as an empty string.
    filter.work = m_work->currentIndex() > 0 ? m_work->currentText() : QString();
    filter.from = m_from->date();
    filter.to = m_to->date();
    filter.name = m_name->text();
    return filter;
}

void JournalWindow::applyFilter()
{
    // Does nothing while a combo box is being refilled, so a half-built list is never read as a
    // filter.
    if (m_filling)
        return;
    // The table, the count line and both charts all work from this one filtered list, so they
    // agree.
    m_filtered = filterJournal(m_all, currentFilter());
    m_model->setEntries(m_filtered);
    // Columns as wide as their texts (Qt looks at the first thousand rows); the name takes the rest.
    for (int c = 0; c < JournalColumnCount; ++c) {
        if (c != ColumnPupil)
            m_table->resizeColumnToContents(c);
    }
    m_count->setText(QStringLiteral("Записей: %1 из %2").arg(m_filtered.size()).arg(m_all.size()));
    // The variants on offer depend on the filtered records, so the box is rebuilt after every
    // filter change.
    fillVariants();
    updateCharts();
}

void JournalWindow::fillVariants()
{
    const QString work = currentFilter().work;
    // The chosen item's data is an int for a numbered variant, an invalid QVariant for "без
    // варианта", or the "none" placeholder.
    const QVariant chosen = m_variant->currentData();
    m_filling = true;
    m_variant->clear();
    if (!work.isEmpty()) {
        for (const std::optional<int> &v : variantsOf(m_filtered, work))
            m_variant->addItem(variantText(v), v ? QVariant(*v) : QVariant());
    }
    if (m_variant->count() == 0)
        m_variant->addItem(QStringLiteral("—"), QStringLiteral("none"));
    // If variant 2 was chosen and the new list is 1, 2, 3, findData returns 1 and the choice is
    // kept; if 2 is gone, or the old choice had invalid data, the first item is taken.
    const int keep = chosen.isValid() ? m_variant->findData(chosen) : -1;
    m_variant->setCurrentIndex(keep >= 0 ? keep : 0);
    // The box is usable only when a work is chosen and there is more than one item to pick.
    m_variant->setEnabled(!work.isEmpty() && m_variant->count() > 1);
    m_filling = false;
}

void JournalWindow::updateCharts()
{
    // The marks chart counts every filtered record, whatever the variant box shows.
    const QMap<int, int> counts = markCounts(m_filtered);
    QList<BarChart::Bar> bars;
    int total = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Each bar is labelled with the mark, is as tall as its count, shows the count as its text
        // and is coloured by the mark.
        bars.append({QString::number(it.key()), double(it.value()), QString::number(it.value()), markColour(it.key())});
        total += it.value();
    }
    // When the counts add up to nothing, the chart gets an empty list instead of bars of zero
    // height.
    if (total == 0)
        bars.clear();
    m_marks->setBars(bars, 1);

    const QString work = currentFilter().work;
    const QVariant variantData = m_variant->currentData();
    bars.clear();
    if (work.isEmpty()) {
        m_problems->setMessage(QStringLiteral("Выберите работу и вариант"));
    } else if (variantData == QVariant(QStringLiteral("none"))) {
        m_problems->setMessage(QStringLiteral("Нет записей этой работы за выбранные дни"));
    } else {
        // The combo data is turned back into the optional form that variantsOf gave, so
        // problemShares selects the same variant the box shows.
        const std::optional<int> variant = variantData.isValid() ? std::optional<int>(variantData.toInt()) : std::nullopt;
        for (const ProblemShare &share : problemShares(m_filtered, work, variant)) {
            // The share is rounded for the label: 0.666 becomes 66.6 and then 67 %.
            const int percent = int(std::lround(100.0 * share.share()));
            bars.append({QStringLiteral("№%1").arg(share.number), share.share(), QStringLiteral("%1 %").arg(percent),
                         shareColour(share.share())});
        }
        m_problems->setMessage(QStringLiteral("В этой работе нет ответов с проверкой"));
    }
    m_problems->setBars(bars, 1.0);
}

// Only a missing or unreadable folder gets a line of text; a folder that was read gives an empty
// string.
QString folderStateText(FolderState state)
{
    switch (state) {
    case FolderState::Missing:
        return QStringLiteral("Папка журнала не найдена: проверьте, подключена ли общая папка.");
    case FolderState::Unreadable:
        return QStringLiteral("Нет прав на чтение папки журнала.");
    case FolderState::Read:
        break;
    }
    return QString();
}

JournalWindow::State JournalWindow::state() const
{
    State s;
    s.folderState = m_folderState;
    s.folder = m_folder;
    s.loaded = int(m_all.size());
    s.skipped = m_skipped;
    // Lists the rows in the table's current sorted order by mapping each proxy row to its model
    // row, so a CSV saved from it matches the screen.
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        s.shown.append(m_model->entries().at(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    return s;
}

void JournalWindow::saveCsvClick()
{
    // Documents where the account has it; a fresh account may not, and a save there would fail.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the account has no documents folder, the dialog starts in the home folder instead.
    const QString start = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // The suggested name carries today's date in ISO form, year-month-day, so saved files sort by
    // day.
    const QString suggested = QDir(start).filePath(QStringLiteral("журнал-%1.csv").arg(Platform::current().today().toString(Qt::ISODate)));
    const QString path = Platform::current().chooseSaveFile(this, suggested, QStringLiteral("Таблица CSV (*.csv)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so if opening,
    // writing or committing fails, the file already there is left as it was and the error is
    // shown.
    if (!file.open(QIODevice::WriteOnly) || file.write(journalCsv(state().shown)) < 0 || !file.commit()) {
        m_message->setText(QStringLiteral("Не удалось сохранить файл: ") + file.errorString());
        return;
    }
    m_message->setText(QStringLiteral("Сохранено: ") + QDir::toNativeSeparators(path));
}

void JournalWindow::openItems(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A double-clicked index belongs to the proxy and is mapped to the model's row before the list
    // is read; the bounds check turns away a stale index.
    const int row = m_sorted->mapToSource(index).row();
    if (row < 0 || row >= m_model->entries().size())
        return;
    const JournalEntry &entry = m_model->entries().at(row);
    const JournalRecord &record = entry.record;

    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("JournalItems"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A record with an empty pupil is shown under the same "без имени" that an unanswered sitting
    // prompt gives.
    const QString pupil = record.pupil.isEmpty() ? QStringLiteral("без имени") : record.pupil;
    dialog->setWindowTitle(pupil + QStringLiteral(" — ") + record.work);
    auto *layout = new QVBoxLayout(dialog);
    QStringList about{journalCell(record, ColumnDate) + QLatin1Char(' ') + journalCell(record, ColumnTime), record.computer};
    if (record.variant)
        about << variantText(record.variant);
    if (record.mark)
        about << QStringLiteral("оценка %1").arg(*record.mark);
    if (record.errors)
        about << QStringLiteral("ошибок %1").arg(*record.errors);
    QString headingText = pupil + QStringLiteral(", ") + record.work + QStringLiteral("\n") + about.join(QStringLiteral(", "));
    if (accountDisputed(entry))
        headingText += QStringLiteral("\n⚠ ") + accountDisputeText(entry);
    auto *heading = new QLabel(headingText, dialog);
    heading->setObjectName(QStringLiteral("itemsHeading"));
    layout->addWidget(heading);

    const QList<QStringList> rows = journalItemRows(record);
    // An attempt with the pupil's own numbers also shows what each problem gave and its key.
    const bool own = hasOwnNumbers(record);
    // Rows are read through value(c), which gives an empty string past the end of a short row, so
    // a missing cell stays blank instead of reading out of range.
    const int columns = own ? 5 : 3;
    auto *items = new QTableWidget(int(rows.size()), columns, dialog);
    items->setObjectName(QStringLiteral("items"));
    QStringList headers{QStringLiteral("№"), QStringLiteral("Ответ"), QStringLiteral("Результат")};
    if (own)
        headers << QStringLiteral("Числа задачи") << QStringLiteral("Ключ");
    items->setHorizontalHeaderLabels(headers);
    items->verticalHeader()->hide();
    items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    items->setWordWrap(true);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *cell = new QTableWidgetItem(rows[r].value(c));
            // Only the result column's "неверно" cells are painted red.
            if (c == 2 && rows[r].value(c) == QLatin1String("неверно"))
                cell->setForeground(kMarkColours[0]);
            items->setItem(r, c, cell);
        }
    }
    items->resizeColumnToContents(0);
    items->resizeColumnToContents(2);
    if (own) {
        // The numbers take the room; a long list wraps in its cell.
        items->setColumnWidth(1, 110);
        items->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
        items->resizeColumnToContents(4);
    } else {
        items->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    layout->addWidget(items);
    if (rows.isEmpty())
        layout->addWidget(new QLabel(QStringLiteral("В записи нет ответов."), dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // A list of numbers wraps in its cell: the rows take the height of their cells as the columns
    // get their final widths.
    if (own)
        connect(items->horizontalHeader(), &QHeaderView::sectionResized, items, &QTableView::resizeRowsToContents);
    // The five-column form needs a wider dialog for the numbers and the key.
    dialog->resize(own ? 900 : 480, own ? 400 : 360);
    dialog->show();
}

JournalWindow *openJournal(QWidget *parent)
{
    // The view shows every pupil's marks: the teacher's master code first, typed unseen. A stored
    // hash that cannot be checked opens nothing, and the prompt says why.
    const QString ask = QStringLiteral("Код учителя:");
    const QString answer = Platform::current().promptSecret(parent, QStringLiteral("Журнал класса"),
        masterCodeStatus() == MasterCodeStatus::Broken ? brokenMasterCodeMessage() + QLatin1Char('\n') + ask : ask);
    // A wrong or cancelled code returns null; no window is made or shown.
    if (!opensWithTeachersCode(answer))
        return nullptr;
    QPointer<JournalWindow> &window = theWindow();
    // An existing window is reused as it is; only a new one is sized and placed.
    if (!window) {
        window = new JournalWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // On the screen the teacher works on, wholly: a school's 1024 × 768 monitor takes a smaller
        // view than the 1100 × 760 it is laid out for (the table and the charts share what there is).
        QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            const QSize frame(16, 40);   // a title bar and borders, before the desktop says
            // On a 1024 × 768 screen with, say, 1024 × 728 available, taking off the 16 × 40 frame
            // bounds 1100 × 760 to 1008 × 688, then a larger minimumSizeHint can widen it again.
            const QSize size = window->size().boundedTo(area.size() - frame).expandedTo(window->minimumSizeHint());
            window->resize(size);
            // It is centred with its frame counted in, so the title bar stays inside the available
            // area.
            window->move(centredIn(size + frame, area).topLeft());
        }
    }
    // Each time the journal is opened it reloads, so records written since the last opening show
    // up.
    window->reload();
    window->show();
    // The offscreen platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window->raise();
        window->activateWindow();
    }
    return window;
}

JournalWindow *journalWindow()
{
    // Null when no journal window is open.
    return theWindow();
}

} // namespace lucheved
