// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every picture the program paints into a folder as PNG files, for looking at them:
//   QT_QPA_PLATFORM=offscreen build/tools/lucheved-pictures out/
// With --ratio R first it writes them painted at the device pixel ratio R instead (as a screen
// scaled to R × 100 % shows them), each R times the design size:
//   QT_QPA_PLATFORM=offscreen build/tools/lucheved-pictures --ratio 2 out/
// With --icons it writes the program's icon for the desktop's hicolor theme instead, one PNG per
// size given (the build does this for the installed icons):
//   QT_QPA_PLATFORM=offscreen build/tools/lucheved-pictures --icons out/ 16 32 48
// A QGuiApplication is needed for the fonts.

#include "assets/calibratedspectra.h"
#include "assets/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <utility>
#include <vector>

using namespace lucheved::assets;

namespace {

// FOLDER/hicolor/NxN/apps/lucheved.png for every size N.
int writeIcons(const QDir &folder, const QStringList &sizes)
{
    QTextStream err(stderr);
    if (sizes.isEmpty()) {
        err << "no icon sizes given\n";
        return 2;
    }
    for (const QString &text : sizes) {
        bool ok = false;
        const int side = text.toInt(&ok);
        if (!ok || side < 8 || side > 1024) {
            err << "not an icon size: " << text << "\n";
            return 2;
        }
        const QString dir = folder.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(side));
        const QString path = dir + QStringLiteral("/lucheved.png");
        if (!QDir().mkpath(dir) || !applicationIconAt(side).save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--icons"))
        return writeIcons(QDir(args.at(2)), args.mid(3));
    qreal ratio = 1;
    QString where = args.size() == 2 ? args.at(1) : QString();
    if (args.size() == 4 && args.at(1) == QLatin1String("--ratio")) {
        bool ok = false;
        ratio = args.at(2).toDouble(&ok);
        if (!ok || ratio < 1 || ratio > 6) {
            err << "not a ratio from 1 to 6: " << args.at(2) << "\n";
            return 2;
        }
        where = args.at(3);
    }
    if (where.isEmpty()) {
        err << "usage: lucheved-pictures FOLDER\n"
               "       lucheved-pictures --ratio R FOLDER\n"
               "       lucheved-pictures --icons FOLDER SIZE...\n";
        return 2;
    }
    QDir folder(where);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    std::vector<std::pair<QString, QImage>> pictures = {
        {"menu-spectrum", menuSpectrum(ratio)},
        {"research-strip-upper", researchStripUpper(ratio)},
        {"research-strip-lower", researchStripLower(ratio)},
        {"research-strip-horizontal", researchStripHorizontal(ratio)},
        {"spectrum-button", spectrumButtonPicture(ratio)},
        {"refraction-strip", refractionStrip(ratio)},
        {"mark", markPicture(ratio)},
        {"mark-narrow", markPictureNarrow(ratio)},
        {"about-1", aboutPicture1(ratio)},
        {"about-2", aboutPicture2(ratio)},
        {"application-icon", applicationIconAt(qRound(64 * ratio))},
        {"test-arrows", arrowsPicture(ratio)},
        {"gas-spectra", gasSpectraPicture(ratio)},
        {"wavelength-lab", wavelengthLabPicture(ratio)},
    };
    for (int k = 1; k <= 13; ++k)
        pictures.emplace_back(QStringLiteral("slide-%1").arg(k, 2, 10, QLatin1Char('0')), slide(k, ratio));
    for (int k = 1; k <= 5; ++k)
        pictures.emplace_back(QStringLiteral("test-%1").arg(k), testPicture(k, ratio));

    int failures = 0;
    for (const auto &[name, image] : pictures) {
        const QString path = folder.filePath(name + ".png");
        if (image.save(path, "PNG")) {
            QTextStream(stdout) << path << "  " << image.width() << " x " << image.height() << "\n";
        } else {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
