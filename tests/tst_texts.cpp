// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts a teacher reads aloud and pupils copy: no instruction names a program that is not
// there ("Paint"), none of the spelling and typing errors a teacher found comes back, and every
// hint that names a button ("Нажмите 'Очистить'") names it by a caption its window shows. The
// texts are read from the windows in the states of a lesson, and from the problem banks and
// message tables whole.

#include "testsupport.h"

#include "model/problembanks.h"
#include "model/refraction.h"
#include "model/researchmath.h"
#include "model/wavelengthlab.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

Q_DECLARE_METATYPE(std::function<void(ScriptedPlatform &, QStringList &)>)

namespace {

// What must not come back: the program that is not there, and the errors a teacher found.
const QStringList kForbidden = {
    QStringLiteral("Paint"),         QStringLiteral("Схеме хода"),   QStringLiteral("каллиматор"),
    QStringLiteral("спектре1"),      QStringLiteral("покатели"),     QStringLiteral("с точность "),
    QStringLiteral("град.Н"),        QStringLiteral("температуп"),   QStringLiteral("известнр"),
    QStringLiteral("модсолнечн"),    QStringLiteral("(или 3)"),      QStringLiteral("открыть с помощью"),
    QStringLiteral("0, 02"),         QStringLiteral("* *"),          QStringLiteral("*  *"),
};

// Buttons a hint may name that stand in another window: the calculator's hint sends the pupil
// back to the research window's "Калькулятор"; the film help names the file dialog's "Открыть".
const QStringList kElsewhere = {QStringLiteral("Калькулятор"), QStringLiteral("Открыть")};

QStringList textsOf(const QWidget *window)
{
    QStringList out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (const auto *l = qobject_cast<const QLabel *>(w))
            out << l->text();
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            out << b->text();
        else if (const auto *e = qobject_cast<const QLineEdit *>(w))
            out << e->text();
        else if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
            out << t->toPlainText();
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            out << g->title();
        out << w->toolTip();
    }
    out.removeAll(QString());
    return out;
}

QStringList captionsOf(const QWidget *window)
{
    QStringList out;
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
        out << b->text();
    return out;
}

QStringList forbiddenIn(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        for (const QString &word : kForbidden)
            if (t.contains(word))
                out << QStringLiteral("\"%1\" in: %2").arg(word, t.left(120));
    return out;
}

// The buttons a text names: "Нажмите 'Пуск'", "нажав кнопку 'Исследование'", "кнопки 'Начать'".
QStringList buttonsNamedIn(const QString &text)
{
    static const QRegularExpression named(
        QStringLiteral("(?:[Нн]ажмите|[Нн]ажав|[Жж]ми|кнопк[уиа])(?: на)?(?: кнопку)? '([^']+)'"));
    QStringList out;
    for (auto it = named.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

void press(const char *form, const char *control)
{
    auto *b = window(QString::fromLatin1(form))->findChild<QAbstractButton *>(QString::fromLatin1(control));
    QVERIFY2(b, control);
    b->click();
}

// The spectra window's "Пуск", and its "Стоп" at the second wait: the captions it shows while
// the cycle runs are kept.
void runAndStopSpectra(ScriptedPlatform &p, QStringList &captions)
{
    int waits = 0;
    p.onWait = [&waits, &captions](int) {
        if (++waits == 2) {
            captions << captionsOf(window(QStringLiteral("Form5")));
            press("Form5", "Command3");
        }
    };
    press("Form5", "Command3");
    p.onWait = nullptr;
}

} // namespace

class TstTexts : public QObject
{
    Q_OBJECT
    ScriptedPlatform *platform = nullptr;

private slots:
    void init() { platform = &freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void problemBanksAndMessageTables()
    {
        QStringList texts;
        for (const ProblemBank *bank : {&waveOpticsBank(), &quantumPhysicsBank(), &refractionBank()}) {
            for (int v = 1; v <= 2; ++v)
                for (int k = 1; k <= 6; ++k)
                    texts << bank->problem(v, k);
            texts << bank->firstConstants() << bank->secondConstants() << bank->designCaption() << bank->loadCaption();
        }
        texts << wavelengthlab::creationText() << wavelengthlab::startText() << wavelengthlab::startResetText()
              << wavelengthlab::enterText() << wavelengthlab::enterResetText() << wavelengthlab::instructionText()
              << wavelengthlab::tasksText() << wavelengthlab::questionsText() << wavelengthlab::clearText()
              << wavelengthlab::slitWidthText(3) << calculator::hintText() << refraction::helpText()
              << research::measurementInstruction(QStringLiteral("1"), 0.01);
        const QStringList wrong = forbiddenIn(texts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // Every bracket opened in a problem is closed (the lab's lists number with "1)").
        for (const ProblemBank *bank : {&waveOpticsBank(), &quantumPhysicsBank(), &refractionBank()})
            for (int v = 1; v <= 2; ++v)
                for (int k = 1; k <= 6; ++k) {
                    const QString t = bank->problem(v, k);
                    QVERIFY2(t.count(QLatin1Char('(')) == t.count(QLatin1Char(')')), qPrintable(t));
                }
    }

    void windowsInALesson_data()
    {
        using Steps = std::function<void(ScriptedPlatform &, QStringList &)>;
        QTest::addColumn<QString>("name");
        QTest::addColumn<Steps>("steps");
        QTest::newRow("menu, the film help") << "Form3" << Steps([](ScriptedPlatform &, QStringList &) {
            press("Form3", "Command3");
        });
        QTest::newRow("research, the instruction window") << "Form2" << Steps([](ScriptedPlatform &, QStringList &) {
            press("Form1", "Command12");
            press("Form2", "Command1");
        });
        QTest::newRow("lab 6, help, tasks, questions") << "Form9" << Steps([](ScriptedPlatform &, QStringList &) {
            press("Form9", "Command1");
            press("Form9", "Command1");
            press("Form9", "Command5");
            press("Form9", "Command3");
        });
        QTest::newRow("lab 7, stopped and cleared") << "Form5" << Steps([](ScriptedPlatform &p, QStringList &captions) {
            press("Form1", "Command10");
            runAndStopSpectra(p, captions);
            press("Form5", "Command2");
        });
        QTest::newRow("spectra demonstration") << "Form5" << Steps([](ScriptedPlatform &p, QStringList &captions) {
            press("Form3", "Command5");
            runAndStopSpectra(p, captions);
        });
        QTest::newRow("research as it opens") << "Form1" << Steps([](ScriptedPlatform &, QStringList &) {});
        QTest::newRow("lab 4, help") << "Form10" << Steps([](ScriptedPlatform &, QStringList &) { press("Form10", "Command3"); });
        for (const char *form : {"Form4", "Form13", "Form14"}) {
            QTest::newRow(form) << QString::fromLatin1(form) << Steps([form](ScriptedPlatform &p, QStringList &) {
                p.answers = {QStringLiteral("Петя"), QStringLiteral("7")};
                press(form, "Command1");
                p.answers = {QStringLiteral("Петя"), QStringLiteral("x")};
                press(form, "Command1");
            });
        }
    }
    void windowsInALesson()
    {
        QFETCH(QString, name);
        QFETCH(std::function<void(ScriptedPlatform &, QStringList &)>, steps);
        QWidget *w = window(name);
        w->show();
        // Every text and caption the window shows on its way through the lesson.
        QStringList texts = textsOf(w);
        QStringList captions = captionsOf(w);
        const auto previous = platform->onWait;
        steps(*platform, captions);
        texts << textsOf(w);
        captions << captionsOf(w);
        QStringList wrong = forbiddenIn(texts);
        for (const QString &t : texts)
            for (const QString &button : buttonsNamedIn(t))
                if (!captions.contains(button) && !kElsewhere.contains(button))
                    wrong << QStringLiteral("names a button '%1' the window does not have: %2").arg(button, t.left(120));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        platform->onWait = previous;
    }
};

QTEST_MAIN(TstTexts)
#include "tst_texts.moc"
