/*
 * Feeds the settings filter small INI texts and checks the text it gives back and the count of
 * lines it reports dropped. Each row pairs an input with the exact bytes expected afterwards, so
 * kept lines must come through unchanged and in order, section headers included.
 */
#include "common/settingsfilefilter.h"

#include <QtTest>

// The filter that stores and branding files pass before QSettings reads them: only
// the lines whose "@Variant" would make QSettings reserve what the file claims go.
class TestSettingsFileFilter : public QObject
{
    Q_OBJECT
private slots:
    void withoutUnsafeValues_dropsOnlyTheUnsafeLines_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("removed");

        // One text serves as both input and expected output: every line must survive, and none is
        // counted as dropped.
        const QByteArray sound = "[General]\nLanguage=en_US\nVideoSize=@Size(1280 1024)\n"
                                 "SystemMagnification=\"@Variant(\\0\\0\\0\\x87@\\0\\0\\0)\"\n"
                                 "StillSize=\"@Variant(\\0\\0\\0\\x15\\0\\0\\0\\x2\\0\\0\\0\\x3)\"\n"
                                 "[Directorys]\nPhoto=/home/a/Quorvex_Photo\n";
        QTest::addRow("plain values and sound variants") << sound << sound << 0;
        QTest::addRow("a list among sound lines")
            << QByteArray("[General]\nLanguage=en_US\nStillSize=\"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\"\n"
                          "ShowCrossing=false\n[Directorys]\nPhoto=/p\n")
            << QByteArray("[General]\nLanguage=en_US\nShowCrossing=false\n[Directorys]\nPhoto=/p\n") << 1;
        QTest::addRow("damaged lines apart, each dropped")
            << QByteArray("A=\"@Variant(\\0\\0\\0\\b\\xff\\xff\\xff\\xff)\"\nB=1\nC=\"@Variant(\\0\\0\\0\\v\\0\\0\\0\\x2)\"\nD=2\n")
            << QByteArray("B=1\nD=2\n") << 2;
        QTest::addRow("a type cut short") << QByteArray("A=1\nB=\"@Variant(\\0\\0)\"\nC=3\n")
                                          << QByteArray("A=1\nC=3\n") << 1;
        // The last line has neither a newline nor a closing parenthesis and is still dropped as
        // one line.
        QTest::addRow("last line without its end") << QByteArray("A=1\nB=@Variant(\\0\\0\\0\\x7f")
                                                   << QByteArray("A=1\n") << 1;
        // \x45 and \105 are the same byte, so both lines must be treated alike and both go.
        QTest::addRow("octal and hex spellings of an icon")
            << QByteArray("A=\"@Variant(\\0\\0\\0\\x45\\0)\"\nB=\"@Variant(\\0\\0\\0\\105\\0)\"\nC=x\n")
            << QByteArray("C=x\n") << 2;
        // The marker stands only in the key, before the equals sign, and the line is kept.
        QTest::addRow("the marker in a key only") << QByteArray("@Variant(x=1\n") << QByteArray("@Variant(x=1\n")
                                                  << 0;
    }

    void withoutUnsafeValues_dropsOnlyTheUnsafeLines()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, kept);
        QFETCH(int, removed);
        // Starts at -1, so the check proves the filter wrote the count, also when that count is
        // zero.
        int dropped = -1;
        QCOMPARE(SettingsFileFilter::withoutUnsafeValues(ini, &dropped), kept);
        QCOMPARE(dropped, removed);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFileFilter)
#include "tst_settingsfilefilter.moc"
