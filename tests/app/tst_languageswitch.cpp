/*
 * Checks that choosing a language in the Language menu retranslates every action text and tab text
 * of the main window and that switching back restores them. It also checks that a language stored
 * by one run is shown when the window is built the way start-up builds it. Before any test, each
 * Language_*.qm in the build directory is copied next to the test program, and each such file
 * becomes one data row; when there are none, a single empty row makes both tests skip. Each test
 * gets a fresh window on an empty sysfs tree, and cleanup destroys that window before taking the
 * fixture's translator off the application. Expected texts come from a second QTranslator loaded
 * from the same file, looked up under the context the text belongs to.
 */
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/startup.h"
#include "capture/camerasource.h"
#include "common/globalsettings.h"
#include "library/photoview.h"
#include "tests/common/fakeprompts.h"
#include "tests/common/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One visible text of the main window: where it is translated and how to read it now.
struct WindowText
{
    // Name used in failure messages: the action's object name, its submenu's object name, the text
    // itself when both are empty, or "tab N".
    QString label;
    // Translation context the text is looked up in: "PhotoView" for actions with a PhotoView
    // anywhere above them, "MainWindow" for every other action and for the tabs.
    QString context;
    // Text as read before any language was chosen; it is both the lookup key and the text expected
    // after switching back to English.
    QString english;
    // Reads the live text again on every call, so one list taken in English can be checked after
    // each later switch.
    std::function<QString()> current;
};

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

// The compiled translations the build ships beside brennic.
QStringList shippedLanguages()
{
    QStringList languages;
    // Sorted by name, so the data rows always come in the same order; completeBaseName turns
    // "Language_German.qm" into "Language_German", the form the language entries carry as status
    // tips.
    const QStringList files = QDir(TestEnvironment::binaryDir()).entryList({"Language_*.qm"}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << QFileInfo(file).completeBaseName();
    return languages;
}

} // namespace

// Switching the language through the Language menu and starting with a stored
// language, with the shipped translations placed beside this program as beside brennic.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private:
    // Empty directory given to the v4l2 camera source as its sysfs root, so no camera is found.
    QTemporaryDir emptySysfs;
    // The program's translator, as start-up hands it to the window.
    QTranslator translator;
    // Rebuilt in init and destroyed in cleanup before the translator is removed.
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<FakePrompts> prompts = std::make_shared<FakePrompts>();

    const MainWindowForm &ui() const { return window->form(); }

    // Finds a Language menu entry by its status tip, which holds the translation's identifier;
    // returns null when no entry carries it.
    QAction *languageEntry(const QString &identifier) const
    {
        for (QAction *entry : ui().menuLanguage->actions()) {
            if (entry->statusTip() == identifier)
                return entry;
        }
        return nullptr;
    }

    // Every action text (menus, their entries, the tool bar, the lists' context
    // menus) and tab text of the window, read in the language shown now.
    QList<WindowText> windowTexts() const
    {
        QList<WindowText> texts;
        // findChildren searches recursively, so this also takes in submenu entries, tool bar
        // actions and the context menu actions of the two lists.
        const QList<QAction *> actions = window->findChildren<QAction *>();
        for (QAction *action : actions) {
            // Separators and actions without text have nothing to translate.
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            bool inList = false;
            // Keeps climbing after a match so that a PhotoView at any level above the action
            // decides the context.
            for (QObject *owner = action->parent(); owner; owner = owner->parent())
                inList = inList || qobject_cast<PhotoView *>(owner) != nullptr;
            // A submenu's own action usually has no object name, so the menu's object name labels
            // it instead.
            const QString name = action->objectName().isEmpty() && action->menu() ? action->menu()->objectName()
                                                                                    : action->objectName();
            // The lambda keeps the raw action pointer, which stays valid only while this window
            // exists.
            texts << WindowText{name.isEmpty() ? action->text() : name, inList ? "PhotoView" : "MainWindow",
                                action->text(), [action] { return action->text(); }};
        }
        QTabWidget *tabs = ui().tabWidget;
        for (int i = 0; i < tabs->count(); ++i)
            texts << WindowText{"tab " + QString::number(i), "MainWindow", tabs->tabText(i),
                                [tabs, i] { return tabs->tabText(i); }};
        return texts;
    }

    // The title of the About box that the entry shows; empty when it shows none.
    QString aboutTitle(QAction *about)
    {
        // Clearing first leaves in asked() only what this trigger shows; a title is returned only
        // when exactly one About prompt appeared.
        prompts->clear();
        prompts->acknowledge(FakePrompts::Kind::About);
        about->trigger();
        const QList<FakePrompts::Asked> shown = prompts->asked(FakePrompts::Kind::About);
        return shown.size() == 1 ? shown.first().title : QString();
    }

    static void placeShippedTranslations()
    {
        for (const QString &language : shippedLanguages()) {
            const QString target = appDir() + "/" + language + ".qm";
            // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is
            // removed first.
            QFile::remove(target);
            QVERIFY(QFile::copy(TestEnvironment::binaryDir() + "/" + language + ".qm", target));
        }
    }

    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
        // Without this row the tests would have no data; the empty language makes them skip
        // instead.
        if (shippedLanguages().isEmpty())
            QTest::newRow("no shipped translations") << QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(emptySysfs.isValid());
        TestEnvironment::setIdentity();
        placeShippedTranslations();
    }

    void init()
    {
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
        window = std::make_unique<MainWindow>(CameraSource::v4l2(emptySysfs.path()));
        window->setPrompts(prompts);
    }

    void cleanup()
    {
        window.reset();
        // The window goes first, so it no longer needs the translator when the translator is taken
        // off the application.
        QCoreApplication::removeTranslator(&translator);
    }

    void languageMenu_switchesEveryWindowTextAndBack_data() { addLanguageRows(); }

    void languageMenu_switchesEveryWindowTextAndBack()
    {
        QFETCH(QString, language);
        if (language.isEmpty())
            QSKIP("no translations are shipped beside brennic");
        QTranslator reference;
        // load also tries the name with ".qm" appended, so the bare identifier finds the copied
        // file.
        QVERIFY(reference.load(appDir() + "/" + language));

        // Sets up the Language menu with nothing loaded at start, so the texts read next are the
        // source texts.
        window->setLanguage(false, &translator);
        const QList<WindowText> english = windowTexts();
        QAction *entry = languageEntry(language);
        // An entry is offered only when its file is found; an absent, hidden or disabled entry
        // fails here with the identifier named.
        QVERIFY2(entry && entry->isVisible() && entry->isEnabled(), qPrintable(language + " is not offered"));

        entry->trigger();
        QVERIFY(entry->isChecked());
        QCOMPARE(GlobalSettings::instance()->language, language);
        QStringList wrong;
        int changed = 0;
        // For each text, three outcomes are possible: a missing translation is reported, a wrong
        // shown text is reported, and a correct text that also differs from English counts as
        // changed; a correct text identical to English is accepted but not counted.
        for (const WindowText &text : english) {
            const QString expected = reference.translate(qPrintable(text.context), qPrintable(text.english));
            if (expected.isEmpty())
                wrong << QString("%1 \"%2\" has no translation in %3").arg(text.label, text.english, text.context);
            else if (text.current() != expected)
                wrong << QString("%1 shows \"%2\", not \"%3\"").arg(text.label, text.current(), expected);
            else if (expected != text.english)
                ++changed;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        // With 40 texts, at least 21 must change; a file whose translations mostly equal the
        // source would otherwise pass without showing anything new.
        QVERIFY2(changed > english.size() / 2, qPrintable(QString("only %1 of %2 texts changed").arg(changed).arg(english.size())));
        // The About box is not a child of the window, so its title is read through the prompts it
        // was shown with.
        QCOMPARE(aboutTitle(ui().actionAbout_us), reference.translate("MainWindow", "About us..."));

        // Back to English: every text must again equal what was read before the switch, including
        // the About title.
        languageEntry("Language_Eng")->trigger();
        QVERIFY(languageEntry("Language_Eng")->isChecked());
        for (const WindowText &text : english)
            QCOMPARE(text.current(), text.english);
        QCOMPARE(aboutTitle(ui().actionAbout_us), QString("About us..."));
    }

    void startup_withStoredLanguage_showsIt_data() { addLanguageRows(); }

    void startup_withStoredLanguage_showsIt()
    {
        QFETCH(QString, language);
        if (language.isEmpty())
            QSKIP("no translations are shipped beside brennic");
        QTranslator reference;
        QVERIFY(reference.load(appDir() + "/" + language));

        // A first run: the user picks the language, then closes the window.
        window->setLanguage(false, &translator);
        languageEntry(language)->trigger();
        window->close();
        window.reset();
        QCoreApplication::removeTranslator(&translator);
        TestEnvironment::resetSettings();

        // The next start, the way the program starts.
        GlobalSettings *settings = GlobalSettings::instance();
        QTranslator startupTranslator;
        // Returns the identifier it loaded; an empty result is passed to setLanguage as false
        // below.
        const QString loaded = Startup::loadTranslation(&startupTranslator, appDir(), settings->language, "en_US");
        QCOMPARE(loaded, language);
        // Installed before the window is built, as at start-up, so the window's texts come out
        // translated from the start.
        QCoreApplication::installTranslator(&startupTranslator);
        window = std::make_unique<MainWindow>(CameraSource::v4l2(emptySysfs.path()));
        window->setPrompts(prompts);
        window->setLanguage(!loaded.isEmpty(), &startupTranslator);

        // A few texts are spot-checked; the full comparison is done in the menu test.
        QVERIFY(languageEntry(language)->isChecked());
        QCOMPARE(settings->language, language);
        QCOMPARE(ui().menuFile->title(), reference.translate("MainWindow", "File"));
        QCOMPARE(ui().actionPhotos_Directory->text(), reference.translate("MainWindow", "Photos Directory"));
        QCOMPARE(ui().tabWidget->tabText(0), reference.translate("MainWindow", "Photo"));
        // The window goes before the local translator leaves scope and is removed.
        window.reset();
        QCoreApplication::removeTranslator(&startupTranslator);
    }
};

// Creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
