// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menuwindow.h"

#include "shell/scalekeys.h"

#include "assets/pictures.h"
#include "drawing/drawingsurface.h"
#include "journal/journalwindow.h"
#include "model/accesslock.h"
#include "model/numberformat.h"
#include "model/windownames.h"
#include "services/mastercode.h"
#include "services/platform.h"
#include "shell/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace lucheved {

namespace {

using K = ControlKind;

// Positions of the buttons and labels are set by the layout rule; these are the design ones for
// the 989 × 567 client area.
const ControlSpec kControls[] = {
    {"Label1", K::Label, u"Лучевед. На этом месте появится 'Справка' при нажатии кнопки 'Фильм и слайды'", 682, 87, 305, 249, 13.5, colours::White},
    {"Command6", K::Button, u"Справка", 769, 7, 177, 33, 13.5, colours::White},
    {"Command3", K::Button, u"Фильм и слайды", 769, 44, 177, 33, 13.5},
    {"Command2", K::Button, u"Исследование", 816, 460, 145, 41, 12, colours::LightCyan},
    {"Command5", K::Button, u"Примеры спектров", 696, 460, 113, 41, 12},
    {"Command4", K::Button, u"Задачи волновая оптика", 816, 414, 153, 33, 9.75},
    {"Command7", K::Button, u"Тесты - спектры", 696, 414, 97, 33, 9.75},
    {"Command9", K::Button, u"Задачи квантовая физика", 816, 354, 153, 41, 9.75},
    {"Command10", K::Button, u"Задачи преломление света", 696, 354, 113, 49, 9.75},
    {"Command8", K::Button, u"Радуга", 309, 514, 129, 33, 13.5},
    {"Label4", K::Label, u"Смена слайда", 509, 514, 145, 25, 13.5},
    {"HScroll1", K::HScroll, nullptr, 669, 514, 153, 33},
    {"Command1", K::Button, u"Выход", 842, 514, 121, 41, 13.5, colours::Red},
    {"Label2", K::Label, u"Код цвета", 22, 454, 113, 33, 13.5},
    {"Label3", K::Label, nullptr, 122, 454, 233, 52, 13.5},
    {"Picture1", K::PictureBorder, nullptr, -56, 0, 577, 382},
};

// Where the slides show: left of the right column, above "Код цвета".
const QRect kSlideBox(0, 0, 672, 448);
// Slide 3 is drawn far smaller than the others; it fills that box at its own proportions, centred,
// painted at the larger size (its legend then reads like the other slides' texts).
constexpr int kEnlargedSlide = 3;

struct SlidePlace { int x, y; };
const SlidePlace kSlidePlaces[14] = {{0, 0},  {16, 0}, {24, 8}, {0, 0},  {8, 8},  {8, 0},   {-24, 8},
                                     {8, 8},  {8, 8},  {8, 8},  {0, 0},  {0, 0},  {-8, 8},  {0, 0}};

// Distances of each control from the right and bottom edges of the client area; the mark keeps
// its place at the left.
const Anchor kLayout[] = {
    {"Command1", 147, 53},  {"Command2", 173, 107}, {"Command3", 220, 523}, {"Command6", 220, 560},
    {"Command4", 173, 153}, {"Command9", 173, 213}, {"Command7", 293, 153}, {"Command10", 293, 213},
    {"Command5", 293, 107}, {"Label1", 307, 480},   {"Label2", 967, 113},   {"Label3", 867, 113},
    {"Label4", 480, 53},    {"Command8", 680, 53},  {"HScroll1", 320, 53},
    {"Image14", 0, 27, AnchorX::Left},
};

} // namespace

MenuWindow::MenuWindow()
    : FormWindow(windows::menu, 989, 567)
{
    buildControls(this, kControls);

    auto *surface = control<DrawingSurface>("Picture1");
    surface->setPicture(assets::menuSpectrum(), [](qreal r) { return assets::menuSpectrum(r); });
    surface->setCursor(Qt::CrossCursor);
    surface->lower();

    for (int k = 1; k <= 13; ++k) {
        auto *image = new ClickableImage(this);
        image->setObjectName(QStringLiteral("Image%1").arg(k));
        // Each slide is painted when it is first shown, not before the menu can appear, and at
        // the screen's resolution.
        if (k == kEnlargedSlide) {
            const QSize design = assets::slideSize(k);
            const qreal f = std::min(qreal(kSlideBox.width()) / design.width(), qreal(kSlideBox.height()) / design.height());
            const QSize shown = (QSizeF(design) * f).toSize();
            image->setDeferredImage(shown, [k, f](qreal r) {
                QImage enlarged = assets::slide(k, r * f);
                enlarged.setDevicePixelRatio(r);
                return enlarged;
            });
            image->move(kSlideBox.x() + (kSlideBox.width() - shown.width()) / 2,
                        kSlideBox.y() + (kSlideBox.height() - shown.height()) / 2);
            continue;
        }
        image->setDeferredImage(assets::slideSize(k), [k](qreal r) { return assets::slide(k, r); });
        image->move(kSlidePlaces[k].x, kSlidePlaces[k].y);
    }
    addMarkPicture("Image14", 0, 567 - 27);

    auto *scroll = control<QScrollBar>("HScroll1");
    scroll->setRange(0, 13);
    scroll->setPageStep(1);
    scroll->setValue(0);

    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &MenuWindow::command1Click);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &MenuWindow::command2Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &MenuWindow::command3Click);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { problemSetClick(windows::waveOpticsProblems); });
    connect(control<QPushButton>("Command9"), &QPushButton::clicked, this, [this] { problemSetClick(windows::quantumPhysicsProblems); });
    connect(control<QPushButton>("Command10"), &QPushButton::clicked, this, [this] { problemSetClick(windows::refractionProblems); });
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &MenuWindow::command5Click);
    connect(control<QPushButton>("Command6"), &QPushButton::clicked, this, &MenuWindow::command6Click);
    connect(control<QPushButton>("Command7"), &QPushButton::clicked, this, &MenuWindow::command7Click);
    connect(control<QPushButton>("Command8"), &QPushButton::clicked, this, &MenuWindow::command8Click);
    connect(scroll, &QScrollBar::valueChanged, this, &MenuWindow::hScroll1Change);
    connect(surface, &DrawingSurface::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) { picture1MouseDown(button, x, y); });

    // Ctrl+J: the teacher's view of the class journal, behind the master code.
    installScaleKeys(this);
    auto *journal = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
    journal->setObjectName(QStringLiteral("journalShortcut"));
    connect(journal, &QShortcut::activated, this, [this] {
        if (openJournal(this))
            noteOpenedBesideMenu(this);
    });

    // Loading.
    setFontPoints(control<QLabel>("Label1"), 12);
    filmHelp1 = QStringLiteral("Выберите в диалоговом окне фильм или слайд и нажмите 'Открыть'... ");
    filmHelp2 = QStringLiteral(" Затем исследуйте явления интерференции и дифракции, нажав кнопку 'Исследование'");
    filmHelp3 = QStringLiteral(" Кликнув по спектру 1 раз, увидите код цвета.");
    filmHelp4 = QStringLiteral("С помощью скроллбара можно посмотреть разные слайды.");
    auto *label3 = control<ClickableLabel>("Label3");
    // The read-out stands on the picked colour: white on yellow-green needs its outline.
    label3->setOutlined(true);
    label3->setText(QString());
    label3->resize(label3->width(), 52);
    for (int k = 1; k <= 13; ++k)
        control(QStringLiteral("Image%1").arg(k).toLatin1().constData())->hide();
    surface->setScale(380, 0, 780, 5730);

    layoutControls();
}

QString MenuWindow::descriptionText()
{
    return QStringLiteral("Программа предназначена для изучения тем 9 - 11 класса 'Геометрическая оптика. Волновая оптика. "
                          "Излучение и спектры', а также для выполнения лабораторных работ 'Измерение показателя "
                          "преломления стекла', 'Измерение длины световой волны', 'Наблюдение сплошного и линейчатого спектров'.");
}

void MenuWindow::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    layoutControls();
}

void MenuWindow::layoutControls()
{
    applyAnchors(this, kLayout);
    setFontPoints(control<QLabel>("Label1"), 12);
}

void MenuWindow::command1Click()
{
    WindowRegistry::get().quit();
}

void MenuWindow::command2Click()
{
    auto &registry = WindowRegistry::get();
    registry.show(windows::research);
    registry.hide(windows::menu);
}

void MenuWindow::command3Click()
{
    auto *label1 = control<QLabel>("Label1");
    setFittingText(label1, filmHelp1 + filmHelp2 + filmHelp3 + filmHelp4, 12);
    // The dialog is a file browser: a file the user picks is opened with the desktop's program for it.
    const QString chosen = Platform::current().chooseFile(this);
    if (!chosen.isEmpty())
        Platform::current().openWithDefaultApplication(chosen);
}

void MenuWindow::problemSetClick(const QString &window)
{
    // The lock: the master code at the first prompt, or today's weekday name at the second.
    auto &registry = WindowRegistry::get();
    auto &platform = Platform::current();
    auto *label1 = control<QLabel>("Label1");
    const QString title = QStringLiteral("Введите пароль");
    lock.today = platform.today();
    lock.weekday = lock.today.dayOfWeek(); // Monday 1 … Sunday 7
    label1->setText(QString::number(lock.weekday));
    lock.dayName = weekdayName(lock.weekday);
    // Typed unseen: the teacher types the master code here, often with the class (or a projector)
    // looking on. The weekday name of the second prompt is told to the whole class anyway.
    lock.firstAnswer = platform.promptSecret(this, title, QStringLiteral("№ дня недели?"));
    if (opensWithTeachersCode(lock.firstAnswer)) {
        registry.show(window);
        registry.hide(windows::menu);
        return;
    }
    lock.secondAnswer = platform.prompt(this, title, QStringLiteral("название дня недели?"));
    label1->setText(leadingBlankForm(lock.weekday) + lock.secondAnswer);
    if (lock.secondAnswer == lock.dayName) {
        registry.show(window);
        registry.hide(windows::menu);
    } else {
        // Refused: the problem set is created (and loaded) hidden, the menu stays in front.
        registry.hide(window);
        registry.show(windows::menu);
    }
}

void MenuWindow::command5Click()
{
    auto &registry = WindowRegistry::get();
    registry.hide(windows::research);
    registry.hide(windows::menu);
    registry.show(windows::spectra);
    if (QWidget *spectra = registry.instance(windows::spectra)) {
        if (auto *mode = spectra->findChild<QLabel *>(QStringLiteral("Label5")))
            mode->setText(QStringLiteral("Демонстрация спектров"));
    }
}

void MenuWindow::command6Click()
{
    auto &registry = WindowRegistry::get();
    registry.show(windows::description);
    if (QWidget *description = registry.instance(windows::description)) {
        if (auto *text = description->findChild<QPlainTextEdit *>(QStringLiteral("Text1")))
            text->setPlainText(descriptionText());
    }
}

void MenuWindow::command7Click()
{
    auto &registry = WindowRegistry::get();
    registry.show(windows::pictureTest);
    registry.hide(windows::menu);
    QWidget *test = registry.instance(windows::pictureTest);
    if (!test)
        return;
    if (QWidget *image = test->findChild<QWidget *>(QStringLiteral("Image1")))
        image->setVisible(true);
    if (QWidget *scroll = test->findChild<QWidget *>(QStringLiteral("HScroll1")))
        scroll->setVisible(true);
    const QString instruction = QStringLiteral("С помощью скроллбара выберите тест и введите ответы. После каждого ответа сделайте проверку");
    if (auto *text = test->findChild<QPlainTextEdit *>(QStringLiteral("Text1")))
        text->setPlainText(instruction);
    else if (auto *line = test->findChild<QLineEdit *>(QStringLiteral("Text1")))
        line->setText(instruction);
}

void MenuWindow::command8Click()
{
    WindowRegistry::get().show(windows::rainbow);
}

void MenuWindow::hScroll1Change(int value)
{
    slideNumber = qint16(value);
    control("Picture1")->setVisible(value == 0);
    for (int k = 1; k <= 13; ++k)
        control(QStringLiteral("Image%1").arg(k).toLatin1().constData())->setVisible(k == value);
}

void MenuWindow::picture1MouseDown(Qt::MouseButton button, double x, double y)
{
    auto *surface = control<DrawingSurface>("Picture1");
    // The press position came in the scale in force before this line; from now on x runs to 760.
    surface->setScale(380, 0, 760, 5730);
    if (button == Qt::RightButton) {
        surface->clear();
        return;
    }
    if (button != Qt::LeftButton)
        return;

    if (QWidget *first = control("Image1"))
        first->hide();
    // The wavelength scale: ticks every 2, 10 and 50 nm, numbers under the longest ones.
    surface->setPosition(380, 2865);
    surface->line(0, 0, 780, 2865, false, colours::Black);
    for (int i = 380; i <= 760; i += 2) {
        surface->setPosition(i, 2865);
        surface->line(0, 0, 0, 50, true, colours::Black);
        if (i % 10 == 0) {
            surface->setPosition(i, 2865);
            surface->line(0, 0, 0, 80, true, colours::Black);
        }
        if (i % 50 == 0) {
            surface->setPosition(i, 2865);
            surface->line(0, 0, 0, 100, true, colours::Black);
            surface->plot(i - 10, 2965, surface->pixelAt(x, y));
            surface->printText({i}, true);
        }
    }

    pickedColor = surface->pixelAt(x, y);
    // Black, or no colour at all, reads as white.
    if (pickedColor < 1)
        pickedColor = colours::White;
    auto *label3 = control<QLabel>("Label3");
    setBackgroundColour(label3, ColorRef(pickedColor));
    setTextColour(label3, (x > 560 && x < 630) ? colours::Black : colours::White);
    label3->setText(leadingBlankForm(pickedColor) + QStringLiteral("                  длина волны ")
                    + leadingBlankForm(std::floor(x)) + QStringLiteral(" нм"));
}

} // namespace lucheved
