// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavelengthlabwindow.h"

#include "shell/windowregistry.h"
#include "assets/calibratedspectra.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/spectralbands.h"
#include "model/wavelengthlab.h"
#include "model/windownames.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace lucheved {

namespace {

using K = ControlKind;
using namespace wavelengthlab;

// The outlines first, so that the controls stand over them.
const ControlSpec kControls[] = {
    {"Shape1", K::Shape, nullptr, 192, 0, 433, 57},
    {"Shape2", K::Shape, nullptr, 0, 64, 209, 41},
    {"Shape3", K::Shape, nullptr, 8, 112, 761, 25},
    {"Shape4", K::Shape, nullptr, 8, 368, 761, 33},
    {"Shape5", K::Shape, nullptr, 772, 112, 221, 325},
    {"Shape6", K::Shape, nullptr, 16, 416, 321, 41},
    {"Shape7", K::Shape, nullptr, 360, 416, 209, 41},
    {"Shape8", K::Shape, nullptr, 624, 416, 49, 41},
    {"Shape9", K::Shape, nullptr, 128, 472, 201, 41},
    {"Shape10", K::Shape, nullptr, 352, 480, 273, 49},
    {"Shape11", K::Shape, nullptr, 820, 440, 157, 121},
    {"Shape12", K::Shape, nullptr, 632, 480, 185, 41},
    {"Shape13", K::Shape, nullptr, 640, 522, 145, 40},
    {"Label11", K::Label, u"Лабораторная работа №6            \"Измерение длины световой волны\"", 192, 0, 433, 57, 13.5, colours::LightCyan},
    {"Command4", K::Button, u"Координата b", 664, 16, 137, 33, 12, colours::Lavender},
    {"Command5", K::Button, u"Контрольные вопросы", 824, 16, 153, 33, 9.75, colours::Pink},
    {"Label2", K::Label, u"Ширина щели коллиматора", 8, 64, 193, 41, 12},
    {"HScroll1", K::HScroll, nullptr, 208, 64, 185, 41},
    {"Command3", K::Button, u"Пуск", 504, 64, 129, 41, 13.5, colours::LightRed},
    {"Command2", K::Button, u"Очистить", 664, 64, 137, 41, 13.5, colours::LightYellow},
    {"Command1", K::Button, u"Справка", 824, 64, 137, 41, 13.5, colours::White},
    {"Label13", K::Label, u"Длина    волны     вычисленная   компьютером   (Спектр поглощения)", 56, 112, 673, 25, 12},
    {"Label8", K::Label, nullptr, 776, 120, 217, 317, 12, colours::White},
    {"Picture1", K::PictureBorder, nullptr, 8, 136, 760, 237},
    {"Label12", K::Label, u"Длина    волны     измеренная    Вами. (Спектр излучения)", 32, 376, 713, 33, 13.5},
    {"Label3", K::Label, u" Введите b=                  мм", 16, 416, 321, 41, 18, colours::Lavender},
    {"Text1", K::Text, u" ", 168, 416, 113, 41, 13.5},
    {"Label1", K::Label, u"d=                     мм", 368, 416, 193, 41, 13.5},
    {"Text3", K::Text, u" ", 400, 416, 105, 41, 13.5},
    {"Label6", K::Label, u"k=", 624, 416, 49, 41, 13.5, colours::Lavender},
    {"Text6", K::Text, u"1", 672, 416, 89, 41, 13.5},
    {"Label10", K::Label, u"Компьютер вычислил", 832, 442, 113, 38, 12},
    {"Label4", K::Label, u" a=                 мм", 128, 472, 201, 41, 18, colours::Lavender},
    {"Text2", K::Text, u" ", 168, 472, 113, 41, 13.5},
    {"Label5", K::Label, u" Введите длину волны в мкм и      нажмите 'Пуск' или  Enter", 352, 480, 273, 49, 12, colours::LightCyan, colours::Red},
    {"Text4", K::Text, u" ", 640, 480, 113, 41, 13.5},
    {"Label7", K::Label, u"<>", 752, 480, 73, 41, 13.5},
    {"Text5", K::TextMulti, nullptr, 824, 480, 145, 73, 13.5},
    {"Label9", K::Label, u"Ваше значение длины волны", 643, 523, 141, 38, 12},
    // The white scale inside the spectrum picture.
    within("Picture1", {"Picture2", K::Picture, nullptr, 0, 72, 761, 33}),
};

// A line from the current position to an absolute point.
void lineTo(DrawingSurface *s, double x, double y, ColorRef c)
{
    // Each caller here calls plot at the start point just before this, so the line runs from that
    // plotted point to (x, y) in the surface's own scale.
    s->line(0, 0, x, y, false, c);
}

// Lines far outside the picture are not drawn at all (a huge typed value would otherwise ask the
// painter for coordinates it cannot hold); they could not be seen anyway.
bool drawable(double x)
{
    // For example, 550 passes and is drawn, while 250000 or an infinite result fails; the caller
    // then skips both the plot and the line.
    return std::isfinite(x) && std::abs(x) <= 100000;
}

} // namespace

// Three pixels taller than the 993 × 567 of the other large windows: the mark picture at the foot
// is 26 pixels high and would lose its bottom rows.
WavelengthLabWindow::WavelengthLabWindow()
    : FormWindow(windows::lab6, 993, 570)
{
    // The controls are built in the order of kControls, so the outlines are created first.
    buildControls(this, kControls);
    picture1 = control<DrawingSurface>("Picture1");
    picture2 = control<DrawingSurface>("Picture2");
    // The mark picture fills rows 544 to 570, which is why the window is 570 high rather than 567.
    addMarkPicture("Image1", 8, 544);

    // These pointers are looked up by name once here and then used by the handlers below.
    text1 = control<QLineEdit>("Text1");
    text2 = control<QLineEdit>("Text2");
    text3 = control<QLineEdit>("Text3");
    text4 = control<QLineEdit>("Text4");
    text5 = control<QPlainTextEdit>("Text5");
    text6 = control<QLineEdit>("Text6");
    label2 = control<QLabel>("Label2");
    label7 = control<QLabel>("Label7");
    label8 = control<QLabel>("Label8");
    command1 = control<QPushButton>("Command1");
    hScroll1 = control<QScrollBar>("HScroll1");

    // Plain text keeps signs such as the "<>" of Label7 and the read-out texts from being taken as
    // markup.
    for (const char *name : {"Label7", "Label8", "Label11"})
        control<QLabel>(name)->setTextFormat(Qt::PlainText);
    control<QLabel>("Label11")->setAlignment(Qt::AlignCenter);
    control<QLabel>("Label11")->setWordWrap(true);
    control<QLabel>("Label7")->setAlignment(Qt::AlignCenter);
    for (const char *name : {"Label1", "Label3", "Label4", "Label6", "Label5"})
        control<QLabel>(name)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The blanks of "d=   …   мм" put the unit after the text box that lies over the label; where
    // the face's blanks are narrower than the design's, they are widened until the unit stands at
    // the label's right end.
    for (const char *name : {"Label1"}) {
        QLabel *unitLabel = control<QLabel>(name);
        QFont font = unitLabel->font();
        // The word spacing goes from 0 to 12 and stops at the first value whose text reaches the
        // label width less 8. For Label1, which is 193 wide, the target is 185. If no value
        // reaches it, the spacing stays at 12, the last one set.
        for (int spacing = 0; spacing <= 12; ++spacing) {
            font.setWordSpacing(spacing);
            if (QFontMetrics(font).horizontalAdvance(unitLabel->text()) >= unitLabel->width() - 8)
                break;
        }
        unitLabel->setFont(font);
    }
    // The answer box wraps at its own width and has no vertical bar. Tab moves the focus on
    // instead of typing a tab.
    text5->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text5->setTabChangesFocus(true);

    // The slit width runs from 1 to 10 in steps of one and starts at 3. It is later used directly
    // as the pen width of the drawn lines.
    hScroll1->setRange(1, 10);
    hScroll1->setSingleStep(1);
    hScroll1->setPageStep(1);
    hScroll1->setValue(3);

    picture1->setPicture(assets::wavelengthLabPicture(), [](qreal r) { return assets::wavelengthLabPicture(r); });
    picture1->setBackColour(colours::Black);
    picture1->setCursor(Qt::CrossCursor);
    picture2->setBackColour(colours::White);
    picture2->setForeColour(colours::Black);
    picture2->setCursor(Qt::CrossCursor);
    // This scale holds only until scaleRoutine sets the scale of the chosen variant.
    picture2->setScale(19, 0, 38.6, 20);

    connect(command1, &QPushButton::clicked, this, &WavelengthLabWindow::command1Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &WavelengthLabWindow::command2Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &WavelengthLabWindow::command3Click);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &WavelengthLabWindow::command4Click);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &WavelengthLabWindow::command5Click);
    // A text set from code runs the scale routine as a typed one does: hence textChanged.
    connect(text3, &QLineEdit::textChanged, this, &WavelengthLabWindow::scaleRoutine);
    connect(text3, &QLineEdit::returnPressed, this, &WavelengthLabWindow::scaleRoutine);
    // With both signals connected, every keystroke in d or k redraws the scale, and Enter redraws
    // it even when the text has not changed.
    connect(text6, &QLineEdit::textChanged, this, &WavelengthLabWindow::scaleRoutine);
    connect(text6, &QLineEdit::returnPressed, this, &WavelengthLabWindow::scaleRoutine);
    // Enter in Text4 is caught as a key press by eventFilter, which runs the check.
    text4->installEventFilter(this);
    connect(hScroll1, &QScrollBar::valueChanged, this, &WavelengthLabWindow::hScroll1Change);
    connect(picture1, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { picture1MouseDown(x, y); });
    // Only x matters on the strip, because the reading of b depends only on the horizontal
    // position.
    connect(picture2, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double) { picture2MouseDown(x); });
    // A click on the title or on the b label allows the next click on the spectrum to write the
    // wavelength and colour name into Label8.
    const auto enableReadout = [this] { readoutEnabled = true; };
    connect(control<ClickableLabel>("Label11"), &ClickableLabel::clicked, this, enableReadout);
    connect(control<ClickableLabel>("Label3"), &ClickableLabel::clicked, this, enableReadout);
    connect(this, &FormWindow::backgroundClicked, this, &WavelengthLabWindow::backgroundClick);

    // Creation: the values of the research window's measurement.
    auto *research = WindowRegistry::get().instance(windows::research);
    // If the research window has no instance or no box of that name, the field gets an empty text.
    const auto researchText = [research](const char *name) {
        auto *box = research ? research->findChild<QLineEdit *>(QString::fromLatin1(name)) : nullptr;
        return box ? box->text() : QString();
    };
    // The research window's Text2, Text3 and Text1 become b, a and d here.
    text1->setText(researchText("Text2"));
    text2->setText(researchText("Text3"));
    text3->setText(researchText("Text1"));   // runs the scale routine
    picture1->show();
    // The scroll bar got its value before valueChanged was connected, so hScroll1Change never ran
    // for it. The width is therefore read and shown here directly.
    slitWidth = hScroll1->value();
    showSlitWidth();
    // On picture1, x is the wavelength in nanometres, running from 378 to 772. Negative y is the
    // upper half, where the computed line goes, and positive y is the lower half, where the
    // pupil's line goes.
    picture1->setScale(378, -200, 772, 200);
    // The strip keeps the coordinates of the scale drawn on it, so the first click reads b on
    // that scale as the pupil sees it.
    readoutEnabled = false;
    // Label8 starts with the opening text, replacing whatever scaleRoutine may have left.
    label8->setText(creationText());
}

bool WavelengthLabWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text4 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        text4KeyDown(key);
        // Return and Enter are consumed after the check so the line edit does not handle them
        // again. Other keys pass on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return FormWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The white scale and the reading of b

void WavelengthLabWindow::command4Click()
{
    scaleRoutine();
}

void WavelengthLabWindow::scaleRoutine()
{
    // The strip is cleared first, so a d or k with no variant leaves it blank. A negative
    // drawnVariant then makes picture2MouseDown ignore clicks.
    picture2->clear();
    readoutEnabled = false;
    // The variant is chosen from the typed d and the text of k. A negative value means none fits.
    const int v = variantFor(typedNumber(text3->text()), text6->text());
    drawnVariant = v;
    if (v < 0)
        return;
    const ScaleVariant &s = scaleVariants()[v];
    DrawingSurface *p = picture2;
    p->setScale(s.left, 0, s.right, 20);
    p->setFontSize(s.fontPoints);
    p->setPenWidth(1);
    p->plot(s.left, s.baseline, colours::Black);
    lineTo(p, s.right, s.baseline, colours::Black);
    const auto labels = scaleLabels(s);
    const auto marks = labelTicks(s);
    // There may be more labels than label ticks. Only the first marks.size() labels get a tick.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i < marks.size()) {
            p->plot(marks[i].x, marks[i].top, colours::Black);
            lineTo(p, marks[i].x, marks[i].bottom, colours::Black);
        }
        p->setPosition(labels[i].x, labels[i].y);
        p->printText({labels[i].text}, false);
    }
    // The finer ticks are drawn after the labelled ones, all in black with pen width 1.
    for (const Tick &t : scaleTicks(s)) {
        p->plot(t.x, t.top, colours::Black);
        lineTo(p, t.x, t.bottom, colours::Black);
    }
}

void WavelengthLabWindow::picture2MouseDown(double x)
{
    // Nothing is drawn at the click; an empty strip reads nothing.
    if (drawnVariant < 0)
        return;
    const ScaleVariant &s = scaleVariants()[drawnVariant];
    // The scale of the drawn variant is set again before b is read, so the strip keeps that
    // variant's coordinates.
    picture2->setScale(s.left, 0, s.right, 20);
    // The reading goes into b. Text1 has no connection to scaleRoutine, so the strip is not
    // redrawn.
    text1->setText(leadingBlankForm(readB(x, s)));
}

// ---------------------------------------------------------------------------------------------
// The colour read-out and the slit

void WavelengthLabWindow::picture1MouseDown(double x, double y)
{
    // The whole part of |x| gives the wavelength, for example a click at 551.7 gives 551. If no
    // band holds it, colorName keeps its previous name.
    pickedWavelength = int(wholePart(std::abs(x)));
    if (const SpectralBand *band = bandOf(wavelengthLabBands(), pickedWavelength))
        colorName = band->name;
    // A negative pixel value is shown as black.
    ColorRef colour = picture1->pixelAt(x, y);
    if (colour < 0)
        colour = colours::Black;
    pickedColor = colour;
    // The background always takes the clicked colour. The text changes only when the read-out is
    // enabled.
    setBackgroundColour(label8, colour);
    if (readoutEnabled) {
        setTextColour(label8, readoutTextWhite(pickedWavelength) ? colours::White : colours::Black);
        label8->setText(readoutText(pickedWavelength, colorName));
    }
}

void WavelengthLabWindow::hScroll1Change(int value)
{
    // Moving the slit slider also enables the read-out.
    readoutEnabled = true;
    slitWidth = value;
    showSlitWidth();
}

void WavelengthLabWindow::showSlitWidth()
{
    label2->setText(slitWidthText(slitWidth));
}

// ---------------------------------------------------------------------------------------------
// The check

void WavelengthLabWindow::command3Click()
{
    check(false);
}

void WavelengthLabWindow::text4KeyDown(int key)
{
    // Any key in Text4 turns the read-out off. Only Return or Enter runs the check.
    readoutEnabled = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        check(true);
}

ColorRef WavelengthLabWindow::spectrumColourAt(double nm) const
{
    // The colour of the continuous spectrum itself, not of the lines drawn over it; a wavelength
    // beyond either end takes the colour of that end.
    const QImage &spectrum = picture1->picture();
    if (spectrum.isNull())
        return colours::Black;
    // The column is clamped to the picture, so a wavelength past either end takes the end column.
    // The row is the one at y = -100 in the upper half.
    const double column = picture1->scale().toPixelX(nm);
    const int c = column < 0 ? 0 : column >= spectrum.width() ? spectrum.width() - 1 : int(column);
    const int r = picture1->scale().toPixel(picture1->scale().left(), -100).y();
    return fromQRgb(spectrum.pixel(c, qBound(0, r, spectrum.height() - 1)));
}

void WavelengthLabWindow::check(bool byEnter)
{
    // computedWavelength is reset to 1 before each press. It stays 1 in the clearing branch.
    computedWavelength = 1;
    readoutEnabled = false;
    picture1->show();
    label8->setText(byEnter ? enterText() : startText());
    slitWidth = hScroll1->value();
    showSlitWidth();

    // Presses alternate between checking and clearing. With 0.55 typed and an empty answer box, a
    // press computes. The next press finds the answer filled and clears both boxes.
    if (text4->text().isEmpty() || !text5->toPlainText().isEmpty()) {
        // The second press makes room for the next value.
        text4->setText(QString());
        text5->setPlainText(QString());
        label8->setText(byEnter ? enterResetText() : startResetText());
    } else {
        // The arguments are d, b, k and a, read from Text3, Text1, Text6 and Text2.
        const Computed c = computeWavelength(typedNumber(text3->text()), typedNumber(text1->text()),
                                             typedNumber(text6->text()), typedNumber(text2->text()));
        // Micrometres are turned into nanometres, so 0.55 becomes 550.
        const double typedNm = pupilMicrometres(text4->text()) * 1000;
        Problem problem = c.problem;
        // A typed value that cannot be finite is reported as too large, even when the computation
        // itself succeeded.
        if (problem == Problem::None && !std::isfinite(typedNm))
            problem = Problem::TooLarge;
        if (problem != Problem::None) {
            // No value to compare with: say what is missing, keep every entry, draw nothing.
            label8->setText(problemText(problem));
            // The early return skips the sign at the end and leaves "<>" shown.
            label7->setText(QStringLiteral("<>"));
            return;
        }
        computedNm = c.nm;
        computedWavelength = c.um;
        pupilNm = typedNm;
        // The pupil's colour is taken from the clean spectrum picture, not from the lines drawn
        // over it.
        pupilColor = spectrumColourAt(pupilNm);
        // The slit width, from 1 to 10, sets the width of both lines. It goes back to 1 once they
        // are drawn.
        picture1->setPenWidth(slitWidth);
        if (accepted(pupilNm / 1000, computedWavelength)) {
            text5->setPlainText(leadingBlankForm(computedWavelength) + QStringLiteral(" мкм"));
            // The window's line in the upper half; the part behind the white scale is hidden by it.
            if (drawable(computedNm)) {
                picture1->plot(computedNm, -40, colours::Black);
                lineTo(picture1, computedNm, -200, colours::Black);
            }
        } else {
            text5->setPlainText(QStringLiteral("Вычислите точнее"));
        }
        // Whether the value was accepted becomes the item's right flag in the journal.
        writeJournal(accepted(pupilNm / 1000, computedWavelength));
        // The pupil's line in the lower half, in the colour of the spectrum at that wavelength.
        if (drawable(pupilNm)) {
            picture1->plot(pupilNm, 0, ColorRef(pupilColor));
            lineTo(picture1, pupilNm, 200, ColorRef(pupilColor));
        }
        picture1->setPenWidth(1);
    }
    // This line also runs after clearing, where pupilNm keeps the last checked value and
    // computedWavelength is the 1 set above.
    label7->setText(comparisonSign(pupilNm / 1000, computedWavelength));
}

void WavelengthLabWindow::writeJournal(bool right)
{
    // When the sheet starts a new record, the items are cleared, so numbering starts again at 1.
    if (journalSheet.startsNewRecord())
        journalItems.clear();
    // Each check adds one item, numbered by its position: the third check of a record is item 3.
    journalItems.append({int(journalItems.size()) + 1, text4->text(), right, {}, {}});
    JournalRecord record;
    record.items = journalItems;
    // An item counts as an error unless its right flag is set and true, so an unset flag also
    // counts.
    record.errors = int(std::count_if(journalItems.cbegin(), journalItems.cend(),
                                      [](const JournalItem &item) { return !item.right.value_or(false); }));
    // "Ваше значение 0.55 мкм, верно ( .55 мкм)" or "Ваше значение 0.7 мкм: Вычислите точнее".
    const QString yours = QStringLiteral("Ваше значение ") + text4->text() + QStringLiteral(" мкм");
    journalSheet.write(record,
                       right ? yours + QStringLiteral(", верно (") + text5->toPlainText() + QLatin1Char(')')
                             : yours + QStringLiteral(": ") + text5->toPlainText());
}

// ---------------------------------------------------------------------------------------------
// Instruction, tasks, questions, clearing

void WavelengthLabWindow::showMessage(const QString &text, double points)
{
    // The colours are reset because a click on the spectrum may have left Label8 coloured.
    setTextColour(label8, colours::Black);
    setBackgroundColour(label8, colours::White);
    setFittingText(label8, text, points);
}

void WavelengthLabWindow::command1Click()
{
    readoutEnabled = false;
    // The caption alternates. The first press on "Справка" shows the tasks and relabels the button
    // "Задание". The next press shows the instruction and restores "Справка".
    if (command1->text() == QStringLiteral("Задание")) {
        command1->setText(QStringLiteral("Справка"));
        showMessage(instructionText(), 11);
    } else {
        command1->setText(QStringLiteral("Задание"));
        showMessage(tasksText(), 12);
    }
}

void WavelengthLabWindow::command5Click()
{
    readoutEnabled = false;
    showMessage(questionsText(), 12);
}

void WavelengthLabWindow::command2Click()
{
    // Clearing removes the drawn lines and empties both wavelength boxes. b, a, d, k and the strip
    // stay as they are.
    picture1->clear();
    readoutEnabled = false;
    text5->setPlainText(QString());
    text4->setText(QString());
    showMessage(clearText(), 12);
}

void WavelengthLabWindow::backgroundClick()
{
    // The research window is shown before the menu and this lab are hidden.
    auto &registry = WindowRegistry::get();
    registry.show(windows::research);
    registry.hide(windows::menu);
    registry.hide(windows::lab6);
}

} // namespace lucheved
