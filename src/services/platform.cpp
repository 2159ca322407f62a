// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include "assets/pictures.h"
#include "drawing/framepacer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTreeView>
#include <QStyle>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QInputDialog>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdlib>


namespace lucheved {

namespace {
std::unique_ptr<Platform> &slot()
{
    static std::unique_ptr<Platform> platform;
    return platform;
}
bool g_quitting = false;
QList<QPointer<QEventLoop>> g_runningWaits;
} // namespace

Platform::~Platform() = default;

Platform &Platform::current()
{
    if (!slot())
        slot() = std::make_unique<SystemPlatform>();
    return *slot();
}

Platform &Platform::install(std::unique_ptr<Platform> platform)
{
    slot() = std::move(platform);
    return *slot();
}

bool Platform::quitting() { return g_quitting; }
void Platform::setQuitting(bool quitting) { g_quitting = quitting; }

bool waitWithEventLoop(int ms)
{
    if (g_quitting)
        return false;
    if (ms < 0)
        ms = 0;
    // The end is measured on a monotonic clock: midnight or a change of the clock cannot stall it.
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        const qint64 left = ms - elapsed.elapsed();
        if (left > 0)
            timer.start(int(left));
        else
            loop.quit();
    });
    g_runningWaits.append(&loop);
    timer.start(ms);
    loop.exec();
    g_runningWaits.removeAll(QPointer<QEventLoop>(&loop));
    return !g_quitting;
}

bool loopWaiting()
{
    return !g_runningWaits.isEmpty();
}

void endAllWaits()
{
    const auto waits = g_runningWaits;
    for (const QPointer<QEventLoop> &loop : waits) {
        if (loop)
            loop->exit(0);
    }
}

SystemPlatform::SystemPlatform()
    : m_engine(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{
}

namespace {
const char *const kPromptAvoids = "luchevedPromptAvoids";
}

void setPromptAvoids(QWidget *window, QWidget *control)
{
    window->setProperty(kPromptAvoids, QVariant::fromValue(static_cast<QObject *>(control)));
}

QPoint promptPlacement(const QSize &frame, const QRect &avoid, const QRect &area)
{
    const int gap = 8;
    const auto fits = [&](const QRect &r) { return area.contains(r); };
    // Horizontally centred on the text, kept inside the area.
    const auto clampX = [&](int x) { return std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - frame.width())); };
    const auto clampY = [&](int y) { return std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())); };
    const int centredX = clampX(avoid.center().x() - frame.width() / 2);
    const int centredY = clampY(avoid.center().y() - frame.height() / 2);
    const QRect candidates[] = {
        QRect(QPoint(centredX, avoid.bottom() + 1 + gap), frame),
        QRect(QPoint(centredX, avoid.top() - gap - frame.height()), frame),
        QRect(QPoint(avoid.right() + 1 + gap, centredY), frame),
        QRect(QPoint(avoid.left() - gap - frame.width(), centredY), frame),
    };
    for (const QRect &r : candidates)
        if (fits(r))
            return r.topLeft();
    QRect centred(QPoint(0, 0), frame);
    centred.moveCenter(area.center());
    return centred.topLeft();
}

namespace {

// Qt's prompt is about 200 pixels wide: its title bar then shows "Журн… чевед". The title a window
// manager shows is the title, a dash and the program's name, in a bold face, beside the frame's
// icon, its three buttons and the gaps between them (140 pixels); the label stands on one line.
void widenToShowItsTexts(QInputDialog &dialog)
{
    const QString name = QGuiApplication::applicationDisplayName();
    QString shown = dialog.windowTitle();
    if (!name.isEmpty() && shown != name)
        shown += QStringLiteral(" \u2014 ") + name;
    QFont bold = dialog.font();
    bold.setBold(true);
    const int forTitle = QFontMetrics(bold).horizontalAdvance(shown) + 140;
    const int forLabel = dialog.fontMetrics().horizontalAdvance(dialog.labelText()) + 60;
    int widest = 900;
    if (const QScreen *screen = dialog.screen())
        widest = std::min(widest, screen->availableGeometry().width() - 40);
    // The dialog's layout sets its size from its contents, so the width is asked of the label
    // (the dialog's margins come on top of it).
    if (auto *label = dialog.findChild<QLabel *>())
        label->setMinimumWidth(std::min(std::max(forTitle, forLabel), widest) - 40);
}

// The file dialog sizes its columns for short English texts ("128.88 GB", "mp3Folder"); the
// Russian sizes, kinds and dates are longer and would be cut off. Each column other than the name
// is made as wide as its texts once the folder is read, and the dialog as wide as the columns
// with the name column kept at its own width (never wider than the screen).
void widenForItsColumns(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!view || !model)
        return;
    QHeaderView *header = view->header();
    const int nameWidth = header->sectionSize(0);
    // Before the folder is read: long texts of each kind (size, kind, date).
    const QLocale locale;
    QStringList sizes;
    for (qint64 bytes : {qint64(1023), qint64(1023) * 1024 + 1000, qint64(1023) * 1024 * 1024 + 1000})
        sizes << locale.formattedDataSize(bytes);
    const QStringList samples[] = {{}, sizes, {QStringLiteral("Простой текстовый документ")},
                                   {locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)}};
    const auto fit = [&dialog, view, header, nameWidth, samples](bool loaded) {
        const QFontMetrics fm(view->font());
        int columns = nameWidth;
        for (int c = 1; c < header->count(); ++c) {
            int width = header->sectionSizeHint(c);
            if (loaded)
                width = std::max(width, static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(c));
            else if (c < 4)
                for (const QString &text : samples[c])
                    width = std::max(width, fm.horizontalAdvance(text) + 2 * fm.averageCharWidth());
            header->resizeSection(c, std::max(width, header->sectionSize(c)));
            columns += header->sectionSize(c);
        }
        const int missing = columns + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() - view->width();
        if (missing <= 0)
            return;
        int width = dialog.width() + missing;
        if (const QScreen *screen = dialog.screen())
            width = std::min(width, screen->availableGeometry().width() - 40);
        if (width > dialog.width())
            dialog.resize(width, dialog.height());
    };
    // A first guess before it shows, the texts themselves once the folder is read.
    dialog.adjustSize();
    if (dialog.layout())
        dialog.layout()->activate();
    fit(false);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [fit] { fit(true); });
}

} // namespace

QString SystemPlatform::prompt(QWidget *parent, const QString &title, const QString &text, const QString &initial)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    if (!initial.isEmpty()) {
        // Enter confirms the name as it stands; the first key typed replaces it.
        dialog.setTextValue(initial);
        if (auto *edit = dialog.findChild<QLineEdit *>())
            edit->selectAll();
    }
    widenToShowItsTexts(dialog);
    const QWidget *avoid = parent ? qobject_cast<QWidget *>(parent->window()->property(kPromptAvoids).value<QObject *>()) : nullptr;
    if (avoid && avoid->isVisible() && parent->screen()) {
        dialog.adjustSize();
        // The dialog is not shown yet: its frame is taken as thick as its parent's.
        const QMargins margins = parent->window()->frameGeometry().size() == parent->window()->size()
                                     ? QMargins()
                                     : QMargins(parent->window()->geometry().left() - parent->window()->frameGeometry().left(),
                                                parent->window()->geometry().top() - parent->window()->frameGeometry().top(),
                                                parent->window()->frameGeometry().right() - parent->window()->geometry().right(),
                                                parent->window()->frameGeometry().bottom() - parent->window()->geometry().bottom());
        const QRect avoidRect(avoid->mapToGlobal(QPoint(0, 0)), avoid->size());
        const QSize frame = dialog.size().grownBy(margins);
        dialog.move(promptPlacement(frame, avoidRect, parent->screen()->availableGeometry()));
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString SystemPlatform::chooseFile(QWidget *parent)
{
    // Qt's own dialog rather than the desktop's, so that it speaks Russian with the rest of the
    // program; and read-only, so that a pupil cannot rename, delete or create anything through it.
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOptions(QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    widenForItsColumns(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

bool SystemPlatform::confirm(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    // The style's question icon is a small bitmap, enlarged at a scale; this one is painted at the
    // screen's resolution, at the size the style gives the icon.
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(QPixmap::fromImage(assets::questionMark(side, box.devicePixelRatioF())));
    QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void SystemPlatform::startAnew(const QStringList &arguments)
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

QString SystemPlatform::promptSecret(QWidget *parent, const QString &title, const QString &text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    widenToShowItsTexts(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

QString SystemPlatform::chooseSaveFile(QWidget *parent, const QString &suggestedName, const QString &filter)
{
    // Qt's own dialog, in Russian with the rest of the program; it asks before replacing a file.
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    const int dot = suggestedName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        dialog.setDefaultSuffix(suggestedName.mid(dot + 1));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void SystemPlatform::openWithDefaultApplication(const QString &path)
{
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QDate SystemPlatform::today()
{
    return QDate::currentDate();
}

double SystemPlatform::random()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

namespace {
// Where the loops' time stands, in nanoseconds of the monotonic clock: a wait that returned at
// once has moved it ahead of the clock.
qint64 g_loopTime = 0;
qint64 g_blockedWaits = 0;
} // namespace

bool waitWithinFrames(int ms)
{
    if (g_quitting)
        return false;
    if (ms < 0)
        ms = 0;
    // The screen shows one picture a display frame. A loop that waits 6 ms would wake the
    // processor some 160 times a second for pictures nobody sees; so a wait that ends within the
    // frame it began in returns at once. A wait that reaches past the frame waits for real until
    // the start of the frame its end falls in: the frame at which the pictures drawn so far go to
    // the screen (FramePacer keeps the same frames), so one wake serves both. The loop's time
    // runs ahead of the clock by less than a frame, the steps keep their pace on the clock, and
    // the events (a click on "Стоп", a repaint) are handled at every real wait, once a frame.
    const qint64 now = FramePacer::now();
    const qint64 frame = FramePacer::frameNanoseconds();
    const qint64 from = std::max(now, g_loopTime);
    const qint64 target = from + qint64(ms) * 1000000;
    const qint64 frameEnd = (now / frame + 1) * frame;
    g_loopTime = target;
    if (target <= frameEnd)
        return !g_quitting;
    ++g_blockedWaits;
    const qint64 wake = target / frame * frame;   // at or after frameEnd
    return waitWithEventLoop(int((wake - now + 999999) / 1000000));
}

qint64 waitsThatBlocked()
{
    return g_blockedWaits;
}

bool SystemPlatform::wait(int ms)
{
    return waitWithinFrames(ms);
}

} // namespace lucheved
