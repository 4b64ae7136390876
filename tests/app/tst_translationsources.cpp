/*
 * Checks the .ts sources in translations/ against the code and against per-entry rules.
 * initTestCase copies every source into a temporary folder held for the whole run and runs
 * scripts/update-translations.sh once on the copies. sourceMatchesCode then requires each
 * committed file to equal its refreshed copy byte for byte, naming the entries that differ when it
 * does not. everyEntryIsFinishedAndSound applies TranslationFile::problems to every entry,
 * entryRules pins those rules down on made-up entries, and the last test runs the script twice on
 * a new file to show a second run changes nothing.
 */
#include "tests/common/testenvironment.h"
#include "tests/common/translationfile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The translation sources in translations/ must match the code (lupdate would change
// nothing) and be complete, so that every shipped language shows every text.
class TestTranslationSources : public QObject
{
    Q_OBJECT
private:
    // Holds the refreshed copies. It is filled in initTestCase and lives as long as the test
    // object, so later test functions read what it holds.
    QTemporaryDir refreshed;

    static QString translationsDir() { return TestEnvironment::sourceDir() + "/translations"; }

    static QStringList sourceNames()
    {
        // Returns file names only, sorted, such as Language_German.ts; callers join them with
        // translationsDir or with the temporary folder.
        return QDir(translationsDir()).entryList({"*.ts"}, QDir::Files, QDir::Name);
    }

    static void addSourceRows()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : sourceNames())
            QTest::newRow(qPrintable(name)) << name;
        // QtTest refuses an empty table; this row skips instead.
        if (sourceNames().isEmpty())
            QTest::newRow("no translation sources") << QString();
    }


    // Runs the refresh script on the given .ts files; an empty string when it succeeded.
    static QString runRefresh(const QStringList &files)
    {
        QProcess process;
        // Merged channels let readAll return the script's error output together with its normal
        // output.
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Runs under bash, with the script path first and the files after it; if bash cannot
        // start, waitForFinished returns false and the error text is returned.
        process.start("bash", QStringList{TestEnvironment::sourceDir() + "/scripts/update-translations.sh"} + files);
        if (!process.waitForFinished(180000))
            return "update-translations.sh did not finish: " + process.errorString();
        // A crash and a nonzero exit code both count as failure, and the captured output is
        // returned with the message.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return "update-translations.sh failed:\n" + QString::fromLocal8Bit(process.readAll());
        return QString();
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Names the entries in which the refreshed file differs from the committed one.
    static QString describeDifferences(const QString &committedPath, const QString &refreshedPath)
    {
        QList<TranslationFile::Message> before;
        QList<TranslationFile::Message> after;
        QString error;
        // If either file fails to parse, only that read's error is returned.
        if (!TranslationFile::read(committedPath, &before, &error) || !TranslationFile::read(refreshedPath, &after, &error))
            return "  " + error;

        // Entries are matched by key, so a reordering alone produces no line.
        QHash<QString, TranslationFile::Message> beforeByKey;
        for (const TranslationFile::Message &message : before)
            beforeByKey.insert(message.key(), message);
        QStringList lines;
        QSet<QString> seen;
        for (const TranslationFile::Message &message : after) {
            seen.insert(message.key());
            const auto old = beforeByKey.constFind(message.key());
            // A key found only in the refreshed copy is new in the code. A key in both files with
            // different translations or type is changed. A key found only in the committed file is
            // reported by the loop below.
            if (old == beforeByKey.constEnd())
                lines << "  " + message.label() + ": in the code but missing here";
            else if (old->translations != message.translations || old->type != message.type)
                lines << "  " + message.label() + ": lupdate changes its translation or state";
        }
        for (const TranslationFile::Message &message : before) {
            if (!seen.contains(message.key()))
                lines << "  " + message.label() + ": not in the code";
        }
        // No entry differs, yet the bytes did, so only the file's layout changed.
        if (lines.isEmpty())
            lines << "  (the entries agree; only the layout of the file differs)";
        return lines.join('\n');
    }

private slots:
    void initTestCase()
    {
        // A failure here fails initTestCase, and QtTest then runs none of the test functions.
        QVERIFY(refreshed.isValid());
        QStringList copies;
        for (const QString &name : sourceNames()) {
            QVERIFY(QFile::copy(translationsDir() + "/" + name, refreshed.filePath(name)));
            copies << refreshed.filePath(name);
        }
        // The script runs once on all copies rather than once per row, and not at all when there
        // are none.
        if (!copies.isEmpty()) {
            const QString error = runRefresh(copies);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    void sourceMatchesCode_data() { addSourceRows(); }

    void sourceMatchesCode()
    {
        QFETCH(QString, name);
        if (name.isEmpty())
            QSKIP("translations/ holds no translation sources");
        const QString committed = translationsDir() + "/" + name;
        const QString refreshedCopy = refreshed.filePath(name);
        // Byte equality is the actual check; describeDifferences only explains a failure.
        if (contents(committed) == contents(refreshedCopy))
            return;
        QFAIL(qPrintable("translations/" + name
                         + " is out of date with the code; run scripts/update-translations.sh and translate"
                           " what it marks unfinished:\n"
                         + describeDifferences(committed, refreshedCopy)));
    }

    void everyEntryIsFinishedAndSound_data() { addSourceRows(); }

    void everyEntryIsFinishedAndSound()
    {
        QFETCH(QString, name);
        if (name.isEmpty())
            QSKIP("translations/ holds no translation sources");
        QList<TranslationFile::Message> messages;
        QString error;
        QVERIFY2(TranslationFile::read(translationsDir() + "/" + name, &messages, &error), qPrintable(error));
        // A file without entries fails even though problems would report nothing for it.
        QVERIFY2(!messages.isEmpty(), qPrintable("translations/" + name + " has no entries"));

        QStringList faults;
        for (const TranslationFile::Message &message : messages) {
            for (const QString &problem : TranslationFile::problems(message))
                faults << "  " + message.label() + " " + problem;
        }
        QVERIFY2(faults.isEmpty(), qPrintable("translations/" + name + ":\n" + faults.join('\n')));
    }

    // The rules above, on entries known to be sound or broken.
    void entryRules_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fault");

        // Markers may change order: %1 and %2 swapped still pass.
        QTest::addRow("sound") << "Cannot write file %1: %2." << "Kann %2 nicht schreiben: %1." << "" << "";
        // A marker that is repeated in the source may be repeated in the translation.
        QTest::addRow("repeated marker") << "%1 of %1" << "%1 von %1" << "" << "";
        QTest::addRow("unfinished") << "Photo" << "Foto" << "unfinished" << "unfinished";
        // The type column is the entry's state; vanished is reported as no longer in the code.
        QTest::addRow("vanished") << "Photo" << "Foto" << "vanished" << "no longer in the code";
        QTest::addRow("empty") << "Photo" << "" << "" << "empty";
        // A translation made only of blanks counts as empty.
        QTest::addRow("blank") << "Photo" << " " << "" << "empty";
        QTest::addRow("lost marker") << "Buffering %4%" << "Puffern %" << "" << "place markers";
        // Buffering %4% needs %4 in the translation; %1 in its place is reported like a lost
        // marker.
        QTest::addRow("renumbered marker") << "Buffering %4%" << "Puffern %1%" << "" << "place markers";
        QTest::addRow("lost line break") << "One.\nTwo?" << "Eins. Zwei?" << "" << "line breaks";
        QTest::addRow("lost accelerator") << "&File" << "Datei" << "" << "accelerator";
        QTest::addRow("kept accelerator") << "&File" << "&Datei" << "" << "";
        // Blanks at the start and end of the source must be kept, so ' %1% ' needs blanks at both
        // ends of the translation.
        QTest::addRow("lost padding") << " %1% " << "%1 %" << "" << "blanks";
        QTest::addRow("kept padding") << " %1% " << " %1 % " << "" << "";
        QTest::addRow("lost trailing blank") << "Version " << "Version" << "" << "blanks";
        QTest::addRow("resolution kept") << "2816*2112 (6M)" << "2816*2112 (6 MP)" << "" << "";
        // A leading resolution must stay exactly as in the source: 640 * 480 and 1280*721 fail,
        // and so does 2816*2112 with the blank after it removed.
        QTest::addRow("resolution spaced") << "640*480" << "640 * 480" << "" << "must begin with 640*480";
        QTest::addRow("resolution glued") << "2816*2112 (6M)" << "2816*2112(6 MP)" << "" << "must begin with 2816*2112";
        QTest::addRow("resolution changed") << "1280*720" << "1280*721" << "" << "must begin with 1280*720";
    }

    void entryRules()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, type);
        QFETCH(QString, fault);

        // Builds a single entry with one translation and the given type; the context is a fixed
        // name.
        TranslationFile::Message message;
        message.context = "Test";
        message.source = source;
        message.translations << translation;
        message.type = type;
        const QString problems = TranslationFile::problems(message).join("; ");
        // A sound row must produce no problem at all; a faulty row passes when the joined problems
        // contain the fault text anywhere.
        if (fault.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        else
            QVERIFY2(problems.contains(fault), qPrintable("\"" + problems + "\" lacks \"" + fault + "\""));
    }

    void refreshScript_secondRunChangesNothing()
    {
        // A fresh source holds every text of the code, so this holds whatever is committed.
        const QString path = refreshed.filePath("Fresh.ts");
        // Fresh.ts does not exist before this run, so the script must create it, including a TS
        // header.
        QString error = runRefresh({path});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QByteArray first = contents(path);
        QVERIFY(first.contains("<TS version="));

        // A second run on the script's own output must leave the file unchanged, byte for byte.
        error = runRefresh({path});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(contents(path), first);
    }
};

QTEST_GUILESS_MAIN(TestTranslationSources)
#include "tst_translationsources.moc"
