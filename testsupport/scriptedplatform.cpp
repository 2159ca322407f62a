// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scriptedplatform.h"

#include <QCoreApplication>

namespace lucheved {

ScriptedPlatform::ScriptedPlatform() = default;

QString ScriptedPlatform::prompt(QWidget *, const QString &title, const QString &text, const QString &initial)
{
    // The title and text are joined with "|" so a test can match a whole prompt against one
    // string. This queue is shared with promptSecret, so plain and hidden prompts take their
    // answers in the order they are asked.
    promptsSeen.append(title + QLatin1Char('|') + text);
    promptInitials.append(initial);
    // When the queue is empty, the prompt returns an empty QString, just as a cancelled dialog
    // would.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString ScriptedPlatform::chooseFile(QWidget *)
{
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

bool ScriptedPlatform::confirm(QWidget *, const QString &title, const QString &text)
{
    confirmsSeen.append(title + QLatin1Char('|') + text);
    // When the queue is empty, the question is answered false.
    return confirmAnswers.isEmpty() ? false : confirmAnswers.takeFirst();
}

void ScriptedPlatform::startAnew(const QStringList &arguments)
{
    startsAnew.append(arguments);
}

QString ScriptedPlatform::promptSecret(QWidget *, const QString &title, const QString &text)
{
    secretPromptsSeen.append(title + QLatin1Char('|') + text);
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString ScriptedPlatform::chooseSaveFile(QWidget *, const QString &suggestedName, const QString &filter)
{
    saveSuggestions.append(suggestedName + QLatin1Char('|') + filter);
    return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.takeFirst();
}

void ScriptedPlatform::openWithDefaultApplication(const QString &path)
{
    openedFiles.append(path);
}

QDate ScriptedPlatform::today()
{
    return date;
}

double ScriptedPlatform::random()
{
    if (!randomValues.isEmpty())
        return randomValues.takeFirst();
    // Once the queued values run out, a generator seeded with 12345 takes over, so the same
    // sequence of calls gives the same numbers on every run.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

bool ScriptedPlatform::wait(int ms)
{
    if (Platform::quitting())
        return false;
    ++waitCount;
    if (onWait)
        onWait(ms);
    // onWait may click a button that starts quitting, so quitting is checked again after it,
    // before any events run.
    if (Platform::quitting())
        return false;
    if (!instantWaits)
        return waitWithEventLoop(ms);
    // An instant wait runs the pending events once and then returns, whatever ms was asked for.
    QCoreApplication::processEvents();
    return !Platform::quitting();
}

} // namespace lucheved
