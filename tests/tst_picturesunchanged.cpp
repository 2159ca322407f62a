// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings of the research and spectra windows, fingerprinted at fixed moments of their
// loops, must stay exactly the same when the code that draws them is reorganised. The expected
// fingerprints were taken from the program before the reorganisation; a changed picture shows here
// as the moment whose fingerprint differs.

#include "testsupport.h"

#include "drawing/drawingsurface.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

using namespace lucheved;
using namespace lucheved::test;

namespace {

QString fingerprint(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 4));
    return QString::fromLatin1(hash.result().toHex().left(12)) + QStringLiteral(" %1x%2").arg(rgb.width()).arg(rgb.height());
}

DrawingSurface *surface(QWidget *w, const char *name)
{
    return w->findChild<DrawingSurface *>(QString::fromLatin1(name));
}

void click(QWidget *w, const char *name)
{
    w->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Runs the actions inside the waits of the given numbers and collects fingerprints of the named
// surface there; a last action clears the picture so every loop ends.
struct Script
{
    QMap<int, std::function<void()>> actions;
    int last = 0;
};

void play(ScriptedPlatform &platform, Script script)
{
    auto actions = std::make_shared<QMap<int, std::function<void()>>>(script.actions);
    platform.onWait = [&platform, actions](int) {
        const int n = platform.waitCount;
        if (actions->contains(n))
            QMetaObject::invokeMethod(qApp, actions->value(n), Qt::QueuedConnection);
    };
}

} // namespace

class TestPicturesUnchanged : public QObject
{
    Q_OBJECT

private slots:
    // The windows of the last case go before the program ends (the leak checker would see them).
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void research()
    {
        auto &platform = freshProgram();
        QWidget *menu = WindowRegistry::get().instance(QStringLiteral("Form3"));
        menu->show();
        QWidget *w = WindowRegistry::get().instance(QStringLiteral("Form1"));
        QStringList seen;
        auto shot = [&] { seen << fingerprint(surface(w, "Picture1")->image()); };
        bool done = false;
        Script s;
        s.actions[3] = [&] { shot(); w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(620); };
        s.actions[5] = [&] { shot(); click(w, "Command2"); };
        s.actions[9] = [&] { shot(); click(w, "Command3"); };
        s.actions[14] = [&] { shot(); click(w, "Command4"); };
        s.actions[18] = [&] { shot(); emit surface(w, "Picture3")->mouseDown(Qt::LeftButton, {}, 510, 600); };
        s.actions[22] = [&] { shot(); emit surface(w, "Picture4")->mouseDown(Qt::LeftButton, {}, 510, 500); };
        s.actions[26] = [&] { shot(); emit surface(w, "Picture1")->mouseDown(Qt::LeftButton, {}, 700, -60); };
        s.actions[30] = [&] { shot(); click(w, "Command6"); shot(); click(w, "Command1"); shot(); done = true; };
        play(platform, s);
        click(menu, "Command2");
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        // The first two: the opening construction, drawn with the period the box shows (0.01 mm).
        // The screen scale's "40" at the top and bottom edges stands whole, just inside the edge:
        // every moment that shows that scale was taken again when it moved there.
        const QStringList expected = {
            QStringLiteral("b0c6eed1ac03 741x453"),
            QStringLiteral("b0c6eed1ac03 741x453"),
            QStringLiteral("fca7605c0e32 741x453"),
            QStringLiteral("4c27cbbc3554 741x453"),
            QStringLiteral("c34138c2eff1 741x453"),
            QStringLiteral("bd1ef1feafd9 741x453"),
            QStringLiteral("402ee45437b3 741x453"),
            QStringLiteral("5b78ee6ad710 741x453"),
            QStringLiteral("fbdee6a1446d 741x453"),
            QStringLiteral("4ab5197db59a 741x453"),
        };
        if (seen != expected)
            qWarning().noquote() << "seen:" << seen.join(QStringLiteral("\", \""));
        QCOMPARE(seen, expected);
    }

    void spectra()
    {
        auto &platform = freshProgram();
        platform.randomValues = {0.45};
        QWidget *menu = WindowRegistry::get().instance(QStringLiteral("Form3"));
        menu->show();
        QStringList seen;
        QWidget *w = nullptr;
        auto shot = [&] { seen << fingerprint(surface(w, "Picture1")->image()); };
        bool done = false;
        Script s;
        s.actions[2] = [&] { shot(); w->findChild<QCheckBox *>(QStringLiteral("Check5"))->setChecked(true); };
        s.actions[4] = [&] { shot(); w->findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(6); };
        s.actions[6] = [&] { shot(); emit surface(w, "Picture1")->mouseDown(Qt::LeftButton, {}, 600, 100); };
        s.actions[8] = [&] { shot(); click(w, "Command1"); };
        s.actions[11] = [&] { shot(); click(w, "Command3"); shot(); click(w, "Command2"); shot(); done = true; };
        play(platform, s);
        click(menu, "Command5");
        w = WindowRegistry::get().instance(QStringLiteral("Form5"));
        w->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        click(w, "Command3");
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        const QStringList expected = {
            QStringLiteral("9fabae961ca6 756x233"),
            QStringLiteral("5fb503cbb81d 756x233"),
            QStringLiteral("7447d16cb2fe 756x233"),
            QStringLiteral("7447d16cb2fe 756x233"),
            QStringLiteral("886581ed135a 756x233"),
            QStringLiteral("886581ed135a 756x233"),
            QStringLiteral("886581ed135a 756x233"),
        };
        if (seen != expected)
            qWarning().noquote() << "seen:" << seen.join(QStringLiteral("\", \""));
        QCOMPARE(seen, expected);
    }
};

QTEST_MAIN(TestPicturesUnchanged)
#include "tst_picturesunchanged.moc"
