// The class journal as the pupil meets it: a record of each of the four kinds of work written by
// the windows' own buttons and read back; the extra problem rewriting its attempt's record; a lab
// sitting kept in one record; a folder that cannot be written keeping the record on this computer,
// saying so in one line, and the next start moving it; the name asked once per run; and the
// snapshot key with its picture, its strip, its "-2" and a pupil's name that cannot climb out.

#include "testsupport.h"

#include "shell/formwindow.h"
#include "journal/journal.h"
#include "journal/snapshot.h"
#include "model/journalfolder.h"
#include "model/journalrecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

#include <memory>

using namespace lucheved;
using namespace lucheved::test;

namespace {

const QString kNamePrompt = QStringLiteral("|Ваше имя и класс");
// The right ticks of the picture test's five tests, and a wrong one for each.
const QString kRightTicks[6] = {{}, QStringLiteral("2"), QStringLiteral("23"), QStringLiteral("123"),
                                QStringLiteral("4"), QStringLiteral("4")};

struct Found {
    QString path;
    JournalRecord record;
};

QList<Found> recordsIn(const QString &folder)
{
    QList<Found> found;
    for (const QString &name : journal::recordFiles(folder)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const auto record = recordFromJson(file.readAll()))
            found.append({file.fileName(), *record});
    }
    return found;
}

void setJournalFolder(const QString &folder)
{
    QSettings settings;
    settings.setValue(QLatin1String(kJournalFolderKey), folder);
    settings.sync();
}

// A real click on a button's face, as the pupil's mouse does it.
void press(QWidget *w, const QString &name)
{
    QAbstractButton *b = w->findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
    // An option button takes a click on its circle and caption only.
    QPoint at = b->rect().center();
    if (auto *option = qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        at = option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option).center();
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

} // namespace

class TstJournal : public QObject
{
    Q_OBJECT

    ScriptedPlatform *platform = nullptr;
    std::unique_ptr<QTemporaryDir> shared;

    QWidget *open(const QString &form)
    {
        if (form == QLatin1String("Form8")) {
            // The menu's "Тесты - спектры" shows the first picture.
            window(QStringLiteral("Form3"))->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
        } else {
            WindowRegistry::get().show(form);
        }
        return window(form);
    }

    // Five answers of a problem set attempt, the first `right` of them right, then "Проверить".
    void problemSetAttempt(QWidget *w, const QString &name, int variant, int right)
    {
        platform->answers = {name, QString::number(variant)};
        press(w, QStringLiteral("Command1"));
        for (int k = 1; k <= 5; ++k) {
            platform->answers = {k <= right ? answerOf(w, variant, k) : QStringLiteral("не знаю")};
            press(w, QStringLiteral("Option%1").arg(k));
        }
        press(w, QStringLiteral("Command2"));
    }
    static QString answerOf(QWidget *w, int variant, int k);

    void pictureTestRound(QWidget *w, int right)
    {
        auto *scroll = w->findChild<QScrollBar *>(QStringLiteral("HScroll1"));
        for (int t = 1; t <= 5; ++t) {
            scroll->setValue(t);
            const QString ticks = t <= right ? kRightTicks[t] : (t == 1 ? QStringLiteral("1") : QStringLiteral("2"));
            for (QChar c : ticks)
                w->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(c))->setChecked(true);
            press(w, QStringLiteral("Command1"));
        }
        press(w, QStringLiteral("Command2"));
    }

    void lab6Check(QWidget *w, const QString &typed)
    {
        const auto set = [w](const char *name, const QString &text) {
            w->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
        };
        // d = 0.01 mm, b = 27.5 mm, k = 1, a = 500 mm: 550 nm.
        set("Text3", QStringLiteral("0.01"));
        set("Text1", QStringLiteral("27.5"));
        set("Text6", QStringLiteral("1"));
        set("Text2", QStringLiteral("500"));
        // A check needs an empty result box: a press after a check empties the boxes first.
        if (!w->findChild<QPlainTextEdit *>(QStringLiteral("Text5"))->toPlainText().isEmpty())
            press(w, QStringLiteral("Command3"));
        set("Text4", typed);
        press(w, QStringLiteral("Command3"));
    }

    void lab4Trial(QWidget *w, const QString &r, const QString &a, const QString &b)
    {
        w->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(r);
        w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(a);
        w->findChild<QLineEdit *>(QStringLiteral("Text3"))->setText(b);
        press(w, QStringLiteral("Command1"));
    }

    // Does the work of one kind once, the way the pupil does.
    void doWork(const QString &form)
    {
        QWidget *w = open(form);
        QVERIFY(w);
        if (form == QLatin1String("Form4"))
            problemSetAttempt(w, QStringLiteral("Петров Вася, 9А"), 1, 4);
        else if (form == QLatin1String("Form8"))
            pictureTestRound(w, 3);
        else if (form == QLatin1String("Form9"))
            lab6Check(w, QStringLiteral("0.55"));
        else
            lab4Trial(w, QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
    }

private slots:
    void initTestCase()
    {
        describeProgram();
        // The test runs in a home of its own (see main), so its journal is nobody else's.
        QVERIFY(defaultJournalFolder().startsWith(QDir::homePath()));
    }
    void init()
    {
        platform = &freshProgram();
        shared = std::make_unique<QTemporaryDir>();
        QVERIFY(shared->isValid());
        setJournalFolder(shared->path());
        QDir(defaultJournalFolder()).removeRecursively();
    }
    void cleanup() { WindowRegistry::get().reset(); }

    void recordOfEachWork_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<int>("variant");   // 0: none
        QTest::addColumn<int>("mark");      // -1: none
        QTest::addColumn<int>("errors");    // -1: none
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("firstAnswer");
        QTest::newRow("problem set") << "Form4" << "Задачи: волновая оптика" << "Петров Вася, 9А" << 1 << 4 << 1 << 5
                                     << "";
        QTest::newRow("picture test") << "Form8" << "Тест: спектры" << "Сидорова Аня, 9В" << 0 << 3 << 2 << 5 << "2";
        QTest::newRow("lab work 6") << "Form9" << "Лабораторная работа №6" << "Сидорова Аня, 9В" << 0 << -1 << 0 << 1
                                    << "0.55";
        QTest::newRow("lab work 4") << "Form10" << "Лабораторная работа №4" << "Сидорова Аня, 9В" << 0 << -1 << -1 << 1
                                    << "R = 60; a = 50; b = 34";
    }
    void recordOfEachWork()
    {
        QFETCH(QString, form);
        QFETCH(QString, work);
        QFETCH(QString, pupil);
        QFETCH(int, variant);
        QFETCH(int, mark);
        QFETCH(int, errors);
        QFETCH(int, items);
        QFETCH(QString, firstAnswer);

        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        platform->answers = {QStringLiteral("Сидорова Аня, 9В")};   // for the windows that ask
        doWork(form);
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const JournalRecord &r = records.first().record;
        QCOMPARE(r.program, QStringLiteral("Лучевед"));
        QCOMPARE(r.version, programVersion());
        QCOMPARE(r.work, work);
        QCOMPARE(r.pupil, pupil);
        QCOMPARE(r.variant, variant ? std::optional<int>(variant) : std::nullopt);
        QCOMPARE(r.mark, mark >= 0 ? std::optional<int>(mark) : std::nullopt);
        QCOMPARE(r.errors, errors >= 0 ? std::optional<int>(errors) : std::nullopt);
        QCOMPARE(r.computer, QSysInfo::machineHostName());
        QCOMPARE(r.account, accountName());
        QVERIFY(r.started.isValid() && r.started >= before);
        QVERIFY(r.finished >= r.started && r.finished <= QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(r.items.size(), items);
        QCOMPARE(r.items.first().number, 1);
        if (!firstAnswer.isEmpty())
            QCOMPARE(r.items.first().answer, firstAnswer);
        if (form == QLatin1String("Form10")) {
            QVERIFY(!r.items.first().right);
            QCOMPARE(r.items.first().n, std::optional<double>(1.48));
            QVERIFY(r.items.first().deltaN && *r.items.first().deltaN > 0 && *r.items.first().deltaN < 0.5);
        } else {
            QCOMPARE(r.items.first().right, std::optional<bool>(true));
            if (form != QLatin1String("Form9"))
                QCOMPARE(r.items.last().right, std::optional<bool>(false));
        }
        // The mark or result the window shows is the one the snapshot's strip will carry.
        auto *shown = qobject_cast<FormWindow *>(window(form));
        QVERIFY(!shown->lastResult().isEmpty());
        if (form == QLatin1String("Form4"))
            QCOMPARE(shown->lastResult(), shown->findChild<QLabel *>(QStringLiteral("Label2"))->text());
        if (form == QLatin1String("Form8"))
            QCOMPARE(shown->lastResult(), shown->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText());
        // All went well: no line about a kept record.
        auto *notice = window(form)->findChild<QLabel *>(QStringLiteral("journalNotice"));
        QVERIFY(!notice || !notice->isVisible());
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    void extraProblemRewritesItsAttempt()
    {
        QWidget *w = open(QStringLiteral("Form4"));
        problemSetAttempt(w, QStringLiteral("Вася"), 2, 3);
        QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const QString file = records.first().path;
        QCOMPARE(records.first().record.mark, std::optional<int>(3));
        QCOMPARE(records.first().record.items.size(), 5);

        // The extra problem, answered rightly, and the check again: the same file, the new mark.
        platform->answers = {answerOf(w, 2, 6)};
        press(w, QStringLiteral("Command4"));
        press(w, QStringLiteral("Command2"));
        records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().path, file);
        QCOMPARE(records.first().record.mark, std::optional<int>(4));
        QCOMPARE(records.first().record.errors, std::optional<int>(2));
        QCOMPARE(records.first().record.items.size(), 6);
        QCOMPARE(records.first().record.items.last().number, 6);
        QCOMPARE(records.first().record.items.last().right, std::optional<bool>(true));

        // A new attempt is a new record.
        problemSetAttempt(w, QStringLiteral("Вася"), 1, 5);
        records = recordsIn(shared->path());
        QCOMPARE(records.size(), 2);
    }

    void labSittingIsOneRecord()
    {
        QWidget *w = open(QStringLiteral("Form9"));
        platform->answers = {QStringLiteral("Аня")};
        lab6Check(w, QStringLiteral("0.55"));
        lab6Check(w, QStringLiteral("0.7"));
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 1);
        const JournalRecord &r = records.first().record;
        QCOMPARE(r.items.size(), 2);
        QCOMPARE(r.items[1].number, 2);
        QCOMPARE(r.items[1].answer, QStringLiteral("0.7"));
        QCOMPARE(r.items[1].right, std::optional<bool>(false));
        QCOMPARE(r.errors, std::optional<int>(1));
    }

    void unwritableFolderKeepsTheRecord_data()
    {
        QTest::addColumn<QString>("under");   // what stands in the folder's way
        QTest::newRow("a file where a parent folder should be") << "file/journal";
        QTest::newRow("the folder itself a file") << "file";
    }
    void unwritableFolderKeepsTheRecord()
    {
        QFETCH(QString, under);
        // A regular file in the way: no account, not even the superuser, makes a folder inside it.
        QFile blocker(QDir(shared->path()).filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setJournalFolder(QDir(shared->path()).filePath(under));

        QWidget *w = open(QStringLiteral("Form9"));
        platform->answers = {QStringLiteral("Аня")};
        lab6Check(w, QStringLiteral("0.55"));
        // The lesson goes on: the check shows its result.
        QCOMPARE(w->findChild<QPlainTextEdit *>(QStringLiteral("Text5"))->toPlainText(), QStringLiteral(" .55 мкм"));
        // Kept here, and the window says so in one line.
        const QList<Found> kept = recordsIn(defaultJournalFolder());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().record.work, QStringLiteral("Лабораторная работа №6"));
        FIND_CONTROL(notice, QLabel, w, "journalNotice");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->toolTip(), journal::keptLocallyText());
        QVERIFY(!notice->text().contains(QLatin1Char('\n')));
        QVERIFY(notice->geometry().bottom() < w->height());

        // The next check of the sitting goes the same way (the same record, two items, still here).
        lab6Check(w, QStringLiteral("0.7"));
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        const QByteArray keptBytes = [&] {
            QFile f(recordsIn(defaultJournalFolder()).first().path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // The share is back; the next start moves the record there and keeps no copy here.
        QVERIFY(blocker.remove());
        const QString back = QDir(shared->path()).filePath(QStringLiteral("back"));
        setJournalFolder(back);
        WindowRegistry::get().reset();
        startApplication();
        QTRY_COMPARE(recordsIn(back).size(), 1);
        QFile moved(recordsIn(back).first().path);
        QVERIFY(moved.open(QIODevice::ReadOnly));
        QCOMPARE(moved.readAll(), keptBytes);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
        QCOMPARE(journal::moveKeptFiles(), 0);   // nothing left to move
    }

    void rewriteAfterTheShareCameBackLeavesNoCopy()
    {
        QFile blocker(QDir(shared->path()).filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setJournalFolder(blocker.fileName());
        QWidget *w = open(QStringLiteral("Form4"));
        problemSetAttempt(w, QStringLiteral("Вася"), 1, 3);
        QCOMPARE(recordsIn(defaultJournalFolder()).size(), 1);
        // The share comes back during the lesson; the extra problem rewrites the record there.
        setJournalFolder(shared->path());
        platform->answers = {QStringLiteral("не знаю")};
        press(w, QStringLiteral("Command4"));
        press(w, QStringLiteral("Command2"));
        QCOMPARE(recordsIn(shared->path()).size(), 1);
        QCOMPARE(recordsIn(shared->path()).first().record.items.size(), 6);
        QVERIFY(journal::recordFiles(defaultJournalFolder()).isEmpty());
    }

    void nameAskedOncePerRun_data()
    {
        QTest::addColumn<QString>("answer");        // to "Ваше имя и класс"
        QTest::addColumn<QString>("startedWith");   // a name typed at "Начать" before, or none
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<int>("prompts");
        QTest::newRow("typed") << "Иванов Петя, 7А" << "" << "Иванов Петя, 7А" << 1;
        QTest::newRow("cancelled: records without a name") << "" << "" << "" << 1;
        QTest::newRow("known from a problem set") << "" << "Вася, 9А" << "Вася, 9А" << 0;
    }
    void nameAskedOncePerRun()
    {
        QFETCH(QString, answer);
        QFETCH(QString, startedWith);
        QFETCH(QString, pupil);
        QFETCH(int, prompts);
        if (!startedWith.isEmpty()) {
            problemSetAttempt(open(QStringLiteral("Form13")), startedWith, 1, 2);
            QCOMPARE(recordsIn(shared->path()).size(), 1);
            QDir(shared->path()).removeRecursively();
            QDir().mkpath(shared->path());
        }
        platform->promptsSeen.clear();
        platform->answers = {answer, QStringLiteral("not a name")};
        pictureTestRound(open(QStringLiteral("Form8")), 5);
        lab6Check(open(QStringLiteral("Form9")), QStringLiteral("0.55"));
        lab4Trial(open(QStringLiteral("Form10")), QStringLiteral("60"), QStringLiteral("50"), QStringLiteral("34"));
        pictureTestRound(open(QStringLiteral("Form8")), 2);
        QCOMPARE(platform->promptsSeen.count(kNamePrompt), prompts);
        QCOMPARE(platform->promptsSeen.size(), prompts);
        const QList<Found> records = recordsIn(shared->path());
        QCOMPARE(records.size(), 4);
        for (const Found &f : records)
            QCOMPARE(f.record.pupil, pupil);
    }

    void snapshotKey_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("focus");   // the control that has the keyboard, or none
        QTest::newRow("lab 6, typing the wavelength") << "Form9" << "Text4";
        QTest::newRow("problem set") << "Form14" << "";
        QTest::newRow("menu") << "Form3" << "";
    }
    void snapshotKey()
    {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        platform->answers = {QStringLiteral("Петя 7А")};
        auto *w = qobject_cast<FormWindow *>(open(form));
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget *target = w;
        if (!focus.isEmpty()) {
            target = w->findChild<QWidget *>(focus);
            target->setFocus();
            QTRY_VERIFY(target->hasFocus());
        }
        const QImage seen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        const QDir folder(QDir(shared->path()).filePath(QStringLiteral("снимки/Петя 7А")));
        QStringList pictures = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(pictures.size(), 1);
        const QImage picture(folder.filePath(pictures.first()));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(w->width(), w->height() + kSnapshotStripHeight));
        // The window as the pupil saw it, pixel for pixel, above the strip.
        QCOMPARE(picture.copy(0, 0, w->width(), w->height()).convertToFormat(QImage::Format_RGB32), seen);
        // The strip holds text: dark pixels on white.
        int dark = 0;
        for (int y = w->height() + 2; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        QVERIFY(dark > 50);
        // The window says where, in one line.
        FIND_CONTROL(notice, QLabel, w, "journalNotice");
        QVERIFY(notice->isVisible());
        QVERIFY(notice->toolTip().contains(QDir::toNativeSeparators(folder.filePath(pictures.first()))));

        // F12 a moment later never writes over the first picture.
        QTest::keyClick(target, Qt::Key_F12);
        QTest::keyClick(target, Qt::Key_F12);
        pictures = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(pictures.size(), 3);
        // Nothing half-written beside them.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
        QCOMPARE(platform->promptsSeen, QStringList{kNamePrompt});
    }

    void snapshotsInOneSecondAreNumbered()
    {
        auto *w = qobject_cast<FormWindow *>(open(QStringLiteral("Form12")));
        const QByteArray bytes("not really a picture");
        const journal::Saved first = journal::saveNewFile(QStringLiteral("x"), QStringLiteral("Радуга_2026"), QStringLiteral("png"), bytes);
        const journal::Saved second = journal::saveNewFile(QStringLiteral("x"), QStringLiteral("Радуга_2026"), QStringLiteral("png"), bytes);
        const journal::Saved third = journal::saveNewFile(QStringLiteral("x"), QStringLiteral("Радуга_2026"), QStringLiteral("png"), bytes);
        QVERIFY(w);
        QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("Радуга_2026.png"));
        QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("Радуга_2026-2.png"));
        QCOMPARE(QFileInfo(third.path).fileName(), QStringLiteral("Радуга_2026-3.png"));
    }

    void pupilNameStaysInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("../../x") << "../../x";
        QTest::newRow("..") << "..";
        QTest::newRow("an absolute path") << "/tmp/x";
        QTest::newRow("backslashes") << "..\\..\\x";
        QTest::newRow("a hidden folder") << ".ssh";
    }
    void pupilNameStaysInside()
    {
        QFETCH(QString, name);
        platform->answers = {name};
        auto *w = qobject_cast<FormWindow *>(open(QStringLiteral("Form8")));
        w->takeSnapshot();
        const QString pictures = QDir(shared->path()).filePath(QStringLiteral("снимки"));
        QStringList found;
        QDirIterator it(shared->path(), {QStringLiteral("*.png")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        QCOMPARE(found.size(), 1);
        const QFileInfo info(found.first());
        // One folder below "снимки", and that folder no hidden one.
        QCOMPARE(QFileInfo(info.canonicalPath()).canonicalPath(), QFileInfo(pictures).canonicalFilePath());
        QVERIFY(!info.dir().dirName().startsWith(QLatin1Char('.')));
        // Nothing was written outside the journal folder's pictures.
        QVERIFY(!QFileInfo::exists(QDir(shared->path()).filePath(QStringLiteral("x"))));
    }
};

// The answer key is the window's bank; the three windows share one engine.
#include "model/problembanks.h"
QString TstJournal::answerOf(QWidget *w, int variant, int k)
{
    const QString form = w->objectName();
    const ProblemBank &bank = form == QLatin1String("Form13") ? quantumPhysicsBank()
                              : form == QLatin1String("Form14") ? refractionBank()
                                                                : waveOpticsBank();
    return bank.answerOf(variant, k);
}

// The test lives in a home folder of its own, set before anything reads the settings' or the data
// folder's place, so that runs side by side (both locales at once) never share a journal.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TstJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
