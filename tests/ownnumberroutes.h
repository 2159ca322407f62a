// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A second route to every key of the pupils' own numbers, written apart from the program's
// formulas: energies in electronvolts where the program works in joules, a quantity solved back
// from the key where the program computes forwards, a bisection where it uses a closed form. Each
// route takes the numbers as read from the problem text the pupil sees, and gives what the key's
// parts must be: the unrounded numbers and, for a colour, its word.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace lucheved::test {

struct RouteResult
{
    QList<double> numbers;   // the unrounded numeric parts, in the key's order
    QString word;            // a colour word, when the key has one
    bool fits = true;        // false: these numbers make no problem (a route found no solution)
    double other = NAN;      // another right value of the first number (the lab's exact angle)
};

using Route = std::function<RouteResult(const QList<double> &)>;

namespace routes {

constexpr double h = 6.63e-34, c = 3e8, e = 1.6e-19, me = 9.1e-31;
constexpr double hcEvNm = h * c / e * 1e9;   // 1243.125 eV·nm
inline double rad(double degrees) { return degrees * M_PI / 180; }
inline double deg(double radians) { return radians * 180 / M_PI; }

// Solves f(x) = 0 on [a, b] by halving, f(a) and f(b) of opposite signs.
inline double bisect(const std::function<double(double)> &f, double a, double b)
{
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

// Lab work 6's colour names by wavelength, as the lab names a measured line.
inline QString labColour(double nm)
{
    static const double limits[] = {772, 650, 622, 570, 505, 485, 440, 378};
    static const char16_t *names[] = {u"красный", u"оранжевый", u"жёлтый", u"зелёный", u"голубой", u"синий", u"фиолетовый"};
    for (int i = 0; i < 7; ++i)
        if (nm > limits[i + 1] && nm <= limits[i])
            return QString::fromUtf16(names[i]);
    return nm == limits[7] ? QString::fromUtf16(names[6]) : QString();
}

// The common school table of colours, by wavelength.
inline QString schoolColour(double nm)
{
    static const double limits[] = {760, 620, 590, 560, 500, 480, 450, 380};
    static const char16_t *names[] = {u"красный", u"оранжевый", u"жёлтый", u"зелёный", u"голубой", u"синий", u"фиолетовый"};
    for (int i = 0; i < 7; ++i)
        if (nm > limits[i + 1] && nm <= limits[i])
            return QString::fromUtf16(names[i]);
    return QString();
}

// How far a wavelength lies inside its colour in both tables: the least distance to a limit of
// lab work 6's bands and of the school table.
inline double insideBothTables(double nm)
{
    double least = 1e9;
    for (double limit : {772.0, 650.0, 622.0, 570.0, 505.0, 485.0, 440.0, 378.0, 760.0, 620.0, 590.0, 560.0, 500.0, 480.0,
                         450.0, 380.0})
        least = std::min(least, std::abs(nm - limit));
    return least;
}

inline RouteResult one(double x) { return RouteResult{{x}, {}, true}; }

} // namespace routes

// The second route of each template, by set, variant and problem.
inline const std::map<QString, Route> &secondRoutes()
{
    using namespace routes;
    static const std::map<QString, Route> table = [] {
        std::map<QString, Route> t;
        // Interference: the phase difference 2πΔ/λ; its cosine is +1 at a maximum, −1 at a minimum.
        const Route interference = [](const QList<double> &x) {
            const double cosine = std::cos(2 * M_PI * x[0] * 1000 / x[1]);
            if (std::abs(cosine - 1) < 1e-9)
                return one(1);
            if (std::abs(cosine + 1) < 1e-9)
                return one(0);
            return RouteResult{{}, {}, false};
        };
        t["Form4/1/1"] = t["Form4/2/1"] = interference;
        // ν·λ = c, solved for ν by the photon's period T = λ/c.
        t["Form4/1/2"] = t["Form4/2/2"] = [](const QList<double> &x) { return one(1 / (x[0] * 1e-9 / c) / 1e12); };
        // The grating's third maximum: d sin φ = 3λ = Δ, λ found by halving.
        t["Form4/1/3"] = t["Form4/2/3"] = [](const QList<double> &x) {
            return one(bisect([&](double l) { return 3 * l - x[0]; }, 0, 10));
        };
        // The critical angle: the refracted ray grazes the surface, n sin α₀ = sin 90°.
        const Route critical = [](const QList<double> &x) {
            return one(bisect([&](double n) { return n * std::sin(rad(x[0])) - 1; }, 1, 10));
        };
        t["Form4/1/4"] = t["Form4/2/4"] = t["Form14/1/5"] = t["Form14/2/5"] = critical;
        // A mirror: angles of incidence and reflection from the normal are equal.
        const Route mirror = [](const QList<double> &x) {
            const double incidence = 90 - x[0];
            const double reflection = incidence;
            return one(90 - reflection);
        };
        t["Form4/1/5"] = t["Form4/2/5"] = mirror;
        // Lab work 6: the order's line lies at b = kλa/d; solved back for λ by halving.
        t["Form4/1/6"] = t["Form4/2/6"] = [](const QList<double> &x) {
            const double d = x[0] * 1e-3, a = x[1], b = x[2] * 1e-3, k = x[3];
            const double lambda = bisect([&](double l) { return k * l * 1e-9 * a / d - b; }, 1, 5000);
            // The exact angle: sin φ = b / √(a² + b²), d sin φ = k λ.
            const double exact = d * b / std::hypot(a, b) / k * 1e9;
            return RouteResult{{lambda}, labColour(std::round(lambda)), true, exact};
        };
        // Photon energies in electronvolts: E[eV] = 1243.125 / λ[nm].
        t["Form13/1/1"] = [](const QList<double> &x) { return one(hcEvNm / (x[0] * 1e-19 / e) / 1000); };
        t["Form13/2/1"] = t["Form13/1/1"];
        t["Form13/1/2"] = [](const QList<double> &x) { return one(hcEvNm / (x[0] * 100)); };
        t["Form13/1/3"] = [](const QList<double> &x) { return one(hcEvNm / x[0] - hcEvNm / x[1]); };
        // The speed solved back from the wavelength: m v²/2 = hc/λ − hc/λ₀, halving over λ.
        t["Form13/1/4"] = [](const QList<double> &x) {
            const double v = x[0] * 1000, limitEv = hcEvNm / (x[1] * 1000);
            const double kineticEv = me * v * v / 2 / e;
            return one(bisect([&](double um) { return hcEvNm / (um * 1000) - limitEv - kineticEv; }, 0.001, 10));
        };
        // Photons a second: the useful power over one photon's energy.
        t["Form13/1/5"] = [](const QList<double> &x) {
            const double photonJ = hcEvNm / x[1] * e;
            return one(x[0] * x[2] / 100 / photonJ / 1e20);
        };
        t["Form13/1/6"] = [](const QList<double> &x) {
            const double photonJ = hcEvNm / (x[1] * 1000) * e;
            return one(x[0] * 1e-17 * x[2] / photonJ);
        };
        // E = hν = mc²: the frequency, and the mass from the frequency.
        t["Form13/2/2"] = [](const QList<double> &x) {
            const double nu = x[0] * 1e-19 / h;
            return RouteResult{{nu / 1e12, h * nu / (c * c) / 1e-36}, {}, true};
        };
        t["Form13/2/3"] = [](const QList<double> &x) {
            const double kineticEv = hcEvNm / x[0] - x[1];
            return one(std::sqrt(2 * kineticEv * e / me) / 1e6);
        };
        // eU = h(ν − ν₀), solved for ν by halving.
        t["Form13/2/4"] = [](const QList<double> &x) {
            return one(bisect([&](double thz) { return h * (thz * 1e12 - x[0] * 1e14) - e * x[1]; }, 0, 1e5));
        };
        t["Form13/2/5"] = [](const QList<double> &x) { return one(hcEvNm / x[0] - x[1]); };
        // N photons of energy hc/λ carry the useful power ηP; λ found by halving.
        t["Form13/2/6"] = [](const QList<double> &x) {
            return one(bisect([&](double nm) { return x[1] * 1e17 * hcEvNm / nm * e - x[2] / 100 * x[0]; }, 1, 1e5));
        };
        // n = c/v, as the ratio of the wavelengths in air and water (the frequency stays).
        t["Form14/1/1"] = [](const QList<double> &x) {
            const double frequency = 5e14, inAir = c / frequency, inWater = x[0] * 1e8 / frequency;
            return one(inAir / inWater);
        };
        // Snell's law solved back: the angle β for which sin β / sin α is n.
        t["Form14/1/2"] = [](const QList<double> &x) {
            return one(bisect([&](double b) { return std::sin(rad(b)) - x[1] * std::sin(rad(x[0])); }, 0, 90));
        };
        // A plate: in at α, refracted, out at the second face parallel to the first.
        t["Form14/1/3"] = [](const QList<double> &x) {
            const double n = 1.5, inside = std::asin(std::sin(rad(x[0])) / n);
            return one(deg(std::asin(n * std::sin(inside))));
        };
        t["Form14/1/4"] = t["Form14/2/1"] = [](const QList<double> &x) {
            return one(bisect([&](double v) { return x[0] * v - c / 1000; }, 1, 1e6));
        };
        t["Form14/1/6"] = [](const QList<double> &x) {
            return one(bisect([&](double n) { return n * std::sin(rad(x[1])) - std::sin(rad(x[0])); }, 0.5, 5));
        };
        // The angle in water equals the angle in glass: halving over the glass's incidence.
        t["Form14/2/2"] = [](const QList<double> &x) {
            const double inWater = std::asin(std::sin(rad(x[0])) / 1.33);
            return one(bisect([&](double g) { return std::asin(std::sin(rad(g)) / 1.6) - inWater; }, 0, 90));
        };
        t["Form14/2/3"] = [](const QList<double> &x) {
            return one(bisect([&](double b) { return 1.6 * std::sin(rad(b)) - 1.33 * std::sin(rad(x[0])); }, 0, 90));
        };
        // The incidence α with α − β = δ and sin α = 1.33 sin β, by halving.
        t["Form14/2/6"] = [](const QList<double> &x) {
            return one(bisect([&](double a) { return std::sin(rad(a)) - 1.33 * std::sin(rad(a - x[0])); }, x[0], 90));
        };
        return t;
    }();
    return table;
}

// What every drawn number must be, physically: a complaint, or nothing when all is well. Glass
// has 1.47 to 1.9; water and diamond what the constants line prints; light is visible; a metal's
// work function is a real metal's.
using RangeCheck = std::function<QString(const QList<double> &)>;

inline const std::map<QString, RangeCheck> &physicalRanges()
{
    using namespace routes;
    static const std::map<QString, RangeCheck> table = [] {
        std::map<QString, RangeCheck> t;
        const auto within = [](double x, double low, double high, const char *what) {
            const double hair = 1e-9 * std::abs(high);   // 1.14 µm / 3 is 380 nm, not a hair less
            return x >= low - hair && x <= high + hair ? QString()
                                         : QStringLiteral("%1 = %2, not %3 … %4").arg(QLatin1String(what)).arg(x).arg(low).arg(high);
        };
        const auto light = [within](double nm) { return within(nm, 380, 760, "λ, nm"); };
        const auto metal = [within](double ev) { return within(ev, 2.0, 6.0, "A, eV"); };
        const auto glass = [within](double n) { return within(n, 1.47, 1.9, "n of glass"); };
        const auto angle = [within](double a) { return within(a, 1, 89, "angle, °"); };
        t["Form4/1/1"] = t["Form4/2/1"] = [within](const QList<double> &x) {
            return within(x[1], 620, 760, "red λ, nm");
        };
        t["Form4/1/2"] = t["Form4/2/2"] = [light](const QList<double> &x) { return light(x[0]); };
        t["Form4/1/3"] = t["Form4/2/3"] = [light](const QList<double> &x) { return light(x[0] / 3 * 1000); };
        t["Form4/1/4"] = t["Form4/2/4"] = t["Form14/1/5"] = [glass](const QList<double> &x) {
            return glass(1 / std::sin(rad(x[0])));
        };
        t["Form4/1/5"] = t["Form4/2/5"] = t["Form14/1/3"] = t["Form14/2/2"] = t["Form14/2/3"] =
            [angle](const QList<double> &x) { return angle(x[0]); };
        t["Form4/1/6"] = t["Form4/2/6"] = [light](const QList<double> &x) {
            return light(x[0] * x[2] / (x[3] * x[1]) * 1000);
        };
        t["Form13/1/1"] = [light](const QList<double> &x) { return light(hcEvNm / (x[0] * 1e-19 / e)); };
        t["Form13/1/2"] = [within](const QList<double> &x) {
            return within(hcEvNm / (x[0] * 100), 4.3, 5.2, "A of tungsten, eV");
        };
        t["Form13/1/3"] = [light, metal](const QList<double> &x) { return light(x[0]) + metal(hcEvNm / x[1]); };
        t["Form13/1/4"] = [within](const QList<double> &x) {
            return within(hcEvNm / (x[1] * 1000), 3.5, 4.3, "A of zinc, eV");
        };
        t["Form13/1/5"] = [light](const QList<double> &x) { return light(x[1]); };
        t["Form13/1/6"] = [light](const QList<double> &x) { return light(x[1] * 1000); };
        t["Form13/2/1"] = [metal](const QList<double> &x) { return metal(x[0] * 1e-19 / e); };
        t["Form13/2/2"] = [](const QList<double> &) { return QString(); };
        t["Form13/2/3"] = [within](const QList<double> &x) { return within(x[1], 5.1, 5.9, "A of platinum, eV"); };
        t["Form13/2/4"] = [metal](const QList<double> &x) { return metal(h * x[0] * 1e14 / e); };
        t["Form13/2/5"] = [metal](const QList<double> &x) { return metal(x[1]); };
        t["Form13/2/6"] = [light](const QList<double> &x) {
            return light(x[1] * 1e17 * h * c / (x[2] / 100 * x[0]) * 1e9);
        };
        // Water and diamond as the constants line prints them: 1.33 and 2.42 to their digits.
        t["Form14/1/1"] = [](const QList<double> &x) {
            const double n = c / (x[0] * 1e8);
            return std::round(n * 100) == 133 ? QString() : QStringLiteral("n of water %1").arg(n);
        };
        t["Form14/1/4"] = t["Form14/2/1"] = [](const QList<double> &x) {
            return std::round(x[0] * 100) == 242 ? QString() : QStringLiteral("n of diamond %1").arg(x[0]);
        };
        t["Form14/1/2"] = [glass, angle](const QList<double> &x) { return angle(x[0]) + glass(x[1]); };
        t["Form14/1/6"] = [within](const QList<double> &x) {
            return within(std::sin(rad(x[0])) / std::sin(rad(x[1])), 1.46, 1.48, "n of sunflower oil");
        };
        t["Form14/2/5"] = [within](const QList<double> &x) {
            return within(1 / std::sin(rad(x[0])), 1.757, 1.779, "n of ruby");
        };
        t["Form14/2/6"] = [within](const QList<double> &x) { return within(x[0], 5, 30, "α − β, °"); };
        return t;
    }();
    return table;
}

// The precision a problem text asks: "до сотых" 2, "целым числом" 0; −1 when it asks none.
inline int askedDecimals(const QString &text)
{
    static const QRegularExpression kAsked(
        QStringLiteral("до (целых|десятых|сотых|тысячных)|целым числом|целое число"));
    const QRegularExpressionMatch m = kAsked.match(text);
    if (!m.hasMatch())
        return -1;
    const QString word = m.captured(1);
    return word == QStringLiteral("десятых") ? 1 : word == QStringLiteral("сотых") ? 2 : word == QStringLiteral("тысячных") ? 3 : 0;
}

inline QString routeId(const char *set, int variant, int problem)
{
    return QStringLiteral("%1/%2/%3").arg(QLatin1String(set)).arg(variant).arg(problem);
}

// The numbers of a text, as a pupil reads them: digits with at most one decimal comma or point
// between digits. With the pieces between them, so two texts can be compared apart from numbers.
struct TextNumbers
{
    QStringList numbers;
    QStringList between;   // between.size() == numbers.size() + 1
};

inline TextNumbers numbersOf(const QString &text, const QString &pattern = QStringLiteral("\\d+(?:[.,]\\d+)?"))
{
    static const QRegularExpression kDefault(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    const QRegularExpression re = pattern == kDefault.pattern() ? kDefault : QRegularExpression(pattern);
    TextNumbers out;
    qsizetype at = 0;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.between << text.mid(at, m.capturedStart() - at);
        out.numbers << m.captured();
        at = m.capturedEnd();
    }
    out.between << text.mid(at);
    return out;
}

// Where the numbers that vary stand among a text's numbers: a template's {1} … {4} read as
// numbers, by their places.
inline QList<int> slotPlaces(const QString &templateText, int count)
{
    // The word endings ("градус{g1}") and the rounding words ({r}) hold no numbers of the text.
    static const QRegularExpression kMarkers(QStringLiteral("\\{(g\\d|r)\\}"));
    const QString text = QString(templateText).remove(kMarkers);
    const TextNumbers all = numbersOf(text, QStringLiteral("\\{\\d\\}|\\d+(?:[.,]\\d+)?"));
    QList<int> places(count, -1);
    for (int i = 0; i < all.numbers.size(); ++i)
        if (all.numbers[i].startsWith(QLatin1Char('{')))
            places[all.numbers[i].mid(1, 1).toInt() - 1] = i;
    return places;
}

// A typed number as a value: the comma read as the point.
inline double valueOf(const QString &printed)
{
    QString s = printed;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

} // namespace lucheved::test
