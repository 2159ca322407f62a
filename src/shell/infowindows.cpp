// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindows.h"

#include "shell/application.h"

#include "assets/pictures.h"
#include "drawing/drawingsurface.h"
#include "shell/windowregistry.h"
#include "model/windownames.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace lucheved {

namespace {

using K = ControlKind;

const ControlSpec kInstructionControls[] = {
    {"Text1", K::TextMulti, u"Text1\n", 8, 8, 529, 369, 18},
    {"Label1", K::Label, u"Для закрытия окна кликните мышкой в любом месте формы", 8, 392, 521, 33, 12},
    {"Command1", K::Button, u"Инструкция для выполнения лабораторных работ", 8, 432, 465, 33, 12, colours::LightCyan},
};

const ControlSpec kDescriptionControls[] = {
    {"Text1", K::TextMulti, u"Text1", 8, 8, 529, 369, 18},
    {"Label1", K::Label, u"Для закрытия окна кликните мышкой в любом месте формы", 8, 392, 521, 33, 12},
};

const ControlSpec kAboutControls[] = {
    {"Label3", K::CentredLabel, u"Автор", 152, 8, 201, 33, 18},
    {"Picture1", K::Picture, nullptr, 176, 40, 161, 161},
    {"Label2", K::Label, nullptr, 168, 208, 265, 49, 12},
};

// Each numbered point of the lab-work instruction begins with a run of blanks meant to fill the
// rest of the line before it, so that the point starts a line of its own. How many blanks that
// takes depends on the font; so the box lays such a run out wider than any line (blanks wider than
// the line end it), and the point starts the next line whatever the font. The text is unchanged.
class PointsOnTheirOwnLines : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        static const QRegularExpression blanksBeforePoint(QStringLiteral(" {2,}(?=\\d+\\. )"));
        QTextCharFormat wide;
        wide.setFontWordSpacing(4096);
        for (auto it = blanksBeforePoint.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), wide);
        }
    }
};

// Any click on the window, its label or its text box closes it.
void closeOnClicks(FormWindow *window)
{
    const QString name = window->objectName();
    const auto close = [name] { WindowRegistry::get().hide(name); };
    QObject::connect(window, &FormWindow::backgroundClicked, window, close);
    QObject::connect(window->control<ClickableLabel>("Label1"), &ClickableLabel::clicked, window, close);
    QObject::connect(window->control<TextBox>("Text1"), &TextBox::clicked, window, close);
}

} // namespace

InstructionWindow::InstructionWindow()
    : FormWindow(windows::instruction, 565, 514)
{
    buildControls(this, kInstructionControls);
    control<TextBox>("Text1")->setReadOnly(false);
    m_pointLines = new PointsOnTheirOwnLines(control<TextBox>("Text1")->document());
    addMarkPicture("Image1", 8, 480);
    for (int i = 0; i < 23; ++i)
        texts << QString();
    closeOnClicks(this);
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &InstructionWindow::command1Click);
}

QStringList InstructionWindow::labInstruction()
{
    // The leading blanks push each numbered point onto a line of its own in the wrapped box.
    return {
        QStringLiteral("1. Откройте папку Вашего класса, откройте папку Лабораторные работы."),
        QString(49, QLatin1Char(' ')) + QStringLiteral("2. Выберите папку с текущей лабораторной работой."),
        QString(70, QLatin1Char(' ')) + QStringLiteral("3. Выполните работу по описанию учебника."),
        QString(12, QLatin1Char(' ')) + QStringLiteral("4. Выберите работу в программе 'Лучевед'/ 'Исследование'/ № работы."),
        QString(19, QLatin1Char(' ')) + QStringLiteral("5. Следуйте указаниям в программе соответствующей лабораторной работы."),
        QString(20, QLatin1Char(' ')) + QStringLiteral("6. Полученные результаты сохраните в своей папке с данной работой."),
        QString(56, QLatin1Char(' ')) + QStringLiteral("7. В некоторых работах можно сохранить снимок окна клавишами Ctrl+S (или F12)."),
        QString(12, QLatin1Char(' ')) + QStringLiteral("8. Желаю удачи!"),
    };
}

void InstructionWindow::command1Click()
{
    const QStringList lines = labInstruction();
    for (int i = 0; i < lines.size(); ++i)
        texts[i] = lines[i];
    auto *text = control<TextBox>("Text1");
    setFontPoints(text, 14);
    text->setPlainText(texts.mid(0, 8).join(QString()));
    // A highlighter takes new text only once the event loop has run; the points must break now.
    m_pointLines->rehighlight();
}

DescriptionWindow::DescriptionWindow()
    : FormWindow(windows::description, 567, 512)
{
    buildControls(this, kDescriptionControls);
    addMarkPicture("Image1", 8, 480);
    closeOnClicks(this);
}

QString AboutWindow::contactLine()
{
    // The program's own name, version and licence: no address that leads nowhere.
    return QStringLiteral("Лучевед, версия %1\nЛицензия GNU GPL 3+").arg(programVersion());
}

AboutWindow::AboutWindow()
    : FormWindow(windows::about, 457, 267)
{
    buildControls(this, kAboutControls);
    auto *image = new ClickableImage(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setImage(assets::aboutPicture1(), [](qreal r) { return assets::aboutPicture1(r); });
    image->move(16, 16);
    auto *picture = control<DrawingSurface>("Picture1");
    picture->setPicture(assets::aboutPicture2(), [](qreal r) { return assets::aboutPicture2(r); });
    control<QLabel>("Label2")->setText(contactLine());

    const auto close = [] { WindowRegistry::get().hide(windows::about); };
    connect(this, &FormWindow::backgroundClicked, this, close);
    connect(image, &ClickableImage::clicked, this, close);
    // The two labels only show text: a click on them is a click on the window (which closes it),
    // and they take no keyboard focus, so no focus frame stands round a caption. The picture at
    // the left still closes the window from the keyboard.
    for (const char *name : {"Label2", "Label3"})
        control<QWidget>(name)->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture box has no handler of its own: a click on it counts as one on the window.
    connect(picture, &DrawingSurface::clicked, this, close);
}

} // namespace lucheved
