// SPDX-FileCopyrightText: 2026 Лучевед authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemtemplates.h"

#include "numberformat.h"
#include "spectralbands.h"
#include "windownames.h"

#include <cmath>

// The table of templates. Each entry: the text with its numbers open, each number with its range
// (counts of its last digit), then the physics of the key. A drawn number is what the text calls
// it: glass has the index of a glass (1.47 to 1.9), water and diamond the index the constants line
// prints (1.33, 2.42: drawn with more digits within them, 1.325 to 1.335 and 2.415 to 2.425),
// "свет" lies between 380 and 760 nm where the text leaves the choice, a metal's work function
// between 2 and 6 eV (tungsten, zinc and platinum near their own). Each key still takes many
// values at the precision the drawn text asks, so that neighbours' answers differ.

namespace lucheved {

namespace {


// The constants the problem sets show on their constants labels.
constexpr double kPlanck = 6.63e-34;       // J·s
constexpr double kLight = 3e8;             // m/s
constexpr double kCharge = 1.6e-19;        // C
constexpr double kElectronMass = 9.1e-31;  // kg
constexpr double kWater = 1.33;
constexpr double kGlass = 1.6;
constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

KeyPart number(double exact, int decimals)
{
    KeyPart part;
    part.exact = exact;
    part.decimals = decimals;
    return part;
}

// An answer that is one of the given numbers (the angle of a mirror), or 0/1.
KeyPart given(double value)
{
    KeyPart part = number(value, 0);
    part.given = true;
    return part;
}

std::optional<ProblemKey> key(const KeyPart &part) { return ProblemKey{{part}}; }

bool finiteIn(double x, double low, double high) { return std::isfinite(x) && x >= low && x <= high; }

// The colour a wavelength has in a table of bands; nothing within 3 nm of a band's limit, so an
// answer one nanometre off still names the key's colour.
std::optional<QString> colourIn(const BandTable &bands, double nm)
{
    for (const SpectralBand &band : bands)
        if (std::abs(nm - band.lower) < 3 || std::abs(nm - band.upper) < 3)
            return std::nullopt;
    const SpectralBand *band = bandOf(bands, nm);
    if (!band)
        return std::nullopt;
    return band->name.trimmed();
}

// Lab work 6, whose measurements the problem describes, names the colours by its own bands.
std::optional<QString> labColour(double nm) { return colourIn(wavelengthLabBands(), nm); }

// The colour bands of the school's table: red 620–760, orange 590–620, yellow 560–590, green
// 500–560, light blue 480–500, blue 450–480, violet 380–450 nm. A drawn colour is one both tables
// name alike: a pupil who checks the key against the textbook finds the same word.
std::optional<QString> schoolColour(double nm)
{
    static const BandTable bands = makeBandTable({760, 620, 590, 560, 500, 480, 450, 380});
    return colourIn(bands, nm);
}

// Two coherent waves with path difference Δ: Δ = m·λ/2 with m even is a whole number of
// wavelengths, a maximum (1); m odd, a minimum (0). Numbers that give no whole m are no problem of
// this kind; the light must be red, as the text says.
std::optional<ProblemKey> interference(const QList<double> &x)
{
    const double pathNm = x[0] * 1000;
    const double lambda = x[1];
    const SpectralBand *band = bandOf(wavelengthLabBands(), lambda);
    if (!band || band->name.trimmed() != QStringLiteral("красный"))
        return std::nullopt;
    const double halves = roundSignificant(pathNm / (lambda / 2), 12);
    if (halves != std::round(halves) || halves < 2)
        return std::nullopt;
    return key(given(std::fmod(halves, 2) == 0 ? 1 : 0));
}

// ν = c / λ, in THz.
std::optional<ProblemKey> frequency(const QList<double> &x)
{
    return key(number(kLight / (x[0] * 1e-9) / 1e12, 0));
}

// A grating at normal incidence: the path difference of the third-order maximum is 3λ.
std::optional<ProblemKey> thirdOrder(const QList<double> &x)
{
    return key(number(x[0] / 3, 2));
}

// Total internal reflection begins at sin α₀ = 1 / n.
std::optional<ProblemKey> indexFromCriticalAngle(const QList<double> &x, int decimals)
{
    return key(number(1 / std::sin(radians(x[0])), decimals));
}
std::optional<ProblemKey> indexToHundredths(const QList<double> &x) { return indexFromCriticalAngle(x, 2); }
std::optional<ProblemKey> indexToThousandths(const QList<double> &x) { return indexFromCriticalAngle(x, 3); }

// A mirror, or a plane-parallel plate: the ray leaves at the angle it came in.
std::optional<ProblemKey> sameAngle(const QList<double> &x)
{
    return key(given(x[0]));
}

// Lab work 6's grating: λ = d · b / (k · a), the small angle's sine taken for its tangent as in the
// lab; the colour from the lab's colour bands. The text does not ask for the approximation, so the
// exact angle's λ = d · sin(arctg(b / a)) / k (a few nanometres less) is right too. Drawn only
// where both values lie in one colour of the lab and of the school table alike.
std::optional<ProblemKey> gratingColour(const QList<double> &x)
{
    const double period = x[0], toSlit = x[1], distance = x[2], order = x[3];
    if (distance / (toSlit * 1000) > 0.15)   // the lab's small angles: sin and tg differ by 1 % at most
        return std::nullopt;
    const double nm = period * distance / (order * toSlit * 1000) * 1e6;
    const double exactAngleNm = period * std::sin(std::atan(distance / (toSlit * 1000))) / order * 1e6;
    if (!finiteIn(nm, 380, 760))
        return std::nullopt;
    KeyPart wavelength = number(nm, 0);
    wavelength.also = exactAngleNm;
    const std::optional<QString> colour = labColour(wavelength.rounded());
    if (!colour || labColour(nm) != colour)
        return std::nullopt;
    KeyPart word;
    word.kind = KeyPart::Kind::Word;
    word.word = *colour;
    ProblemKey k{{wavelength, word}};
    for (double value : {nm, exactAngleNm})
        k.drawable = k.drawable && labColour(value) == colour && schoolColour(value) == colour;
    return k;
}

// λ = h c / E, in µm to hundredths; E given in units of 10⁻¹⁹ J.
std::optional<ProblemKey> wavelengthOfQuantum(const QList<double> &x)
{
    return key(number(kPlanck * kLight / (x[0] * 1e-19) * 1e6, 2));
}

// The work function from the red limit: A = h c / λ₀, in eV to hundredths (λ₀ in units of 10⁻⁷ m).
std::optional<ProblemKey> workFunction(const QList<double> &x)
{
    return key(number(kPlanck * kLight / (x[0] * 1e-7) / kCharge, 2));
}

// The stopping voltage: e U = h c (1/λ − 1/λ₀).
std::optional<ProblemKey> stoppingVoltage(const QList<double> &x)
{
    const double volts = kPlanck * kLight * (1 / (x[0] * 1e-9) - 1 / (x[1] * 1e-9)) / kCharge;
    if (!(volts >= 0.3))
        return std::nullopt;
    return key(number(volts, 2));
}

// The wavelength that gives photoelectrons the speed v: h c / λ = h c / λ₀ + m v² / 2, in µm.
std::optional<ProblemKey> wavelengthForSpeed(const QList<double> &x)
{
    const double speed = x[0] * 1000, limit = x[1] * 1e-6;
    const double um = kPlanck * kLight / (kPlanck * kLight / limit + kElectronMass * speed * speed / 2) * 1e6;
    if (!(um >= 0.05))
        return std::nullopt;
    return key(number(um, 3));
}

// Photons a second from a lamp: N = η P λ / (h c), in units of 10²⁰, to hundredths; drawn with two
// digits at least, so that one unit of rounding on the way is allowed.
std::optional<ProblemKey> lampPhotons(const QList<double> &x)
{
    const double watts = x[0], lambda = x[1] * 1e-9, share = x[2] / 100;
    const double perSecond = share * watts * lambda / (kPlanck * kLight) / 1e20;
    if (!(perSecond >= 0.05))
        return std::nullopt;
    ProblemKey k{{number(perSecond, 2)}};
    k.drawable = perSecond >= 0.1;
    return k;
}

// Photons reaching the eye: N = P t λ / (h c), a whole number.
std::optional<ProblemKey> eyePhotons(const QList<double> &x)
{
    return key(number(x[0] * 1e-17 * x[2] * x[1] * 1e-6 / (kPlanck * kLight), 0));
}

// A photon of energy E: ν = E / h in THz, m = E / c² written as n·10⁻³⁶ kg.
std::optional<ProblemKey> photonFrequencyAndMass(const QList<double> &x)
{
    const double joules = x[0] * 1e-19;
    KeyPart mass = number(joules / (kLight * kLight) / 1e-36, 0);
    mass.kind = KeyPart::Kind::Power;
    mass.exponent = -36;
    return ProblemKey{{number(joules / kPlanck / 1e12, 0), mass}};
}

// The fastest photoelectrons: m v² / 2 = h c / λ − A, v in Mm/s.
std::optional<ProblemKey> electronSpeed(const QList<double> &x)
{
    const double energy = kPlanck * kLight / (x[0] * 1e-9) - x[1] * kCharge;
    if (!(energy > 0))
        return std::nullopt;
    const double megametres = std::sqrt(2 * energy / kElectronMass) / 1e6;
    if (!(megametres >= 0.3))
        return std::nullopt;
    return key(number(megametres, 2));
}

// Stopped by the voltage U: h ν = h ν₀ + e U, in THz (ν₀ in units of 10¹⁴ Hz).
std::optional<ProblemKey> frequencyForVoltage(const QList<double> &x)
{
    return key(number((x[0] * 1e14 + kCharge * x[1] / kPlanck) / 1e12, 0));
}

// A ball charged by the photoelectric effect up to φ = h c / (e λ) − A / e, in V.
std::optional<ProblemKey> ballPotential(const QList<double> &x)
{
    const double volts = kPlanck * kLight / (x[0] * 1e-9) / kCharge - x[1];
    if (!(volts >= 0.5))
        return std::nullopt;
    return key(number(volts, 1));
}

// The wavelength of a source that sends N photons a second: λ = N h c / (η P), in nm.
std::optional<ProblemKey> sourceWavelength(const QList<double> &x)
{
    const double watts = x[0], photons = x[1] * 1e17, share = x[2] / 100;
    const double nm = photons * kPlanck * kLight / (share * watts) * 1e9;
    if (!finiteIn(nm, 400, 700))
        return std::nullopt;
    return key(number(nm, 0));
}

// n = c / v (v in units of 10⁸ m/s), to thousandths: water's 1.33 on the constants line allows
// 1.325 to 1.335, too narrow for neighbours to differ at hundredths.
std::optional<ProblemKey> indexFromSpeed(const QList<double> &x)
{
    return key(number(kLight / (x[0] * 1e8), 3));
}

// Out of the glass: sin β = n sin α; the ray must still leave it (not grazing the surface).
std::optional<ProblemKey> outOfGlass(const QList<double> &x)
{
    const double sine = x[1] * std::sin(radians(x[0]));
    if (!(sine <= 0.97))
        return std::nullopt;
    return key(number(degrees(std::asin(sine)), 0));
}

// v = c / n, in km/s.
std::optional<ProblemKey> speedInDiamond(const QList<double> &x)
{
    return key(number(kLight / x[0] / 1000, 0));
}

// n = sin α / sin β, to thousandths, for sunflower oil (1.466 to 1.477 in reference tables).
std::optional<ProblemKey> oilIndex(const QList<double> &x)
{
    const double n = std::sin(radians(x[0])) / std::sin(radians(x[1]));
    if (!finiteIn(n, 1.466, 1.477))
        return std::nullopt;
    return key(number(n, 3));
}

// The same angle of refraction in water and in glass: sin γ = n_glass sin α / n_water.
std::optional<ProblemKey> sameRefraction(const QList<double> &x)
{
    const double sine = kGlass * std::sin(radians(x[0])) / kWater;
    if (!(sine <= 0.97))
        return std::nullopt;
    return key(number(degrees(std::asin(sine)), 1));
}

// From water into glass: sin β = 1.33 sin α / 1.6.
std::optional<ProblemKey> waterToGlass(const QList<double> &x)
{
    return key(number(degrees(std::asin(kWater * std::sin(radians(x[0])) / kGlass)), 1));
}

// α − β = δ and sin α = n sin β give tan α = n sin δ / (n cos δ − 1).
std::optional<ProblemKey> angleAboveRefraction(const QList<double> &x)
{
    const double d = radians(x[0]);
    const double below = kWater * std::cos(d) - 1;
    if (!(below > 0))
        return std::nullopt;
    return key(number(degrees(std::atan(kWater * std::sin(d) / below)), 0));
}


} // namespace

QList<ProblemTemplate> buildProblemTemplates()
{
    // Slots: quantity, unit, original, low, high, step, decimals[, noun form].
    const NumberSlot redLambda{u"длина волны", u"нм", u"750", 660, 760, 10, 0};
    // Diamond: 2.42 on the constants line, so 2.415 to 2.425 (2.4175 in reference tables).
    const NumberSlot diamond{u"показатель преломления алмаза", u"", u"2.42", 24151, 24249, 1, 4};
    // Glass from its critical angle: 31.8° to 42.8° is n = 1.9 … 1.47; the word "градус" agrees.
    const auto glassAngle = [](const char16_t *original) {
        return NumberSlot{u"предельный угол", u"°", original, 318, 428, 1, 1};
    };
    const NumberSlot grating[] = {{u"период решётки", u"мм", u"0.01", 1, 2, 1, 2},
                                  {u"от решётки до щели", u"м", u"0.5", 3, 8, 1, 1},
                                  {u"до измеряемой линии", u"мм", u"55", 10, 99, 1, 0},
                                  {u"порядок спектра", u"", u"2", 1, 3, 1, 0}};
    NumberSlot grating2nd = grating[2];
    grating2nd.original = u"49";
    const char16_t *labText = u"6. Ученик, выполняя лаб. работу, получил следующие данные: расстояние от диф. решётки с периодом {1} мм до щели = {2} м, расстояние до измеряемой линии = {3} мм в спектре {4}-го порядка. Вычислите по этим данным длину волны света и определите, какой это цвет? (Ответ выразите в нм{r} без наименования, через пробел написать цвет)";
    const char *labFormula = "λ = d·b / (k·a) as in lab work 6, in whole nm (d·sin(arctg(b/a)) / k right too); "
                             "its colour where lab work 6 and the school table agree";
    const char16_t *interferenceText = u" Две когерентные световые волны приходят в некоторую точку пространства с разностью хода {1} мкм. Каков результат интерференции в этой точке, если свет красный (длина волны = {2} нм)? (0 - минимум, 1 - максимум)";
    const char *interferenceFormula = "Δ = m·λ/2 with a whole m (λ red): m even — a maximum, 1; m odd — a minimum, 0";
    const char16_t *frequencyText = u" Длина электромагнитной волны (в вакууме) равна {1} нм. Определите, какова ее частота колебаний? Результат выразите в ТГц{r}";
    const char16_t *whole = u" (Ответ округлить до целых)";
    const char16_t *criticalText = u" Чему равен показатель преломления стекла, если предельный угол полного внутреннего отражения равен {1} градус{g1}?{r}";
    const char16_t *hundredths = u" (Ответ выразить с точностью до сотых)";
    // A set is known by the window that shows it.
    const char *waveOptics = windows::waveOpticsProblems.data();
    const char *quantumPhysics = windows::quantumPhysicsProblems.data();
    const char *refraction = windows::refractionProblems.data();
    return {
        // Wave optics.
        {waveOptics, 1, 1, interferenceText, {{u"разность хода", u"мкм", u"2,25", 100, 999, 1, 2}, redLambda}, interference,
         interferenceFormula},
        {waveOptics, 1, 2, frequencyText, {{u"длина волны", u"нм", u"750", 380, 760, 1, 0}}, frequency,
         "ν = c / λ, in THz, whole", u"", whole},
        {waveOptics, 1, 3, u" Найдите длину волны монохроматического света, если при нормальном падении на дифракционную решетку разность хода волн, образующих максимум третьего порядка, равна {1} мкм. (Ответ выразить в мкм{r})",
         {{u"разность хода", u"мкм", u"1,35", 114, 228, 1, 2}}, thirdOrder, "λ = Δ / 3, in µm, to hundredths (380 to 760 nm)",
         u"", u", с точностью до сотых"},
        {waveOptics, 1, 4, criticalText, {glassAngle(u"42")}, indexToHundredths, "n = 1 / sin α₀, to hundredths", u"", hundredths},
        {waveOptics, 1, 5, u" Угол между зеркалом и отражённым от него лучом равен {1}°. Чему равен угол между зеркалом и падающим на него лучом?",
         {{u"угол между зеркалом и лучом", u"°", u"40", 10, 85, 1, 0}}, sameAngle, "the same angle as given"},
        {waveOptics, 1, 6, labText, {grating[0], grating[1], grating[2], grating[3]}, gratingColour, labFormula, u"", u" целым числом"},
        {waveOptics, 2, 1, interferenceText, {{u"разность хода", u"мкм", u"1,5", 10, 99, 1, 1}, redLambda}, interference,
         interferenceFormula},
        {waveOptics, 2, 2, frequencyText, {{u"длина волны", u"нм", u"655", 380, 760, 1, 0}}, frequency,
         "ν = c / λ, in THz, whole", u"", whole},
        {waveOptics, 2, 3, u" Найдите длину волны монохроматического света, если при нормальном падении на дифракционную решетку разность хода волн, образующих максимум третьего порядка, равна {1} мкм. (Ответ выразить в мкм, с точностью до сотых)",
         {{u"разность хода", u"мкм", u"2,35", 114, 228, 1, 2}}, thirdOrder, "λ = Δ / 3, in µm, to hundredths (380 to 760 nm)"},
        {waveOptics, 2, 4, criticalText, {glassAngle(u"48")}, indexToHundredths, "n = 1 / sin α₀, to hundredths", hundredths, hundredths},
        {waveOptics, 2, 5, u" Угол между зеркалом и падающим на него лучом равен {1}°. Чему равен угол между зеркалом и отражённым от него лучом?",
         {{u"угол между зеркалом и лучом", u"°", u"46", 10, 85, 1, 0}}, sameAngle, "the same angle as given"},
        {waveOptics, 2, 6, labText, {grating[0], grating[1], grating2nd, grating[3]}, gratingColour, labFormula, u"", u" целым числом"},

        // Quantum physics.
        {quantumPhysics, 1, 1, u" Найдите длину волны света, энергия кванта которого равна {1} * Е-19 Дж. (Е = 10, ответ выразить в мкм с точностью до сотых)",
         {{u"энергия кванта", u"*Е-19 Дж", u"3,6", 27, 52, 1, 1}}, wavelengthOfQuantum, "λ = h·c / E, in µm, to hundredths (380 to 760 nm)"},
        {quantumPhysics, 1, 2, u" Красная граница фотоэффекта для вольфрама равна {1} *Е-7 м. Рассчитайте работу выхода электрона из вольфрама. (Ответ выразить в эВ{r})",
         {{u"красная граница", u"*Е-7 м", u"2,76", 240, 288, 1, 2}}, workFunction, "A = h·c / λ₀ / e, in eV, to hundredths",
         u"", u" с точностью до сотых"},
        {quantumPhysics, 1, 3, u" Найдите запирающее напряжение для электронов при освещении металла светом с длиной волны {1} нм, если красная граница фотоэффекта для металла равна {2} нм. (С точностью до {r} В)",
         {{u"длина волны", u"нм", u"330", 380, 550, 1, 0}, {u"красная граница", u"нм", u"620", 450, 620, 1, 0}},
         stoppingVoltage, "U = h·c·(1/λ − 1/λ₀) / e, in V, to hundredths (at least 0.3 V)", u"десятых", u"сотых"},
        {quantumPhysics, 1, 4, u" Какой длины волны следует направить лучи на поверхность цинка, чтобы максимальная скорость фотоэлектронов была {1} км/с? Красная граница фотоэффекта для цинка равна {2} мкм. (Ответ выразить в мкм с точностью до {r})",
         {{u"скорость фотоэлектронов", u"км/с", u"2000", 1000, 2500, 100, 0}, {u"красная граница", u"мкм", u"0,35", 29, 35, 1, 2}},
         wavelengthForSpeed, "λ = h·c / (h·c/λ₀ + m·v²/2), in µm, to thousandths", u"сотых", u"тысячных"},
        {quantumPhysics, 1, 5, u"Сколько фотонов видимого света испускает за 1 с электрическая лампочка мощностью {1} Вт, если средняя длина волны излучения {2} нм, а световая отдача лампы {3}%? (Ответ округлить до {r}, если степень равна 20)",
         {{u"мощность", u"Вт", u"100", 100, 250, 10, 0}, {u"длина волны", u"нм", u"600", 500, 700, 10, 0},
          {u"световая отдача", u"%", u"3,3", 20, 50, 1, 1}},
         lampPhotons, "N = η·P·λ / (h·c), in units of 10²⁰, to hundredths (at least 0.1)", u"десятых", u"сотых"},
        {quantumPhysics, 1, 6, u"6. Человеческий глаз может воспринимать световой поток мощностью P={1}*Е-17 Вт. Найти число фотонов света с длиной волны λ={2} мкм, попадающих в глаз за время t={3} с при указанной мощности.{r}",
         {{u"мощность", u"*Е-17 Вт", u"2", 1, 9, 1, 0}, {u"длина волны", u"мкм", u"0,5", 4, 7, 1, 1}, {u"время", u"с", u"1", 1, 5, 1, 0}},
         eyePhotons, "N = P·t·λ / (h·c), whole", u"", whole},
        {quantumPhysics, 2, 1, u" Какова наибольшая длина волны света, при которой еще наблюдается фотоэффект, если работа выхода из металла {1} *Е-19 Дж? (Ответ выразить в мкм{r})",
         {{u"работа выхода", u"*Е-19 Дж", u"3,3", 32, 96, 1, 1}}, wavelengthOfQuantum, "λ₀ = h·c / A, in µm, to hundredths",
         u"", u" с точностью до сотых"},
        {quantumPhysics, 2, 2, u" Энергия фотона равна {1} *Е-19 Дж. Определите частоту колебаний для этого излучения и массу фотона. (Ответы ввести через пробел: частоту в ТГц целым числом, массу в кг в формате n*Е-NN, где n-целое число, Е - русская буква)",
         {{u"энергия фотона", u"*Е-19 Дж", u"6,4", 30, 99, 1, 1}}, photonFrequencyAndMass,
         "ν = E / h, in whole THz; m = E / c², as a whole n of 10⁻³⁶ kg"},
        {quantumPhysics, 2, 3, u" Какова максимальная скорость электронов, вырванных с поверхности платины при облучении ее светом с длиной волны {1} нм? Работа выхода электронов из платины равна {2} эВ. (Ответ дать в Мм/с с точностью до {r})",
         {{u"длина волны", u"нм", u"100", 100, 200, 1, 0}, {u"работа выхода", u"эВ", u"5,3", 51, 59, 1, 1}},
         electronSpeed, "v = √(2·(h·c/λ − A) / m), in Mm/s, to hundredths (at least 0.3)", u"десятых", u"сотых"},
        {quantumPhysics, 2, 4, u"Фотоэффект у данного металла начинается при частоте света {1} *Е14 Гц. Найдите частоту излучения, падающего на поверхность металла, если вылетающие с поверхности электроны полностью задерживаются разностью потенциалов {2} В. (Ответ выразить в ТГц, записать целым числом)",
         {{u"красная граница", u"*Е14 Гц", u"6", 5, 9, 1, 0}, {u"задерживающее напряжение", u"В", u"3", 1, 9, 1, 0}},
         frequencyForVoltage, "ν = ν₀ + e·U / h, in whole THz"},
        {quantumPhysics, 2, 5, u"До какого максимального потенциала зарядится металлический шарик, удаленный от других тел, если он облучается монохроматическим излучением, длина волны которого {1} нм? Работа выхода электрона с поверхности шарика равна {2} эВ. (Ответ округлить до десятых В)",
         {{u"длина волны", u"нм", u"200", 150, 250, 1, 0}, {u"работа выхода", u"эВ", u"4,5", 35, 50, 1, 1}},
         ballPotential, "φ = h·c / (e·λ) − A, in V, to tenths (at least 0.5 V)"},
        {quantumPhysics, 2, 6, u"6. Источник света мощностью {1} Вт испускает {2} *Е17 фотонов в 1 с. Какова длина волны излучения, если световая отдача источника составляет {3}% ? (Ответ выразить в нм целым числом)",
         {{u"мощность", u"Вт", u"40", 20, 99, 1, 0}, {u"фотонов в 1 с", u"*Е17", u"56", 10, 99, 1, 0}, {u"световая отдача", u"%", u"5", 2, 9, 1, 0}},
         sourceWavelength, "λ = N·h·c / (η·P), in whole nm (400 to 700 nm)"},

        // Refraction of light.
        {refraction, 1, 1, u"   Во сколько раз изменится длина световой волны при переходе из воздуха в воду, если скорость света в воде равна {1} * Е8 м/с? (Е = 10, ответ выразить с точностью до {r})",
         // Water: 1.33 on the constants line, so v = c / n from 2.2472 to 2.2641·10⁸ m/s.
         {{u"скорость света в воде", u"*Е8 м/с", u"2,25", 22472, 22641, 1, 4}}, indexFromSpeed,
         "n = c / v, to thousandths (1.325 to 1.335)", u"сотых", u"тысячных"},
        {refraction, 1, 2, u"  Световой пучок падает из стекла на границу раздела с воздухом. Угол падения {1} градус{g1}, показатель преломления стекла n={2}. Под каким углом луч выйдет из стекла? (Ответ выразить целым числом)",
         {{u"угол падения", u"°", u"30", 15, 40, 1, 0}, {u"показатель преломления", u"", u"1.53", 147, 190, 1, 2}},
         outOfGlass, "sin β = n·sin α, β in whole degrees (n·sin α at most 0.97)"},
        {refraction, 1, 3, u"  На плоскопараллельную пластину падает луч света под углом {1} градус{g1}. Под каким углом после преломления выходит из неё? (Ответ выразить целым числом)",
         {{u"угол падения", u"°", u"45", 10, 80, 1, 0}}, sameAngle, "the same angle as given"},
        {refraction, 1, 4, u"  Какова скорость света в алмазе? Абсолютный показатель преломления алмаза равен {1}. (Ответ выразить в км/с{r})",
         {diamond}, speedInDiamond, "v = c / n, in whole km/s", u"", u", целым числом"},
        {refraction, 1, 5, u"  Предельный угол падения света из стекла в воздух равен {1} градус{g1}. Чему равен показатель преломления стекла? (Ответ округлить до сотых)",
         {glassAngle(u"40")}, indexToHundredths, "n = 1 / sin α₀, to hundredths"},
        {refraction, 1, 6, u"6. Угол падения луча на поверхность подсолнечного масла равен {1} градус{g1}, а угол преломления {2} град. Найти показатель преломления масла. (Ответ округлить до {r})",
         {{u"угол падения", u"°", u"60", 30, 80, 1, 0}, {u"угол преломления", u"град.", u"36", 150, 600, 1, 1}},
         oilIndex, "n = sin α / sin β, to thousandths (1.466 to 1.477)", u"сотых", u"тысячных"},
        {refraction, 2, 1, u" Зная скорость света в вакууме, найдите скорость света в алмазе. Показатель преломления алмаза равен {1}. (Ответ выразить в км/с, целым числом)",
         {diamond}, speedInDiamond, "v = c / n, in whole km/s"},
        {refraction, 2, 2, u" Луч света падает на поверхность воды под углом {1} град. Под каким углом должен упасть луч на поверхность стекла, чтобы угол преломления оказался таким же? (Ответ выразить с точностью до десятых)",
         {{u"угол падения на воду", u"град.", u"40", 10, 55, 1, 0}}, sameRefraction,
         "sin γ = 1.6·sin α / 1.33, to tenths of a degree"},
        {refraction, 2, 3, u" Луч света падает из воды в стекло. Угол падения равен {1} град. Найдите угол преломления. (абсолютные показатели преломления воды и стекла соответственно равны 1.33 и 1.6). (Ответ выразить с точностью до десятых)",
         {{u"угол падения", u"град.", u"35", 10, 80, 1, 0}}, waterToGlass, "sin β = 1.33·sin α / 1.6, to tenths of a degree"},
        // Ruby: 1.757 to 1.779 (its two indices), so the angle 34.21° to 34.68° and n to thousandths.
        {refraction, 2, 5, u" Найти показатель преломления рубина, если предельный угол полного отражения для рубина равен {1} град. (Ответ округлить до {r})",
         {{u"предельный угол", u"град.", u"34", 3421, 3468, 1, 2}}, indexToThousandths, "n = 1 / sin α₀, to thousandths",
         u"десятых", u"тысячных"},
        {refraction, 2, 6, u"6. Найти угол падения луча света на поверхность воды, если известно, что он больше угла преломления на {1} град. (Ответ выразить целым числом)",
         {{u"разность углов", u"град.", u"10", 10, 25, 1, 0}}, angleAboveRefraction,
         "sin α = 1.33·sin(α − δ), so tan α = 1.33·sin δ / (1.33·cos δ − 1); α in whole degrees"},
    };
}

} // namespace lucheved
