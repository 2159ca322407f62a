// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the five pictures of the spectra test show, kept as data so that the answer key of each test
// can be checked against the picture: the question text printed on the slide and, for each of the
// four numbered spectra, its kind and the elements whose lines it holds.

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace lucheved::assets {

enum class TestSpectrumKind
{
    Lines,                 // bright lines of the listed elements on black
    Continuous,            // a continuous spectrum (thermal radiation)
    ContinuousWithDarkBand // a continuous spectrum interrupted by a dark band
};

// What a test asks about its four spectra.
enum class TestQuestion
{
    ThermalRadiation,      // which spectrum is that of thermal radiation?
    ElementsInMixture,     // which of the single-element spectra are contained in the mixture `reference`?
    MixtureContaining      // which mixture contains the element of spectrum `reference`?
};

struct TestSpectrum
{
    TestSpectrumKind kind = TestSpectrumKind::Lines;
    QStringList elements;       // symbols as in linedata.h, for line spectra
    double darkFrom = 0, darkTo = 0; // the dark band, nm, for ContinuousWithDarkBand
};

struct TestPictureContent
{
    QString text;               // the question exactly as the slide prints it
    TestQuestion question;
    int reference;              // the spectrum the question refers to (see TestQuestion), 0 for none
    std::array<TestSpectrum, 4> spectra; // spectra 1 … 4
};

// Tests 1 … 5; a number outside gives test 1.
const TestPictureContent &testPictureContent(int test);

// Where spectrum i (1 … 4) of test t lies in its picture, and the wavelengths at the strip's
// left and right edges (column c shows nm0 + (nm1 - nm0) (c - left + 0.5) / width).
struct TestStripPlace
{
    QRect rect;
    double nm0 = 400, nm1 = 700;
};
TestStripPlace testStripPlace(int test, int spectrum);

} // namespace lucheved::assets
