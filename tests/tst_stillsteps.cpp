// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A loop whose step has not changed leaves its picture alone instead of erasing and drawing it
// again. That must never show: for every loop, a run that skips unchanged steps ends on exactly
// the picture and texts of a run that draws every step, whatever happens during the waits (the
// wavelength moved, a box ticked, the pause, a pupil's typing, a strip picked, the slit width).

#include "testsupport.h"

#include "services/animationdriver.h"
#include "drawing/drawingsurface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

using Action = std::function<void()>;

QWidget *form(const char *name)
{
    return window(QString::fromLatin1(name));
}

template <class T> T *in(const char *formName, const char *control)
{
    return form(formName)->findChild<T *>(QString::fromLatin1(control));
}

void click(const char *formName, const char *control)
{
    in<QPushButton>(formName, control)->click();
}

struct Outcome
{
    QImage picture;
    QStringList texts;
    qint64 skipped = 0;
};

// Opens the window, starts the loop, runs the action inside the given wait, and takes the picture
// and the texts of the window inside the last wait; then quits, which ends every loop.
Outcome run(bool skip, const char *formName, const Action &start, const Action &begin, int actionAt,
            const Action &action, int lastWait)
{
    auto &platform = freshProgram();
    AnimationDriver::get().setSkipUnchanged(skip);
    AnimationDriver::get().resetStatistics();
    Outcome out;
    bool done = false;
    platform.onWait = [&](int) {
        if (done)
            return;
        const int n = platform.waitCount;
        // The demonstrations start inside the first wait of the construction, as a pupil's press would.
        if (n == 2 && begin)
            begin();
        if (n == actionAt && action)
            action();
        if (n >= lastWait) {
            QWidget *w = form(formName);
            out.picture = w->findChild<DrawingSurface *>(QStringLiteral("Picture1"))->image().copy();
            for (QLabel *l : w->findChildren<QLabel *>())
                out.texts << l->objectName() + QLatin1Char('=') + l->text();
            for (QLineEdit *e : w->findChildren<QLineEdit *>())
                out.texts << e->objectName() + QLatin1Char('=') + e->text();
            out.skipped = AnimationDriver::get().skippedSteps();
            done = true;
            WindowRegistry::get().quit();
        }
    };
    startApplication();
    start();
    if (!QTest::qWaitFor([&] { return done || Platform::quitting(); }, 20000))
        out.picture = QImage();
    AnimationDriver::get().setSkipUnchanged(true);
    return out;
}

void openResearch()
{
    click("Form3", "Command2");   // "Исследование": the construction starts once the window is up
}

void openSpectraWithAllGases()
{
    click("Form3", "Command5");
    for (int k = 1; k <= 11; ++k) {
        if (k != 4)
            in<QCheckBox>("Form5", qPrintable(QStringLiteral("Check%1").arg(k)))->setChecked(true);
    }
    click("Form5", "Command3");
}

} // namespace

class TstStillSteps : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void skippingNeverShows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Action>("start");
        QTest::addColumn<Action>("begin");
        QTest::addColumn<int>("actionAt");
        QTest::addColumn<Action>("action");

        const Action nothing;
        const Action diffraction = [] { click("Form1", "Command2"); };
        const Action interference = [] { click("Form1", "Command3"); };
        const Action wavelength = [] { in<QScrollBar>("Form1", "HScroll1")->setValue(650); };
        const Action spectrumBox = [] { in<QCheckBox>("Form1", "Check1")->toggle(); };
        const Action pause = [] {
            click("Form1", "Command5");
            in<QScrollBar>("Form1", "HScroll1")->setValue(430);
        };
        const QString research = QStringLiteral("Form1");
        QTest::newRow("construction, still") << research << Action(openResearch) << nothing << 0 << nothing;
        QTest::newRow("construction, Y typed") << research << Action(openResearch) << nothing << 12
                                               << Action([] { in<QLineEdit>("Form1", "Text2")->setText(QStringLiteral("123")); });
        QTest::newRow("construction, upper strip picked")
            << research << Action(openResearch) << nothing << 12
            << Action([] { emit in<DrawingSurface>("Form1", "Picture3")->mouseDown(Qt::LeftButton, {}, 510, 600); });
        QTest::newRow("construction, pattern picked")
            << research << Action(openResearch) << nothing << 12
            << Action([] { emit in<DrawingSurface>("Form1", "Picture1")->mouseDown(Qt::LeftButton, {}, 700, -60); });
        QTest::newRow("construction, k = 2") << research << Action(openResearch) << nothing << 12
                                             << Action([] { in<QLineEdit>("Form1", "Text4")->setText(QStringLiteral("2")); });
        QTest::newRow("diffraction, still") << research << Action(openResearch) << diffraction << 0 << nothing;
        QTest::newRow("diffraction, wavelength moved") << research << Action(openResearch) << diffraction << 20 << wavelength;
        QTest::newRow("diffraction, spectrum box") << research << Action(openResearch) << diffraction << 20 << spectrumBox;
        QTest::newRow("diffraction, paused and moved") << research << Action(openResearch) << diffraction << 20 << pause;
        QTest::newRow("interference, still") << research << Action(openResearch) << interference << 0 << nothing;
        QTest::newRow("interference, wavelength moved") << research << Action(openResearch) << interference << 20 << wavelength;
        QTest::newRow("interference, paused and moved") << research << Action(openResearch) << interference << 20 << pause;
        const QString spectra = QStringLiteral("Form5");
        QTest::newRow("spectra, still") << spectra << Action(openSpectraWithAllGases) << nothing << 0 << nothing;
        QTest::newRow("spectra, slit width") << spectra << Action(openSpectraWithAllGases) << nothing << 12
                                             << Action([] { in<QScrollBar>("Form5", "HScroll1")->setValue(3); });
        QTest::newRow("spectra, a gas unticked") << spectra << Action(openSpectraWithAllGases) << nothing << 12
                                                 << Action([] { in<QCheckBox>("Form5", "Check6")->setChecked(false); });
        QTest::newRow("spectra, mixture") << spectra << Action(openSpectraWithAllGases) << nothing << 12
                                          << Action([] { click("Form5", "Command1"); });
    }
    void skippingNeverShows()
    {
        QFETCH(QString, form);
        QFETCH(Action, start);
        QFETCH(Action, begin);
        QFETCH(int, actionAt);
        QFETCH(Action, action);
        const QByteArray name = form.toLatin1();
        const Outcome every = run(false, name.constData(), start, begin, actionAt, action, 45);
        const Outcome still = run(true, name.constData(), start, begin, actionAt, action, 45);
        QVERIFY(!every.picture.isNull());
        QCOMPARE(every.skipped, 0);
        QVERIFY2(still.skipped > 10, qPrintable(QStringLiteral("only %1 steps skipped").arg(still.skipped)));
        QCOMPARE(still.texts, every.texts);
        QVERIFY2(still.picture == every.picture, "the picture differs from the one drawn step by step");
    }
};

QTEST_MAIN(TstStillSteps)
#include "tst_stillsteps.moc"
