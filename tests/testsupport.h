#pragma once
// Helpers shared by the test programs.

#include "shell/application.h"
#include "journal/journalsheet.h"
#include "services/mastercodecommand.h"
#include "services/platform.h"
#include "scriptedplatform.h"
#include "shell/windowregistry.h"

#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace lucheved::test {

// The control of the given name in a window, failing the test with the control's name if missing.
#define FIND_CONTROL(var, Type, window, name)                                                          \
    Type *var = (window) ? (window)->findChild<Type *>(QStringLiteral(name)) : nullptr;               \
    QVERIFY2(var, qPrintable(QStringLiteral("control %1 not found").arg(QStringLiteral(name))))

// Starts every test case afresh: no windows, no quitting, a scripted platform, no real exit.
inline ScriptedPlatform &freshProgram()
{
    QStandardPaths::setTestModeEnabled(true);
    WindowRegistry::get().reset();
    WindowRegistry::get().setExitHandler([] {});
    journalrun::reset();
    auto &platform = static_cast<ScriptedPlatform &>(Platform::install(std::make_unique<ScriptedPlatform>()));
    applyLookAndFeel();
    return platform;
}

// A relative-tolerance compare for physics numbers.
inline bool near(double actual, double expected, double relative = 1e-9)
{
    return std::abs(actual - expected) <= relative * std::max(1.0, std::abs(expected));
}

// Sets the teacher's code as the teacher does — `lucheved --set-master-code`, the code typed twice
// (from a file instead of a terminal) — into the account's own settings file. True when stored.
inline bool setMasterCodeByCommand(const QString &code)
{
    QTemporaryFile input;
    QTemporaryFile output;
    if (!input.open() || !output.open())
        return false;
    const QByteArray typed = (code + QLatin1Char('\n') + code + QLatin1Char('\n')).toUtf8();
    if (input.write(typed) != typed.size() || !input.flush() || !input.seek(0))
        return false;
    return setMasterCodeCommand(QString(), input.handle(), output.handle()) == 0;
}

} // namespace lucheved::test
