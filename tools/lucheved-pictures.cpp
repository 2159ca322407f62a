// Writes every picture the program paints into a folder as PNG files, for looking at them:
//   QT_QPA_PLATFORM=offscreen build/tools/lucheved-pictures out/
// With --icons it writes the program's icon for the desktop's hicolor theme instead, one PNG per
// size given (the build does this for the installed icons):
//   QT_QPA_PLATFORM=offscreen build/tools/lucheved-pictures --icons out/ 16 32 48
// A QGuiApplication is needed for the fonts.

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
    if (args.size() != 2) {
        err << "usage: lucheved-pictures FOLDER\n"
               "       lucheved-pictures --icons FOLDER SIZE...\n";
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    std::vector<std::pair<QString, QImage>> pictures = {
        {"menu-spectrum", menuSpectrum()},
        {"research-strip-upper", researchStripUpper()},
        {"research-strip-lower", researchStripLower()},
        {"research-strip-horizontal", researchStripHorizontal()},
        {"spectrum-button", spectrumButtonPicture()},
        {"refraction-strip", refractionStrip()},
        {"mark", markPicture()},
        {"mark-narrow", markPictureNarrow()},
        {"about-1", aboutPicture1()},
        {"about-2", aboutPicture2()},
        {"application-icon", applicationIcon()},
        {"test-arrows", arrowsPicture()},
    };
    for (int k = 1; k <= 13; ++k)
        pictures.emplace_back(QStringLiteral("slide-%1").arg(k, 2, 10, QLatin1Char('0')), slide(k));
    for (int k = 1; k <= 5; ++k)
        pictures.emplace_back(QStringLiteral("test-%1").arg(k), testPicture(k));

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
