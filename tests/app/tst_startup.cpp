#include "app/startup.h"
#include "tests/common/testenvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private:
    static void placeTranslation(const QString &dir, const QString &name)
    {
        QVERIFY(QFile::copy(TestEnvironment::testDataDir() + "/sample.qm", dir + "/" + name + ".qm"));
    }

private slots:
    void translationFallback_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("settingsLanguage");
        QTest::addColumn<QString>("expected");

        QTest::addRow("settings language file present")
            << QStringList{"Language_German"} << "Language_German" << "Language_German";
        QTest::addRow("settings file missing, system locale present")
            << QStringList{"de_DE"} << "Language_German" << "de_DE";
        QTest::addRow("neither present") << QStringList{} << "Language_German" << "";
        QTest::addRow("only the shortened name present")
            << QStringList{"Language"} << "Language_German" << "Language_German";
        QTest::addRow("empty settings language") << QStringList{"de_DE"} << "" << "de_DE";
    }

    void translationFallback()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, settingsLanguage);
        QFETCH(QString, expected);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &name : files)
            placeTranslation(dir.path(), name);

        QTranslator translator;
        const QString loaded = Startup::loadTranslation(&translator, dir.path(), settingsLanguage, "de_DE");
        QCOMPARE(loaded, expected);
        QCOMPARE(translator.isEmpty(), expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(translator.translate("Sample", "Photo"), QString("Foto"));
    }

    void identity_isSetBeforeSettings()
    {
        Startup::setIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QString("Quorvane"));
        QCOMPARE(QCoreApplication::organizationDomain(), QString("Quorvane"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Quorvane"));
    }

    void hold_lastsAtLeastTwoSecondsAndKeepsEventsFlowing()
    {
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(100);
        QElapsedTimer elapsed;
        elapsed.start();
        Startup::hold(2000);
        QVERIFY2(elapsed.elapsed() >= 2000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(ticks >= 5);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
