// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The platform of the tests, tools and benchmarks: never part of the shipped program.

#include "services/platform.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <functional>
#include <random>

namespace lucheved {

// A platform for tests: prompt and file answers come from queues, the date is fixed, random
// numbers come from a queue and then from a fixed seed, and a hook runs inside every wait.
class ScriptedPlatform : public Platform
{
public:
    ScriptedPlatform();
    QString prompt(QWidget *parent, const QString &title, const QString &text,
                   const QString &initial = QString()) override;
    QString chooseFile(QWidget *parent) override;
    QString promptSecret(QWidget *parent, const QString &title, const QString &text) override;
    QString chooseSaveFile(QWidget *parent, const QString &suggestedName, const QString &filter) override;
    bool confirm(QWidget *parent, const QString &title, const QString &text) override;
    void startAnew(const QStringList &arguments) override;
    void openWithDefaultApplication(const QString &path) override;
    QDate today() override;
    double random() override;
    bool wait(int ms) override;

    QStringList answers;              // prompt answers, first in first out; "" when empty
    QStringList promptsSeen;          // "title|text" of every prompt asked
    QStringList promptInitials;       // the text each prompt's field held when it opened
    QStringList fileAnswers;          // chosen files; "" (Cancel) when empty
    QStringList openedFiles;          // files handed to the default program
    QList<bool> confirmAnswers;       // answers to questions, first in first out; "Нет" when empty
    QStringList confirmsSeen;         // "title|text" of every question
    QList<QStringList> startsAnew;    // the arguments of every start anew
    QStringList secretPromptsSeen;    // "title|text" of every hidden-input prompt (answers from `answers`)
    QStringList saveFileAnswers;      // paths chosen to save to; "" (Cancel) when empty
    QStringList saveSuggestions;      // "suggested name|filter" of every save dialog
    QDate date = QDate(2026, 9, 1);
    QList<double> randomValues;       // used first, then a fixed-seed generator
    // Runs at the start of every wait (the loop's own step is on the stack); may click buttons.
    std::function<void(int ms)> onWait;
    // true: a wait only lets pending events run once (fast tests); false: waits for real.
    bool instantWaits = true;
    int waitCount = 0;

private:
    std::mt19937 m_engine{12345};
};

} // namespace lucheved
