// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formwindow.h"

#include "assets/pictures.h"
#include "journal/snapshot.h"
#include "shell/windowregistry.h"
#include "model/windowtitles.h"
#include "model/windownames.h"

#include <QCloseEvent>
#include <QEvent>
#include <QDir>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace lucheved {

FormWindow::FormWindow(const QString &name, int clientWidth, int clientHeight)
{
    setObjectName(name);
    setWindowTitle(windowTitleOf(name));
    setWindowIcon(assets::applicationIconSet());
    // One size, the design size times the program's scale: smaller, controls ("Выход" among them)
    // would go out of reach; larger, they would stand in a corner of an empty frame. A window of
    // one size is one a desktop offers no maximise for (nor a resize border), and one it cannot
    // stretch for a moment when asked to maximise anyway.
    setFixedSize(clientWidth, clientHeight);
    setAttribute(Qt::WA_QuitOnClose, false);
    // No maximise button or action (see changeEvent).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The picture of the window that lab work 6 asks the pupil to keep, in one key.
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_F12)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &FormWindow::takeSnapshot);
    }
}

void FormWindow::showNotice(const QString &text)
{
    if (!m_notice) {
        m_notice = new QLabel(this);
        m_notice->setObjectName(QStringLiteral("journalNotice"));
        m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_notice->setAutoFillBackground(true);
        m_notice->setTextFormat(Qt::PlainText);
        QPalette p = m_notice->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        p.setColor(QPalette::WindowText, Qt::black);
        m_notice->setPalette(p);
        m_notice->setContentsMargins(6, 2, 6, 2);
        m_noticeTimer = new QTimer(this);
        m_noticeTimer->setSingleShot(true);
        connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    }
    // A long path in a narrow window wraps onto a second line rather than losing its middle: the
    // pupil reads where the picture went. A path has no blanks, so it may break after each
    // separator (a zero-width space there); the text as it is stays on the tooltip.
    QString shown = text;
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    m_notice->setWordWrap(true);
    m_notice->setText(shown);
    m_notice->setToolTip(text);
    const QMargins margins = m_notice->contentsMargins();
    const int room = qMax(80, width() - 8);
    const int natural = m_notice->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2;
    const int noticeWidth = qMin(room, natural);
    const int noticeHeight = m_notice->heightForWidth(noticeWidth);
    m_notice->setGeometry(4, qMax(0, height() - noticeHeight - 4), noticeWidth, noticeHeight);
    m_notice->raise();
    m_notice->show();
    m_noticeTimer->start(6000);
}

void FormWindow::takeSnapshot()
{
    // The notice of an earlier snapshot is no part of what the pupil is keeping.
    if (m_notice)
        m_notice->hide();
    const QPointer<FormWindow> self(this);
    const journal::Saved saved = saveSnapshot(*this, [self](const journal::Saved &late) {
        if (self)
            self->showSnapshotOutcome(late);
    });
    if (!saved.pending)
        showSnapshotOutcome(saved);
}

void FormWindow::showSnapshotOutcome(const journal::Saved &saved)
{
    if (!saved.saved) {
        showNotice(saved.message);
        return;
    }
    QString line = QStringLiteral("Снимок окна сохранён: ") + QDir::toNativeSeparators(saved.path);
    if (saved.kept)
        line += QStringLiteral(" (на этом компьютере: ") + journal::refusalText(saved.refusal) + QLatin1Char(')');
    showNotice(line);
}

ClickableImage *FormWindow::addMarkPicture(const char *name, int x, int y, QWidget *parent)
{
    auto *image = new ClickableImage(parent ? parent : this);
    image->setObjectName(QString::fromLatin1(name));
    image->setImage(assets::markPicture(), [](qreal r) { return assets::markPicture(r); });
    image->move(QPoint(x, y) + (parent ? interiorOrigin(parent) : QPoint(0, 0)));
    image->setCursor(Qt::PointingHandCursor);
    image->setToolTip(QStringLiteral("О программе"));
    connect(image, &ClickableImage::clicked, this, [] { WindowRegistry::get().show(windows::about); });
    return image;
}

void FormWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Asked for by a desktop key or a double click on the title: back to its own size, later,
        // since the desktop is still carrying out the change.
        QTimer::singleShot(0, this, [this] {
            if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
    }
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit backgroundClicked();
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

// The close box of the menu quits. Any other window's close box does what a click on its
// background does (back to the menu or to the research window), or hides a window that has no
// such click; and a pupil is never left with the program running and nothing on screen.
void FormWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    auto &registry = WindowRegistry::get();
    if (objectName() == windows::menu) {
        registry.quit();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&FormWindow::backgroundClicked)))
        emit backgroundClicked();
    if (isVisible())
        registry.hide(objectName());
    registry.showMenuIfNothingVisible();
}

} // namespace lucheved
