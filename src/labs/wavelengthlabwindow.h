// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form9, lab work 6 "Измерение длины световой волны": the pupil reads b on a white millimetre
// scale laid over the continuous spectrum, computes λ = d·b/(k·a), types it in micrometres and
// lets the window check it. The pupil's value is drawn as a coloured emission line under the
// scale, the window's own as a black absorption line above it, so the pupil sees at once whether
// the two coincide.

#include "shell/formwindow.h"
#include "journal/journalsheet.h"
#include "drawing/qtcolor.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace lucheved {

class DrawingSurface;

class WavelengthLabWindow : public FormWindow
{
    Q_OBJECT
public:
    WavelengthLabWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Handlers.
    void command1Click();   // "Справка" / "Задание"
    void command2Click();   // "Очистить"
    void command3Click();   // "Пуск"
    void command4Click();   // "Координата b"
    void command5Click();   // "Контрольные вопросы"
    void text4KeyDown(int key);
    void hScroll1Change(int value);
    void picture1MouseDown(double x, double y);
    void picture2MouseDown(double x);
    void backgroundClick();

    // Routines.
    void scaleRoutine();
    void check(bool byEnter);
    void showSlitWidth();
    // Adds the check to this sitting's record in the class journal and writes it.
    void writeJournal(bool right);
    void showMessage(const QString &text, double points);
    ColorRef spectrumColourAt(double nm) const;

    // Module state.
    int slitWidth = 3;
    bool readoutEnabled = false;
    int pickedWavelength = 0;
    double pickedColor = 0;
    QString colorName;
    double computedNm = 0;
    double computedWavelength = 1;
    double pupilNm = 0;
    double pupilColor = 0;
    // The scale variant drawn on the white strip, -1 while it is empty: b is read on the scale
    // as it is drawn.
    int drawnVariant = -1;
    // This sitting's record in the class journal: every check or trial so far.
    JournalSheet journalSheet{this};
    QList<JournalItem> journalItems;

    DrawingSurface *picture1 = nullptr;
    DrawingSurface *picture2 = nullptr;
    QLineEdit *text1 = nullptr, *text2 = nullptr, *text3 = nullptr, *text4 = nullptr, *text6 = nullptr;
    QPlainTextEdit *text5 = nullptr;
    QLabel *label2 = nullptr, *label7 = nullptr, *label8 = nullptr;
    QPushButton *command1 = nullptr;
    QScrollBar *hScroll1 = nullptr;
};

} // namespace lucheved
