// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures bench: how long each picture takes to paint at its design size and at the device pixel
// ratios of screens scaled to 200 % and 300 %, and to fetch again once painted (it is kept).
//   QT_QPA_PLATFORM=offscreen build/bench/bench_pictures
// Every figure is the first painting in this process, as a window's first opening meets it.

#include "assets/calibratedspectra.h"
#include "assets/pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <vector>

using namespace lucheved::assets;

namespace {

struct Row
{
    QString name;
    std::function<QImage(qreal)> atRatio;
};

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    std::vector<Row> rows = {
        {"menu spectrum", [](qreal r) { return menuSpectrum(r); }},
        {"research strips (3)", [](qreal r) { researchStripUpper(r); researchStripLower(r); return researchStripHorizontal(r); }},
        {"spectrum button", [](qreal r) { return spectrumButtonPicture(r); }},
        {"refraction strip", [](qreal r) { return refractionStrip(r); }},
        {"gas spectra", [](qreal r) { return gasSpectraPicture(r); }},
        {"wavelength lab", [](qreal r) { return wavelengthLabPicture(r); }},
        {"mark pictures (2)", [](qreal r) { markPicture(r); return markPictureNarrow(r); }},
        {"about pictures (2)", [](qreal r) { aboutPicture1(r); return aboutPicture2(r); }},
        {"arrows", [](qreal r) { return arrowsPicture(r); }},
    };
    for (int k = 1; k <= 13; ++k)
        rows.push_back({QStringLiteral("slide %1").arg(k), [k](qreal r) { return slide(k, r); }});
    for (int k = 1; k <= 5; ++k)
        rows.push_back({QStringLiteral("test picture %1").arg(k), [k](qreal r) { return testPicture(k, r); }});

    // The fonts' first use is paid once, not by the first row.
    millisecondsOf([] { markPicture(); });
    std::printf("%-22s %10s %10s %10s %12s   (ms, first painting in the process)\n", "picture", "design",
                "ratio 2", "ratio 3", "again at 2");
    double sums[4] = {0, 0, 0, 0};
    for (const Row &row : rows) {
        const double figures[4] = {millisecondsOf([&] { row.atRatio(1); }), millisecondsOf([&] { row.atRatio(2); }),
                                   millisecondsOf([&] { row.atRatio(3); }), millisecondsOf([&] { row.atRatio(2); })};
        for (int i = 0; i < 4; ++i)
            sums[i] += figures[i];
        std::printf("%-22s %10.2f %10.2f %10.2f %12.4f\n", qPrintable(row.name), figures[0], figures[1], figures[2],
                    figures[3]);
    }
    std::printf("%-22s %10.2f %10.2f %10.2f %12.4f\n", "all", sums[0], sums[1], sums[2], sums[3]);
    return 0;
}
