/*
 * Checks the translation files the build places beside the program. The languages come from the
 * .ts sources in translations/, and each must have a .qm file that loads and declares the code
 * languageCodes gives for its identifier. Each file must also translate a fixed set of texts from
 * several windows and carry the standard button texts that Qt translates for that language. Every
 * identifier in languageCodes must be shipped as well. When translations/ holds no sources, the
 * data-driven tests get one empty row and skip.
 */
#include "tests/common/testenvironment.h"
#include "tests/common/translationfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Texts from different windows that every language must translate.
struct KeyText
{
    // Appears only in the row name, to say which text failed.
    const char *where;
    // Context passed to QTranslator::translate together with the source.
    const char *context;
    // English source text, looked up exactly as written.
    const char *source;
};

const KeyText keyTexts[] = {
    {"menu entry", "MainWindow", "Photos Directory"},
    {"no-camera message", "MainWindow",
     "No device detected, please connect your Camera directly to your PC USB port!"},
    {"timer label", "MyTimer", "Interval(sec):"},
    {"preview tool", "PreviewWindow", "Arrow"},
    {"player status", "Player", "Buffering %4%"},
    {"list warning", "PhotoView", "Cannot write file %1: %2."},
};

// The language code each identifier's file must declare.
const QHash<QString, QString> &languageCodes()
{
    // A function-local static, built on the first call and returned by reference, so every caller
    // iterates the same table.
    static const QHash<QString, QString> codes{
        {"Language_German", "de"},     {"Language_French", "fr"},    {"Language_Spanish", "es"},
        {"Language_Russian", "ru"},    {"Language_Italian", "it"},   {"Language_Portuguese", "pt"},
        {"Language_Dutch", "nl"},      {"Language_Polski", "pl"},    {"Language_Japanese", "ja"},
        {"Language_Korean", "ko"},     {"Language_Chinese", "zh"},   {"Language_Ukrainian", "uk"},
        {"Language_Lithuanian", "lt"}, {"Language_Hungarian", "hu"},
    };
    return codes;
}

// The languages with a source in translations/: each must be shipped as a .qm.
QStringList sourceLanguages()
{
    QStringList names;
    // Sorted by name; completeBaseName drops only the last suffix, so Language_German.ts gives
    // Language_German.
    const QFileInfoList files =
        QDir(TestEnvironment::sourceDir() + "/translations").entryInfoList({"*.ts"}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        names << file.completeBaseName();
    return names;
}

// QtTest refuses an empty table; a row without a language skips instead.
void addNoLanguageRowWhenEmpty()
{
    if (sourceLanguages().isEmpty())
        QTest::newRow("no translation sources") << QString();
}


// Qt's own translation for a locale such as "pt_BR" or "de_DE", or an empty string.
QString qtTranslationFor(const QString &locale)
{
    const QString dir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The full locale is tried first, then the part before the underscore: pt_BR looks for
    // qtbase_pt_BR.qm, then qtbase_pt.qm. A locale without an underscore tries the same name
    // twice.
    for (const QString &name : {locale, locale.section('_', 0, 0)}) {
        const QString path = dir + "/qtbase_" + name + ".qm";
        // An empty locale yields no name to try, so the result is an empty string.
        if (!name.isEmpty() && QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString shippedPath(const QString &language)
{
    return TestEnvironment::binaryDir() + "/" + language + ".qm";
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void shippedFile_loadsBesideTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : sourceLanguages())
            QTest::newRow(qPrintable(language)) << language;
        addNoLanguageRowWhenEmpty();
    }

    void shippedFile_loadsBesideTheProgram()
    {
        QFETCH(QString, language);
        if (language.isEmpty())
            QSKIP("translations/ holds no translation sources");
        QVERIFY2(QFileInfo::exists(shippedPath(language)), qPrintable(shippedPath(language) + " is missing"));
        QTranslator translator;
        // Loaded the way the program loads it: the folder and identifier, ".qm" added.
        QVERIFY2(translator.load(TestEnvironment::binaryDir() + "/" + language),
                 qPrintable(shippedPath(language) + " does not load"));
        QVERIFY(!translator.isEmpty());
        // An identifier that has a .ts source but no entry in languageCodes fails here.
        QVERIFY2(languageCodes().contains(language), qPrintable(language + " is no language of the Language menu"));
        // This is a prefix match, so a file declaring de_DE satisfies the code de.
        QVERIFY2(translator.language().startsWith(languageCodes().value(language)),
                 qPrintable(language + " declares the language \"" + translator.language() + "\""));
    }

    // The Language menu offers only the languages whose file lies beside the program.
    void everyLanguageOfTheMenu_isShipped()
    {
        QStringList missing;
        for (auto it = languageCodes().cbegin(); it != languageCodes().cend(); ++it) {
            if (!QFileInfo::exists(shippedPath(it.key())))
                missing << it.key();
        }
        // QHash iterates in no fixed order; sorting keeps the failure message the same from run to
        // run.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable("not shipped beside brennic: " + missing.join(", ")));
    }

    void keyTexts_areTranslatedAndKeepTheirMarkers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        for (const QString &language : sourceLanguages()) {
            for (const KeyText &text : keyTexts)
                QTest::addRow("%s %s", qPrintable(language), text.where) << language << text.context << text.source;
        }
        if (sourceLanguages().isEmpty())
            QTest::newRow("no translation sources") << QString() << QString() << QString();
    }

    void keyTexts_areTranslatedAndKeepTheirMarkers()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        if (language.isEmpty())
            QSKIP("translations/ holds no translation sources");

        QTranslator translator;
        QVERIFY(translator.load(shippedPath(language)));
        const QString translated = translator.translate(qPrintable(context), qPrintable(source));
        QVERIFY2(!translated.isEmpty(), qPrintable(context + " \"" + source + "\" is not translated"));
        // An entry copied unchanged from English counts as untranslated, even though translate
        // returns it.
        QVERIFY2(translated != source, qPrintable(context + " \"" + source + "\" is left in English"));
        QCOMPARE(TranslationFile::placeMarkers(translated), TranslationFile::placeMarkers(source));
    }

    void standardButtons_followTheLanguageWhereQtTranslatesThem_data()
    {
        // Reuses the per-language rows, including the empty row that skips.
        shippedFile_loadsBesideTheProgram_data();
    }

    void standardButtons_followTheLanguageWhereQtTranslatesThem()
    {
        QFETCH(QString, language);
        if (language.isEmpty())
            QSKIP("translations/ holds no translation sources");
        QTranslator translator;
        QVERIFY(translator.load(shippedPath(language)));
        // Qt's file is chosen by the locale the shipped file declares, not by its identifier; when
        // Qt has no file for it, the check is skipped.
        const QString qtFile = qtTranslationFor(translator.language());
        if (qtFile.isEmpty())
            QSKIP(qPrintable("Qt ships no translation for " + translator.language()));
        QTranslator qt;
        QVERIFY(qt.load(qtFile));

        // Only the program's own translator is installed, so the button texts must come from the
        // shipped file; Qt's file is only read for the expected strings.
        QCoreApplication::installTranslator(&translator);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        const QString yes = box.button(QMessageBox::Yes)->text();
        const QString cancel = box.button(QMessageBox::Cancel)->text();
        // Removed before the comparisons, so a failing QCOMPARE cannot leave it installed for
        // later rows.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(yes, qt.translate("QPlatformTheme", "&Yes"));
        QCOMPARE(cancel, qt.translate("QPlatformTheme", "Cancel"));
        // Without this, a file and a Qt translation that both return English would pass the two
        // comparisons above.
        QVERIFY(yes != "&Yes");
    }
};

// QTEST_MAIN rather than the guiless variant, because QMessageBox needs a widget application.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
