// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spectrawindow.h"

#include "services/animationdriver.h"
#include "services/platform.h"
#include "shell/windowregistry.h"
#include "assets/calibratedspectra.h"
#include "drawing/drawingsurface.h"
#include "model/numberformat.h"
#include "model/spectralbands.h"
#include "model/windownames.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace lucheved {

const QString SpectraWindow::demoMode = QStringLiteral("Демонстрация спектров");
const QString SpectraWindow::labMode = QStringLiteral("Лабораторная работа №7");

namespace {

using K = ControlKind;

constexpr int kDesignHeight = 557;
// Each cycle of the spectra waits 5 ms before it is drawn over.
constexpr int kCycleDelayMs = 5;

// Design positions for the 993 × 557 client area; the layout rule keeps every control at its
// distance above the bottom edge when the window is resized.
const ControlSpec kControls[] = {
    {"Check1", K::Check, u"H", 20, 3.7, 57, 33, 12},
    {"Check2", K::Check, u"He", 73.3, 3.7, 57, 33, 12},
    {"Check3", K::Check, u"Na", 126.7, 3.7, 57, 33, 12},
    {"Check5", K::Check, u"Ne", 180, 3.7, 65, 33, 12},
    {"Check6", K::Check, u"Hg", 233.3, 3.7, 65, 33, 12},
    {"Check7", K::Check, u"Ar", 286.7, 3.7, 57, 33, 12},
    {"Check8", K::Check, u"Ca", 340, 3.7, 57, 33, 12},
    {"Check9", K::Check, u"Mg", 393.3, 3.7, 57, 33, 12},
    {"Check10", K::Check, u"Kr", 446.7, 3.7, 57, 33, 12},
    {"Check11", K::Check, u"Xe", 500, 3.7, 57, 33, 12},
    {"Check4", K::Check, u"Смесь газов", 820, 3.7, 129, 33, 12},
    {"Label2", K::Label, u"Ширина щели коллиматора", 6.7, 57, 193, 41, 12},
    {"HScroll1", K::HScroll, nullptr, 226.7, 57, 185, 41},
    {"Command3", K::Button, u"Пуск", 446.7, 57, 129, 41, 13.5, colours::LightRed},
    {"Command2", K::Button, u"Очистить", 600, 57, 137, 41, 13.5, colours::LightYellow},
    {"Command1", K::Button, u"Смесь газов", 753.3, 57, 121, 41, 12},
    {"Picture1", K::PictureBorder, nullptr, 6.7, 123.7, 760, 237},
    {"Label3", K::Label, u"Спектр  поглощения", 800, 123.7, 161, 89, 15},
    {"Label4", K::Label, u"Спектр излучения", 800, 257, 161, 89, 15},
    {"Label5", K::Label, nullptr, 780, 323.7, 193, 57, 13.5, colours::LightCyan},
    {"Label6", K::Label, u"\"Наблюдение спектров излучения газов\"", 780, 390.3, 201, 49, 12, colours::LightCyan},
    {"Label1", K::Label, nullptr, 6.7, 403.7, 745, 137, 13.5},
};

// Layout rule: every control keeps its left edge and the distance of its top above the bottom of
// the client area.
constexpr AnchorX L = AnchorX::Left;
const Anchor kLayout[] = {
    {"Check1", 20, 553.3, L},    {"Check2", 73.3, 553.3, L},  {"Check3", 126.7, 553.3, L},
    {"Check5", 180, 553.3, L},   {"Check6", 233.3, 553.3, L}, {"Check7", 286.7, 553.3, L},
    {"Check8", 340, 553.3, L},   {"Check9", 393.3, 553.3, L}, {"Check10", 446.7, 553.3, L},
    {"Check11", 500, 553.3, L},  {"Check4", 820, 553.3, L},   {"Label2", 6.7, 500, L},
    {"HScroll1", 226.7, 500, L}, {"Command3", 446.7, 500, L}, {"Command2", 600, 500, L},
    {"Command1", 753.3, 500, L}, {"Picture1", 6.7, 433.3, L}, {"Label3", 800, 433.3, L},
    {"Label4", 800, 300, L},     {"Label5", 780, 233.3, L},   {"Label6", 780, 166.7, L},
    {"Label1", 6.7, 153.3, L},   {"Image1", 8, 23.3, L},
};

// The gas boxes with a click action of their own, and the symbol each writes into Label3.
const char *const kGasBoxes[] = {"Check1", "Check2", "Check3", "Check5", "Check6",
                                 "Check7", "Check8", "Check9", "Check10"};
// The boxes the exercise unticks after each cycle, in this order (Xe keeps its state).
const char *const kExerciseBoxes[] = {"Check1", "Check2", "Check3", "Check4", "Check5",
                                      "Check6", "Check7", "Check8", "Check9", "Check10"};
const char *const kAllBoxes[] = {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6",
                                 "Check7", "Check8", "Check9", "Check10", "Check11"};

const QString kPickHint = QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа.");

} // namespace

SpectraWindow::SpectraWindow()
    : FormWindow(windows::spectra, 993, kDesignHeight)
{
    buildControls(this, kControls);
    addMarkPicture("Image1", 8, int(std::lround(kDesignHeight - 23.3)));

    picture1 = control<DrawingSurface>("Picture1");
    label1 = control<QLabel>("Label1");
    label2 = control<QLabel>("Label2");
    label3 = control<QLabel>("Label3");
    label4 = control<QLabel>("Label4");
    label5 = control<QLabel>("Label5");
    command2 = control<QPushButton>("Command2");
    command3 = control<QPushButton>("Command3");
    hScroll1 = control<QScrollBar>("HScroll1");

    hScroll1->setRange(1, 10);
    hScroll1->setSingleStep(1);
    hScroll1->setPageStep(1);
    hScroll1->setValue(3);

    picture1->setPicture(assets::gasSpectraPicture(), [](qreal r) { return assets::gasSpectraPicture(r); });
    picture1->setForeColour(colours::White);
    picture1->setFontSize(13.5);
    picture1->setCursor(Qt::CrossCursor);

    // Setting a box from code runs its action exactly as a click does: hence toggled.
    for (const char *name : kGasBoxes) {
        QCheckBox *b = box(name);
        connect(b, &QCheckBox::toggled, this, [this, b] { checkClick(b); });
    }
    connect(box("Check4"), &QCheckBox::toggled, this, &SpectraWindow::check4Click);
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &SpectraWindow::command1Click);
    connect(command2, &QPushButton::clicked, this, &SpectraWindow::command2Click);
    connect(command3, &QPushButton::clicked, this, &SpectraWindow::command3Click);
    connect(hScroll1, &QScrollBar::valueChanged, this, &SpectraWindow::hScroll1Change);
    // The surface reports a press at the centre of the pressed pixel, so a press on a one-pixel
    // line reads that line.
    connect(picture1, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { picture1MouseDown(x, y); });
    connect(this, &FormWindow::backgroundClicked, this, [] {
        auto &registry = WindowRegistry::get();
        registry.hide(windows::spectra);
        registry.show(windows::research);
    });

    // Creation.
    picture1->setScale(380, -200, 770, 200);
    picture1->show();
    lines.slitWidth = hScroll1->value();
    running = false;
    label3->show();
    label4->show();
    lines.mixtureMode = false;
    clearToggle = false;
    pickHint = kPickHint;
    labHint = QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. Нажмите 'Очистить'");
    label5->setText(labMode);
    label1->setText(pickHint + labHint);
    started = false;

    layoutControls();
}

QCheckBox *SpectraWindow::box(const char *name) const
{
    return control<QCheckBox>(name);
}

bool SpectraWindow::isLabMode() const
{
    return label5->text() == labMode;
}

bool SpectraWindow::isDemoMode() const
{
    return label5->text() == demoMode;
}

void SpectraWindow::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    layoutControls();
}

void SpectraWindow::layoutControls()
{
    applyAnchors(this, kLayout);
}

bool SpectraWindow::exerciseRunning() const
{
    return lines.mixtureMode && running;
}

void SpectraWindow::checkClick(QCheckBox *b)
{
    // While the pupil recognises a mixture, the boxes the exercise ticks and unticks name no gas.
    if (!exerciseRunning())
        label3->setText(QLatin1Char(' ') + b->text());
}

void SpectraWindow::check4Click(bool ticked)
{
    box("Check1")->setChecked(ticked);
    box("Check2")->setChecked(ticked);
    box("Check3")->setChecked(ticked);
    if (!exerciseRunning())
        label3->setText(ticked ? QStringLiteral(" H") + QStringLiteral(" He") + QStringLiteral(" Na") : QString());
}

void SpectraWindow::showSlitWidth()
{
    // The scroll bar counts tenths of a millimetre.
    label2->setText(QStringLiteral("Ширина щели коллиматора ") + leadingBlankForm(lines.slitWidth / 10.0) +
                    QStringLiteral(" мм"));
}

void SpectraWindow::hScroll1Change(int value)
{
    lines.slitWidth = value;
    showSlitWidth();
}

void SpectraWindow::command3Click()
{
    lines.mixtureMode = false;
    picture1->show();
    // Stops a running cycle. After "Очистить" in the demonstration the window is set to go
    // (started) with nothing running yet: the press then starts it.
    if (started && running) {
        running = false;
        command3->setText(QStringLiteral("Пуск"));
        label3->hide();
        label4->hide();
        started = false;
        return;
    }
    running = true;
    command3->setText(QStringLiteral("Стоп"));
    label3->setText(QStringLiteral("Спектр  поглощения"));
    label3->show();
    label4->setText(QStringLiteral("Спектр  излучения"));
    label4->show();
    started = true;
    runSpectra(LoopKind::Cycle);
}

void SpectraWindow::runSpectra(LoopKind kind, std::function<void()> afterwards)
{
    // Handlers of this window (and of others) run inside the wait; the flags are read afresh after it.
    AnimationDriver::Steps steps;
    steps.running = [this] { return running; };
    steps.draw = [this] { cycleBeforeWait(); };
    steps.delayMs = [] { return kCycleDelayMs; };
    steps.erase = [this] { cycleAfterWait(); };
    steps.eraseAfterStop = true;
    // The cycle's picture follows from the ticked gases, the slit width, the mode and the pupil's
    // marks; the texts it writes count too, so that whatever overwrote them is written back.
    steps.state = [this] {
        std::vector<double> numbers{double(hScroll1->value()), double(lines.mixtureMode), double(started),
                                    double(isLabMode())};
        for (const char *name : kAllBoxes)
            numbers.push_back(double(box(name)->isChecked()));
        for (const PickMark &pick : picks) {
            numbers.push_back(double(pick.wavelength));
            numbers.push_back(pick.colour);
        }
        QByteArray bytes(reinterpret_cast<const char *>(numbers.data()), qsizetype(numbers.size() * sizeof(double)));
        return bytes + stepStateOf({}, {label1->text(), label2->text()});
    };
    steps.revision = [this] { return picture1->revision(); };
    steps.finished = std::move(afterwards);
    AnimationDriver::get().run(this, int(kind), std::move(steps));
}

int SpectraWindow::runningLoops() const
{
    return AnimationDriver::get().runningIn(this);
}

void SpectraWindow::cycleBeforeWait()
{
    lines.slitWidth = hScroll1->value();
    showSlitWidth();
    if (isLabMode()) {
        redrawPickMarks(*picture1, picks, lines.slitWidth);
        pickHint = kPickHint;
        labHint = QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'.");
        label1->setText(labHint + QStringLiteral(" Сохраните снимок окна клавишами Ctrl+S (или F12)."));
    }
    // Every ticked gas in table order; the scale once, after the last one (the picture is the
    // same as with a scale after each gas, and nothing is shown between two gases).
    bool drawn = false;
    for (const GasTable &gas : gasTables()) {
        if (box(gas.checkBox)->isChecked()) {
            loadGas(lines, gas);
            drawGasLines(*picture1, lines, ScaleAfter::No);
            drawn = true;
        }
    }
    if (drawn)
        drawWavelengthScale(*picture1);
    if (lines.mixtureMode) {
        for (const char *name : kExerciseBoxes)
            box(name)->setChecked(false);
        started = true;
    }
}

void SpectraWindow::cycleAfterWait()
{
    if (started && !lines.mixtureMode) {
        picture1->clear();
        picture1->setPenWidth(1);
        picture1->setForeColour(colours::White);
        showSlitWidth();
        drawWavelengthScale(*picture1);
    }
}

void SpectraWindow::command2Click()
{
    if (clearToggle) {
        picture1->clear();
        command2->setText(QStringLiteral("Очистить"));
        label3->setText(QString());
        clearToggle = false;
    } else {
        clearToggle = true;
        command2->setText(QStringLiteral("Ещё раз"));
    }
    label3->show();
    label4->show();
    setBackgroundColour(label1, colours::White);
    // A white panel always gets black text, whatever colour the last read-out left.
    setTextColour(label1, colours::Black);
    running = false;
    command3->setText(QStringLiteral("Пуск"));
    for (const char *name : kAllBoxes)
        box(name)->setChecked(false);
    started = false;
    picks.clear();

    pickHint = kPickHint;
    labHint = QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
                             "Сравните, сделайте вывод, сохраните снимок окна клавишами Ctrl+S (или F12). Нажмите 'Очистить'");
    demoHint = QStringLiteral("Выберите химический элемент и нажмите кнопку 'Пуск'. Измените ширину щели коллиматора, "
                              "выберите другие элементы. Клик мышки на спектре определяет длину волны света и цвет. Нажмите 'Очистить'");
    if (isDemoMode() && isVisible()) {
        started = true;
        label1->setText(demoHint);
    } else {
        label5->setText(labMode);
        label1->setText(pickHint + labHint);
        started = false;
    }
}

void SpectraWindow::picture1MouseDown(double x, double y)
{
    pickedWavelength = int(wholePart(std::abs(x)));
    if (const SpectralBand *band = bandOf(spectraWindowBands(), pickedWavelength))
        colorName = band->name;
    ColorRef colour = picture1->pixelAt(x, y);
    if (colour < 0)
        colour = colours::Black;
    pickedColor = colour;
    setBackgroundColour(label1, colour);
    setTextColour(label1, pickedWavelength <= 450 || pickedWavelength >= 660 ? colours::White : colours::Black);
    label1->setText(pickHint + labHint + QStringLiteral("     ") + leadingBlankForm(pickedWavelength) +
                    QStringLiteral(" нм   ") + leadingBlankForm(pickedWavelength / 1000.0) +
                    QStringLiteral(" мкм.  Цвет ") + colorName);
    if (isDemoMode() || isLabMode()) {
        drawPickMark(*picture1, x, colour, hScroll1->value());
        picks.push_back(PickMark{float(x), pickedColor});
    }
    drawWavelengthScale(*picture1);
}

void SpectraWindow::tickMixture(int number)
{
    const Mixture &m = mixture(number);
    for (const char *name : m.boxes)
        box(name)->setChecked(true);
    mixtureAnswer = m.answer;
}

void SpectraWindow::command1Click()
{
    mixtureHint = QStringLiteral("Выберите те газы, спектры которых есть в этой смеси газов. Если правильно выбран газ, "
                                 "то спектрограмма не меняется. При неверном выборе появятся новые линии.");
    setBackgroundColour(label1, colours::White);
    setTextColour(label1, colours::Black);
    label1->setText(mixtureHint);
    label3->show();
    label4->show();
    picture1->clear();
    started = true;
    running = true;
    command3->setText(QStringLiteral("Пуск"));
    for (int i = 1; i <= 10; ++i)
        box(QStringLiteral("Check%1").arg(i).toLatin1().constData())->setChecked(false);
    picks.clear();
    const int number = std::clamp(int(wholePart(Platform::current().random() * kMixtureCount)) + 1, 1, kMixtureCount);
    mixtureNumber = float(number);
    lines.mixtureMode = true;
    tickMixture(number);
    // Unticking a gas ticked before the exercise named it in Label3 like any click: the pupil
    // is to recognise the gases, so nothing names one until the answer.
    label3->setText(QString());

    // Once the loop has ended (by either button, also when it ran nested inside another): the answer.
    runSpectra(LoopKind::Exercise, [this] {
        for (const char *name : kAllBoxes)
            box(name)->setChecked(false);
        label3->setText(leadingBlankForm(mixtureNumber, Precision::Single) + QStringLiteral(" Смесь газов ") + mixtureAnswer);
    });
}

} // namespace lucheved
