// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "warmup.h"

#include "kit/controls.h"
#include "drawing/drawingsurface.h"
#include "services/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <iterator>
#include <memory>

namespace lucheved {

namespace {

// The stock of image memory: room for a window's buffer and drawing surfaces several times over
// at 100 %, made ready 2 MB at a time. At a larger scale it is room for the largest window once:
// not grown with the square of the scale, since the whole stock is resident at once and what it
// holds beyond the first window's needs is only a higher peak at every start.
constexpr std::size_t kMemory = std::size_t(16) << 20;
constexpr std::size_t kMemoryStep = std::size_t(2) << 20;

int memoryPortions()
{
    return int(kMemory / kMemoryStep);
}

// The text sizes the window designs use (points), the commonest first.
constexpr double kSizes[] = {9.75, 12, 13.5, 9, 10.5, 11, 15, 18};

// Every letter of both alphabets in both cases, the digits and the signs the windows print.
const char16_t kSample[] =
    u"Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖИК ВЬЮГА ДЫМ ЩУКА ЭХО ФЛЮГЕР "
    u"Шпион Цапля Йод Ъ; The quick brown fox jumps over the lazy dog 0123456789 "
    u"λ=0,548 мкм n= 1.48 Δn (k·λ)/d ±×° № — «» ? ! % + - * / < > ( ) [ ] : ; ' \"";

using K = ControlKind;

// One control of each kind that paints a text or a face.
const ControlSpec kSampler[] = {
    {"Label", K::Label, kSample, 0, 0, 420, 120},
    {"Centred", K::CentredLabel, kSample, 0, 120, 420, 60},
    {"Button", K::Button, u"Пуск Очистить Выход", 430, 0, 97, 33, 0, colorRef(192, 255, 255)},
    {"Text", K::Text, u" 27.4 мкм", 430, 40, 120, 26},
    {"TextMulti", K::TextMulti, kSample, 430, 70, 200, 80},
    {"Check", K::Check, u"Водород", 430, 160, 120, 24},
    {"Frame", K::Frame, u"Вариант", 560, 0, 80, 60},
    {"Option", K::Option, u"2", 560, 160, 60, 24},
    {"Scroll", K::HScroll, nullptr, 0, 190, 420, 17},
    {"Surface", K::PictureBorder, nullptr, 0, 210, 640, 40},
};

constexpr int kSamplerRows = int(std::size(kSampler));
constexpr int kSizeCount = int(std::size(kSizes));

void paintSampler(double points, const ControlSpec *rows, int count)
{
    QWidget sampler;
    sampler.resize(640, 250);
    buildControls(&sampler, rows, count);
    for (QWidget *control : sampler.findChildren<QWidget *>())
        setFontPoints(control, points);
    if (auto *surface = sampler.findChild<DrawingSurface *>()) {
        surface->setFontSize(points);
        surface->setPosition(2, 2);
        surface->printText({QString::fromUtf16(kSample), 0.548});
    }
    // The format of a window's buffer, so the glyphs are kept in the form a window paints them.
    QImage image(sampler.size(), QImage::Format_RGB32);
    sampler.render(&image);
}

} // namespace

// The memory first, then the commonest size one control at a time (the first painting of each
// kind is the dearest), then the other sizes all controls at once.
int warmUpPortions()
{
    return memoryPortions() + kSamplerRows + kSizeCount - 1;
}

void warmUpPortion(int portion)
{
    if (portion < 0 || portion >= warmUpPortions())
        return;
    const int memory = memoryPortions();
    if (portion < memory) {
        prepareImageMemory(kMemoryStep * std::size_t(memory), kMemoryStep);
        return;
    }
    portion -= memory;
    if (portion < kSamplerRows)
        paintSampler(kSizes[0], kSampler + portion, 1);
    else
        paintSampler(kSizes[portion - kSamplerRows + 1], kSampler, kSamplerRows);
}

namespace {
QPointer<QTimer> s_running;
} // namespace

bool warmingUp()
{
    return !s_running.isNull();
}

void warmUpWhenIdle()
{
    // One warm-up at a time: a second start while one runs adds nothing.
    QPointer<QTimer> &running = s_running;
    if (running)
        return;
    // A timer of no interval fires whenever the event loop has nothing else to do.
    auto *timer = new QTimer(qApp);
    running = timer;
    timer->setInterval(0);
    auto next = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, next] {
        warmUpPortion((*next)++);
        if (*next >= warmUpPortions()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        // While an animation runs, a portion only every tenth of a second, so its steps keep
        // their pace; the rest is still done within a few seconds.
        timer->setInterval(loopWaiting() ? 100 : 0);
    });
    timer->start();
}

} // namespace lucheved
