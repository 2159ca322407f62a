// Every text of every window fits its control in the states a lesson reaches: read with each
// control's own font metrics against its rectangle (textfit.h).

#include "testsupport.h"
#include "textfit.h"

#include "app/windowregistry.h"

using namespace lucheved;
using namespace lucheved::test;

class TstTextFit : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshProgram(); }
    void cleanupTestCase() { WindowRegistry::get().reset(); }

    void everyWindowAsItOpens_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : WindowRegistry::windowNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowAsItOpens()
    {
        QFETCH(QString, name);
        QWidget *w = window(name);
        w->ensurePolished();
        const QStringList wrong = misfits(w);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TstTextFit)
#include "tst_textfit.moc"
