// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemsetwindow.h"

#include "services/platform.h"
#include "shell/windowregistry.h"
#include "assets/pictures.h"
#include "drawing/fonts.h"
#include "model/numberformat.h"
#include "model/problemattempt.h"
#include "model/problembanks.h"
#include "model/windownames.h"
#include "problemsetdesign.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace lucheved {

namespace {

// The two introductions name the start button by the caption it has in this window ("Начать" in
// wave optics, "Начало" in the other two sets).
QString loadIntro(const QString &startCaption)
{
    return QStringLiteral("При нажатии кнопки '%1', введите своё имя, выберите № задачи, решите её, введите ответ в "
                          "требуемых единицах без наименования, затем смотрите результат.").arg(startCaption);
}
QString startIntro(const QString &startCaption)
{
    return QStringLiteral("При нажатии кнопки '%1', введите своё имя, № варианта, выберите № задачи, решите её, "
                          "введите ответ в требуемых единицах без наименования, затем смотрите результат.").arg(startCaption);
}
const QString kHelp = QStringLiteral("Если нет специальных указаний, ответы вводить без пробелов. Желаю успехов!");
const QString kNamePrompt = QStringLiteral("Ваше имя?");
const QString kVariantPrompt = QStringLiteral("выберите № варианта (1 или 2) или введите 3");
// Only the two variants that exist; 3 ends the day's work, it is no variant.
const QString kNoSuchVariant = QStringLiteral("Такого варианта нет: введите 1 или 2.");
const QString kAllTriesUsed = QStringLiteral("Вы использовали все попытки для варианта ");
const QString kDoneForToday = QStringLiteral("На сегодня всё! Жми 'Выход'");
const QString kRight = QStringLiteral("Верно!");
const QString kWrong = QStringLiteral("Ошибка");

// Text1 writes in a bold serif face, unlike every other control.
QFont text1Font(double points)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("Times New Roman"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(true);
    return font;
}

QString answerPrompt(int k)
{
    return QStringLiteral("Ответ к задаче № %1").arg(k);
}

} // namespace

ProblemSetWindow::ProblemSetWindow(const QString &name)
    : FormWindow(name, problemSetDesign(name)->clientWidth, problemSetDesign(name)->clientHeight),
      design(*problemSetDesign(name))
{
    buildControls(this, design.controls, design.controlCount);
    buildControls(this, design.options, design.optionCount);

    text1 = control<TextBox>("Text1");
    // The answer prompts open beside the problem text, never over its last lines.
    setPromptAvoids(this, text1);
    text1->setFont(text1Font(14.25));
    command1 = control<QPushButton>("Command1");
    command2 = control<QPushButton>("Command2");
    command4 = control<QPushButton>("Command4");
    label2 = control<QLabel>("Label2");
    variantLabel = control<QLabel>(design.variantLabel);
    constantsLabel = control<QLabel>(design.constantsLabel);
    if (design.regularExtraButton)
        command4->setFont(uiFont(9.75, false));

    for (int k = 1; k <= 5; ++k) {
        options[k] = control<QRadioButton>(QStringLiteral("Option%1").arg(k).toLatin1().constData());
        // A problem button is a press, not a lasting choice: it never shows a mark of its own.
        options[k]->setCheckable(false);
        if (design.regularOptions)
            options[k]->setFont(uiFont(12, false));
        connect(options[k], &QRadioButton::clicked, this, [this, k] { optionClick(k); });
    }

    ClickableImage *mark = addMarkPicture("Image1", design.markX, design.markY);
    mark->setImage(assets::markPictureNarrow(), [](qreal r) { return assets::markPictureNarrow(r); });

    connect(command1, &QPushButton::clicked, this, &ProblemSetWindow::command1Click);
    connect(command2, &QPushButton::clicked, this, &ProblemSetWindow::command2Click);
    connect(command4, &QPushButton::clicked, this, &ProblemSetWindow::command4Click);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &ProblemSetWindow::command5Click);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &ProblemSetWindow::command3Click);
    if (auto *clickable = qobject_cast<ClickableLabel *>(constantsLabel))
        connect(clickable, &ClickableLabel::clicked, this, &ProblemSetWindow::constantsClick);
    constantsLabel->setCursor(Qt::PointingHandCursor);

    load();
}

void ProblemSetWindow::load()
{
    setText1Style(colours::Black, 14);
    constantsToggle = true;
    rightCount = 0;
    errorCount = 0;
    answeredCount = 0;
    command2->hide();
    command4->hide();
    text1->setPlainText(loadIntro(command1->text()));
    bank = &design.bank();
    if (!bank->loadCaption().isEmpty())
        constantsLabel->setText(bank->loadCaption());
}

void ProblemSetWindow::setText1Style(ColorRef colour, double points)
{
    text1->setFont(text1Font(points));
    setTextColour(text1, colour);
}

QString ProblemSetWindow::promptFor(const QString &text)
{
    // The prompts have no title of their own.
    return Platform::current().prompt(this, QString(), text);
}

void ProblemSetWindow::askToStartFirst()
{
    text1->setPlainText(QStringLiteral("Сначала нажмите кнопку '%1', введите своё имя и № варианта.")
                            .arg(command1->text()));
}

void ProblemSetWindow::command1Click()
{
    // What a start that ends without an attempt puts back: the window stays as it was.
    const QString textBefore = text1->toPlainText();
    const QFont fontBefore = text1->font();
    const QPalette paletteBefore = text1->palette();
    const QString variantCaptionBefore = variantLabel->text();

    setText1Style(colours::Black, 14);
    text1->setPlainText(startIntro(command1->text()));
    const QString name = askPupilName();
    Starts &starts = startsByPupil[foldedPupilName(name)];

    for (;;) {
        const QString choice = promptFor(kVariantPrompt);
        const std::optional<double> number = wholeTextAsNumber(choice);
        // Cancel, an empty or non-numeric answer, or a choice below 3 that is no variant: no
        // attempt starts, no try is counted, and nothing of the window changes.
        if (!number || (*number < 3 && *number != 1 && *number != 2)) {
            text1->setFont(fontBefore);
            text1->setPalette(paletteBefore);
            text1->setPlainText(textBefore);
            variantLabel->setText(variantCaptionBefore);
            // Something typed that is no variant ("x", "0", "1.5") is told why nothing started;
            // Cancel says nothing.
            if (!choice.trimmed().isEmpty()) {
                setText1Style(colours::Black, 14);
                text1->setPlainText(kNoSuchVariant);
            }
            return;
        }
        variantLabel->setText(QStringLiteral("Вариант") + leadingBlankForm(*number));
        if (*number == 1)
            addOneSaturating(starts.variant1Starts);
        else if (*number == 2)
            addOneSaturating(starts.variant2Starts);
        if ((*number == 1 && starts.variant1Starts > 2) || (*number == 2 && starts.variant2Starts > 2)) {
            text1->setPlainText(kAllTriesUsed + choice);
            continue;
        }

        pupilName = name;
        variantChoice = choice;
        // The previous pupil's mark goes with the previous attempt.
        label2->setText(QString());
        errorCount = 0;
        answeredCount = 0;
        rightCount = 0;
        command2->hide();
        command4->hide();
        ownNumbers = false;
        if (*number < 3) {
            // Each pupil's own numbers, drawn once for the attempt from the set, the variant, the
            // name and today's date; read from the settings now, so the teacher needs no restart.
            if (ownNumbersOn()) {
                ownNumbers = true;
                ownProblems = drawVariant(objectName(), int(*number), name, Platform::current().today());
            }
            journalSheet.begin(name);
            std::fill(std::begin(typedAnswers), std::end(typedAnswers), QString());
            extraAnswers.clear();
            for (int k = 1; k <= 5; ++k)
                options[k]->setVisible(true);
        } else {
            text1->setPlainText(kDoneForToday);
        }
        return;
    }
}

QString ProblemSetWindow::askPupilName()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString typed = promptFor(kNamePrompt);
        if (!typed.trimmed().isEmpty())
            return typed;
    }
    return journalrun::unnamedPupil();
}

void ProblemSetWindow::optionClick(int k)
{
    setText1Style(colours::Black, 14);
    const int v = variantOf(variantChoice);
    if (v == 0) {
        // No variant chosen: nothing to judge against.
        askToStartFirst();
        return;
    }
    addOneSaturating(answeredCount);
    text1->setPlainText(problemText(v, k));
    typedAnswers[k] = promptFor(answerPrompt(k));
    judge(k, v);
    if (answeredCount >= 5)
        command2->show();
    // Each problem is answered once per attempt.
    options[k]->hide();
}

void ProblemSetWindow::command4Click()
{
    setText1Style(colours::Black, 14);
    const int v = variantOf(variantChoice);
    if (v == 0) {
        askToStartFirst();
        return;
    }
    answeredCount = 6;
    text1->setPlainText(problemText(v, 6));
    typedAnswers[6] = promptFor(answerPrompt(6));
    judge(6, v);
    extraAnswers.append({typedAnswers[6], answerIsRight(6, v)});
    command2->show();
    command4->hide();
    // The answer is in the record at once, also when the pupil leaves without another check; the
    // mark stays the one the last check showed.
    if (!journalSheet.fileName().isEmpty())
        writeJournal(v, 6, markCaption(rightCount, errorCount));
}

QString ProblemSetWindow::problemText(int v, int k) const
{
    if (ownNumbers && ownProblems[k - 1].own)
        return ownProblems[k - 1].text;
    return bank->problem(v, k);
}

bool ProblemSetWindow::answerIsRight(int k, int v) const
{
    if (ownNumbers && ownProblems[k - 1].own)
        return isRightOwnAnswer(typedAnswers[k], ownProblems[k - 1].key);
    return isRightAnswer(typedAnswers[k], bank->answerOf(v, k));
}

void ProblemSetWindow::judge(int k, int v)
{
    if (answerIsRight(k, v)) {
        setTextColour(label2, colours::Red);
        label2->setText(kRight);
    } else {
        setTextColour(label2, colours::Black);
        label2->setText(kWrong);
    }
}

void ProblemSetWindow::command2Click()
{
    const int v = variantOf(variantChoice);
    if (v == 0) {
        setText1Style(colours::Black, 14);
        askToStartFirst();
        return;
    }
    rightCount = 0;
    errorCount = 0;
    // After the five problems the check counts 1 … 5, after the extra problem 1 … 6.
    const int last = std::min(answeredCount, 6);
    for (int i = 1; i <= last; ++i) {
        if (answerIsRight(i, v))
            ++rightCount;
        else
            ++errorCount;
    }
    const QString mark = markCaption(rightCount, errorCount);
    setTextColour(label2, colours::Red);
    label2->setText(mark);
    setText1Style(colours::Red, 28);
    text1->setPlainText(pupilName + QLatin1Char(' ') + mark);
    command4->setVisible(rightCount < 5);
    writeJournal(v, last, mark);
}

void ProblemSetWindow::writeJournal(int v, int last, const QString &mark)
{
    JournalRecord record;
    record.pupil = pupilName;
    record.variant = v;
    const auto add = [&](int i, const QString &answer, bool right) {
        JournalItem item(i, answer, right);
        // The numbers this pupil was given and the key computed from them, so the teacher sees
        // what the answer was judged against.
        if (ownNumbers && ownProblems[i - 1].own) {
            item.numbers = ownProblems[i - 1].numbersForJournal();
            item.key = ownProblems[i - 1].keyText;
        }
        record.items.append(item);
    };
    for (int i = 1; i <= std::min(last, 5); ++i)
        add(i, typedAnswers[i], answerIsRight(i, v));
    // Each try at the extra problem, in order; the last is the one the mark counts.
    if (last >= 6) {
        for (const auto &[answer, right] : extraAnswers)
            add(6, answer, right);
        if (extraAnswers.isEmpty())
            add(6, typedAnswers[6], answerIsRight(6, v));
    }
    record.mark = rightCount;
    record.errors = errorCount;
    journalSheet.write(record, mark);
}

void ProblemSetWindow::command5Click()
{
    setText1Style(colours::Black, 14);
    text1->setPlainText(kHelp);
}

void ProblemSetWindow::constantsClick()
{
    if (constantsToggle) {
        constantsLabel->setText(bank->firstConstants());
        constantsToggle = false;
    } else {
        constantsToggle = true;
        constantsLabel->setText(bank->secondConstants());
    }
}

void ProblemSetWindow::command3Click()
{
    auto &registry = WindowRegistry::get();
    registry.hide(objectName());
    registry.show(windows::menu);
}

} // namespace lucheved
