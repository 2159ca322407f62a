// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "snapshot.h"

#include "journal/journalsheet.h"
#include "journal/recordingwindow.h"
#include "drawing/fonts.h"
#include "model/journalrecord.h"
#include "model/windowtitles.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QPixmap>

namespace lucheved {

namespace {

// The sheet of a window that keeps no record of its own: the sitting of its pictures, made at its
// first picture and gone with the window.
class PictureSheet : public QObject
{
public:
    explicit PictureSheet(RecordingWindow &window)
        : QObject(window.recordedWidget())
        , m_sheet(&window, JournalSheet::Names::Pictures)
    {
    }

private:
    JournalSheet m_sheet;
};

JournalSheet &sheetOf(RecordingWindow &window)
{
    if (!window.journalSheet())
        new PictureSheet(window);
    return *window.journalSheet();
}

} // namespace

QImage snapshotImage(RecordingWindow &window, const QString &pupil, const QDateTime &time)
{
    const QPixmap grabbed = window.recordedWidget()->grab();
    const qreal ratio = grabbed.devicePixelRatio();
    const int strip = qRound(kSnapshotStripHeight * ratio);
    QImage image(grabbed.width(), grabbed.height() + strip, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(QPoint(0, 0), grabbed);
    // A thin line between the window and the strip, so the strip is not read as part of it.
    painter.fillRect(QRect(0, grabbed.height(), image.width(), qMax(1, qRound(ratio))), QColor(128, 128, 128));

    QFont font = uiFont(9.75);
    font.setPixelSize(qMax(8, qRound(14 * ratio)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int margin = qRound(6 * ratio);
    const QRect first(margin, grabbed.height() + qRound(3 * ratio), image.width() - 2 * margin, qRound(19 * ratio));
    const QRect second = first.translated(0, qRound(20 * ratio));
    const QString who = pupil.isEmpty() ? QStringLiteral("Ученик не назван") : pupil;
    const QString line1 = who + QStringLiteral("   ") + time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    QString line2 = window.recordedWidget()->windowTitle();
    if (!window.lastResult().isEmpty())
        line2 += QStringLiteral("   ") + window.lastResult();
    const QFontMetrics metrics(font);
    painter.drawText(first, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(line1, Qt::ElideRight, first.width()));
    painter.drawText(second, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(line2, Qt::ElideRight, second.width()));
    painter.end();
    return image;
}

journal::Saved saveSnapshot(RecordingWindow &window, std::function<void(const journal::Saved &)> late)
{
    const QString pupil = sheetOf(window).pupilForPicture();
    const QDateTime now = QDateTime::currentDateTime();
    const QImage image = snapshotImage(window, pupil, now);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString work = windowWork(window.recordedWidget()->objectName());
    // The readable name for the teacher, then a part no other pupil can guess (see unguessablePart).
    const QString baseName = pictureBaseName(work.isEmpty() ? programDisplayName() : work, now) + QLatin1Char('_')
                             + unguessablePart();
    return journal::saveNewFileBounded(safeFolderName(pupil), baseName, QStringLiteral("png"), bytes, std::move(late));
}

} // namespace lucheved
