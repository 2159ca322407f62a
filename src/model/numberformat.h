// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The number forms the windows show, and the reading of a typed number.
//
//  * leading-blank form  " 600", " .6", "-.5": point separator, no zero before the point,
//    up to 15 significant digits for doubles and 7 for single-precision values;
//  * locale form          "0,759" / "0.759": the system locale's separator, zero before it;
//  * print form           leading-blank form with the locale's separator and one trailing blank,
//                          as numbers are printed on drawings;
//  * leading-number parse " 12abc" -> 12, "0,45" -> 0, "" -> 0;
//  * typed number         a number a pupil typed into a box: the leading-number parse with a
//                          decimal comma read as the point ("0,45" -> 0.45), in every locale.
//
// None of them goes through the C library's locale, which QApplication sets from the environment.

#include <QChar>
#include <QString>

namespace lucheved {

enum class Precision { Double, Single };

// The decimal separator of the system locale (QLocale's default), the one place it comes from.
QChar localeDecimalSeparator();

QString leadingBlankForm(double value, Precision precision = Precision::Double);
QString localeForm(double value, Precision precision = Precision::Double);
QString printForm(double value, Precision precision = Precision::Double);

// Reads the number a typed text begins with; 0 when it begins with none. Blanks before the number
// are skipped; the point is the only decimal separator.
double leadingNumber(const QString &text);

// A number a pupil typed into a box: a decimal comma counts as the point.
double typedNumber(const QString &text);

// Rounds to the given number of significant digits. Decimal inputs such as 0.01 and 21.0 are not
// exact in binary; their product is a hair off the decimal result, and a whole part taken right
// away can lose a unit (419 instead of 420). Rounding to nine digits first removes that hair.
double roundSignificant(double value, int digits = 9);

// Rounds towards minus infinity.
double wholePart(double value);

} // namespace lucheved
