// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturetestwindow.h"

#include "shell/windowregistry.h"
#include "assets/pictures.h"
#include "model/numberformat.h"
#include "model/picturetestkeys.h"
#include "model/windownames.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

namespace lucheved {

namespace {

using K = ControlKind;

constexpr ColorRef kBoxLight = colorRef(224, 224, 224);
constexpr ColorRef kBoxGrey = colorRef(192, 192, 192);

const ControlSpec kControls[] = {
    {"Image1", K::Image, nullptr, 0, 0, 545, 409},
    {"Image2", K::Image, nullptr, 0, 0, 548, 411},
    {"Image3", K::Image, nullptr, 0, 0, 576, 432},
    {"Image4", K::Image, nullptr, 0, 0, 560, 420},
    {"Image5", K::Image, nullptr, 0, 0, 560, 420},
    {"Check1", K::Check, u"1", 720, 16, 89, 49, 13.5},
    {"Check2", K::Check, u"2", 720, 72, 89, 49, 13.5},
    {"Check3", K::Check, u"3", 720, 128, 89, 49, 13.5},
    {"Check4", K::Check, u"4", 720, 184, 89, 49, 13.5},
    {"Command1", K::Button, u"Ввод ответа", 680, 240, 145, 41, 12, colours::Canary},
    {"HScroll1", K::HScroll, nullptr, 656, 288, 177, 33},
    {"Image6", K::Image, nullptr, 656, 320, 176, 33},
    {"Command2", K::Button, u"Результат", 688, 384, 145, 41, 13.5, colours::Pink},
    {"Text1", K::TextMulti, nullptr, 8, 464, 553, 81, 13.5},
};

// Boxes 1 and 3 light grey, 2 and 4 grey, so that the four rows are told apart at a glance.
constexpr ColorRef kBoxColours[4] = {kBoxLight, kBoxGrey, kBoxLight, kBoxGrey};

} // namespace

PictureTestWindow::PictureTestWindow()
    : FormWindow(windows::pictureTest, 848, 586)
{
    buildControls(this, kControls);
    addMarkPicture("Image7", 8, 560);

    // Each test picture is painted when it is first shown (the window opens with one of the five),
    // at the screen's resolution.
    for (int t = 1; t <= picturetest::kTestCount; ++t)
        static_cast<ClickableImage *>(testPicture(t))
            ->setDeferredImage(assets::testPictureSize(t), [t](qreal r) { return assets::testPicture(t, r); });
    control<ClickableImage>("Image6")->setImage(assets::arrowsPicture(), [](qreal r) { return assets::arrowsPicture(r); });

    for (int k = 0; k < picturetest::kBoxCount; ++k) {
        QCheckBox *box = control<QCheckBox>(QStringLiteral("Check%1").arg(k + 1).toLatin1().constData());
        // The style paints a check box's face only when asked to fill its background.
        QPalette p = box->palette();
        p.setColor(QPalette::Window, toQColor(kBoxColours[k]));
        p.setColor(QPalette::Button, toQColor(kBoxColours[k]));
        box->setPalette(p);
        box->setAutoFillBackground(true);
        checks[std::size_t(k)] = box;
    }
    command1 = control<QPushButton>("Command1");
    command2 = control<QPushButton>("Command2");
    hScroll1 = control<QScrollBar>("HScroll1");
    text1 = control<TextBox>("Text1");
    setTextColour(text1, colours::Black);

    hScroll1->setRange(1, picturetest::kTestCount);
    hScroll1->setSingleStep(1);
    hScroll1->setPageStep(1);
    hScroll1->setValue(1);

    connect(hScroll1, &QScrollBar::valueChanged, this, &PictureTestWindow::hScroll1Change);
    hScroll1->installEventFilter(this);
    // A tick set from code (the unticking after an answer) shows the answer button as a click does.
    for (QCheckBox *box : checks)
        connect(box, &QCheckBox::toggled, this, &PictureTestWindow::checkClick);
    connect(command1, &QPushButton::clicked, this, &PictureTestWindow::command1Click);
    connect(command2, &QPushButton::clicked, this, &PictureTestWindow::command2Click);
    connect(this, &FormWindow::backgroundClicked, this, &PictureTestWindow::backgroundClick);

    // Loading: no picture yet (the menu's button shows the first), no result button.
    for (int t = 1; t <= picturetest::kTestCount; ++t)
        testPicture(t)->hide();
    command2->hide();
    testNumber = 1;
    testErrorCount = picturetest::kTestCount;
    hScroll1->show();
}

bool PictureTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == hScroll1 && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        if (QWidget *arrows = control("Image6"))
            arrows->setVisible(event->type() == QEvent::ShowToParent);
    }
    return FormWindow::eventFilter(watched, event);
}

QWidget *PictureTestWindow::testPicture(int test) const
{
    return control(QStringLiteral("Image%1").arg(test).toLatin1().constData());
}

void PictureTestWindow::showOnlyTest(int test)
{
    for (int t = 1; t <= picturetest::kTestCount; ++t)
        testPicture(t)->setVisible(t == test);
}

void PictureTestWindow::setText(const QString &text, ColorRef colour)
{
    setTextColour(text1, colour);
    text1->setPlainText(text);
}

void PictureTestWindow::hScroll1Change(int value)
{
    text1->clear();
    testNumber = value;
    showOnlyTest(testNumber);
}

void PictureTestWindow::checkClick()
{
    command1->show();
}

void PictureTestWindow::recordVerdict(bool right)
{
    int &verdict = testVerdicts[std::size_t(testNumber)];
    if (verdict == 0)
        ++testAnsweredCount;
    else if (verdict > 0) {
        --testRightCount;
        ++testErrorCount;
    }
    if (right) {
        ++testRightCount;
        --testErrorCount;
    }
    verdict = right ? 1 : -1;
}

void PictureTestWindow::command1Click()
{
    if (testAnsweredCount >= picturetest::kTestCount) {
        // All five are in: nothing more is counted until the result has been given.
        setText(QStringLiteral("Ответы на все пять тестов введены. Нажмите 'Результат'"), colours::Black);
    } else {
        setText(QStringLiteral("Ошибка!"), colours::Black);
        picturetest::Ticks ticked{};
        for (int k = 0; k < picturetest::kBoxCount; ++k)
            ticked[std::size_t(k)] = checks[std::size_t(k)]->isChecked();
        // The answer is judged against the picture on show.
        bool right = false;
        for (int t = picturetest::kTestCount; t >= 1; --t) {
            if (!testPicture(t)->isHidden() && picturetest::isRight(t, ticked))
                right = true;
        }
        if (right)
            text1->setPlainText(QStringLiteral("Верно!"));
        if (testAnsweredCount == 0)
            journalSheet.begin();
        QStringList numbers;
        for (int k = 0; k < picturetest::kBoxCount; ++k)
            if (ticked[std::size_t(k)])
                numbers << QString::number(k + 1);
        testAnswers[std::size_t(testNumber)] = numbers.join(QStringLiteral(", "));
        recordVerdict(right);
    }
    // Unticking raises the boxes' click, which shows this button again: it is hidden after.
    for (QCheckBox *box : checks)
        box->setChecked(false);
    command1->hide();
    if (testAnsweredCount == picturetest::kTestCount)
        command2->show();
}

void PictureTestWindow::command2Click()
{
    const QString result = QStringLiteral("Оценка ") + leadingBlankForm(testRightCount) + QStringLiteral(" ошибок - ")
                           + leadingBlankForm(testErrorCount);
    setText(result, colours::Red);
    JournalRecord record;
    for (int t = 1; t <= picturetest::kTestCount; ++t)
        record.items.append({t, testAnswers[std::size_t(t)], testVerdicts[std::size_t(t)] > 0, {}, {}});
    record.mark = testRightCount;
    record.errors = testErrorCount;
    journalSheet.write(record, result);
    testAnswers.fill(QString());
    testRightCount = 0;
    testErrorCount = picturetest::kTestCount;
    testAnsweredCount = 0;
    testVerdicts.fill(0);
    command2->hide();
    hScroll1->hide();
}

void PictureTestWindow::backgroundClick()
{
    auto &registry = WindowRegistry::get();
    registry.hide(objectName());
    registry.show(windows::menu);
    testPicture(1)->show();
    // The next opening starts at the first test, with only its picture on show and the
    // instruction in black; the counts of the round go on.
    if (hScroll1->value() != 1)
        hScroll1->setValue(1);
    else
        showOnlyTest(1);
    setTextColour(text1, colours::Black);
}

} // namespace lucheved
