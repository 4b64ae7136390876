/*
 * Checks a built Debian package by unpacking it with dpkg-deb into a temporary tree that stands
 * for "/", then testing its files, permissions, control fields, desktop entry, AppStream metadata
 * and manual page, and finally running the installed program from that tree. initTestCase must
 * succeed first: it finds the single .deb, extracts it and reads the program's version, and the
 * later tests rely on the package, root and programVersion it sets. The expected file list is
 * rebuilt from the source tree's icon and translation folders, so adding an icon size or a
 * language changes what the package must hold. External tools go through run(), and the installed
 * program always runs offscreen with a home folder inside the temporary directory.
 */
#include "automation/automationclient.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Outcome of one external command; exitCode stays -1 when the process timed out or crashed, and
// err then carries the reason instead of the program's own output.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program and blocks for up to two minutes; the default, empty environment leaves the
// child with the inherited one. Both output streams are decoded as UTF-8 once the process ends.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // A crash counts as not finishing, so its exit code is never read and the caller sees -1.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        result.err = program + " did not finish: " + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The keys of a desktop entry's main group, localized ones as "Name[de]".
QMap<QString, QString> readDesktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    // An unreadable file yields an empty map, so every later lookup returns an empty string and
    // the caller's comparisons fail.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    // Switches at each group header, so keys from other groups such as action groups are ignored.
    bool inMainGroup = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        // The value keeps everything after the first '=', so "Exec=a=b" is stored under "Exec" as
        // "a=b"; comment lines are skipped.
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.contains('=') && !line.startsWith('#'))
            keys.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return keys;
}

// The language codes of the shipped translations, from each source's language attribute.
QStringList translationLocales()
{
    QStringList locales;
    const QDir dir(TestEnvironment::sourceDir() + "/translations");
    // Sorted by file name so the data rows come in a stable order.
    for (const QString &name : dir.entryList({"Language_*.ts"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Only the first 4096 bytes are read, which is expected to reach the TS header; a file
        // without the attribute adds a message as its locale, e.g. "Language_German.ts has no
        // language attribute", so its row names the file and fails.
        const QRegularExpressionMatch match
            = QRegularExpression("<TS [^>]*language=\"([^\"]+)\"").match(QString::fromUtf8(file.read(4096)));
        locales << (match.hasMatch() ? match.captured(1) : name + " has no language attribute");
    }
    return locales;
}

// The options a text names in its option list: the "-x" and "--xyz" words that begin a
// line of the list, as "-h, --help" or "--record SECONDS FILE".
QSet<QString> optionsNamed(const QStringList &lines)
{
    // An option is a word of letters and hyphens after one or two dashes, at the start or after a
    // blank or comma: "-h, --help" gives "-h" and "--help", while "--record SECONDS FILE" gives
    // only "--record".
    static const QRegularExpression option("(?:^|[\\s,])(--?[A-Za-z][A-Za-z-]*)");
    QSet<QString> options;
    for (const QString &line : lines) {
        // Lines that do not start with a dash, such as wrapped explanations, name no option.
        if (!line.trimmed().startsWith('-'))
            continue;
        // The option part ends where the explanation begins (two blanks, or one after
        // a lone option word, as a manual page sets "--demo Use the ...").
        QString head = line.trimmed().section("  ", 0, 0);
        QRegularExpressionMatchIterator words = option.globalMatch(head);
        while (words.hasNext())
            options << words.next().captured(1);
    }
    return options;
}

} // namespace

// The Debian package made from this build's install rules, unpacked as dpkg would
// install it: every file where the desktop, man and apt look for it, valid metadata,
// and a program that runs from the installed layout.
class TestDebianPackage : public QObject
{
    Q_OBJECT
private:
    QString package;  // the .deb file
    // Holds both the unpacked tree and the home folder of the installed program; it is deleted
    // when the test object is destroyed.
    QTemporaryDir unpacked;
    QString root;     // the unpacked tree, standing for "/"
    // The text after "Brennic " in the --version output, e.g. "Brennic 1.2.0" gives "1.2.0".
    QString programVersion;

    // Maps a path relative to "/" to its place in the unpacked tree.
    QString installed(const QString &path) const { return root + "/" + path; }

    // Asks dpkg-deb for one control field; a missing field gives an empty string.
    QString controlField(const QString &field)
    {
        return run("dpkg-deb", {"--field", package, field}).out.trimmed();
    }

    // The files the package is expected to hold, relative to "/", with the pixel size of
    // those that are pictures of a fixed size.
    QMap<QString, QSize> expectedFiles() const
    {
        QMap<QString, QSize> files{
            {"usr/bin/brennic", QSize()},
            {"usr/share/applications/brennic.desktop", QSize()},
            {"usr/share/metainfo/org.brennic.brennic.metainfo.xml", QSize()},
            {"usr/share/man/man1/brennic.1.gz", QSize()},
            {"usr/share/doc/brennic/copyright", QSize()},
            {"usr/share/doc/brennic/changelog.gz", QSize()},
            {"usr/share/icons/hicolor/scalable/apps/brennic.svg", QSize()},
        };
        // Every size in the source's icon folder, and every translation source, is shipped.
        QDirIterator icons(TestEnvironment::sourceDir() + "/resources/hicolor", {"*.png"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (icons.hasNext()) {
            const QString path = icons.next();
            const QString relative = QDir(TestEnvironment::sourceDir() + "/resources").relativeFilePath(path);
            // The size comes from the directory name: "hicolor/48x48/apps/brennic.png" gives
            // "48x48", then "48", so a 48 by 48 picture is expected.
            const int side = relative.section('/', 1, 1).section('x', 0, 0).toInt();
            files.insert("usr/share/icons/" + relative, QSize(side, side));
        }
        for (const QString &ts : QDir(TestEnvironment::sourceDir() + "/translations")
                                     .entryList({"Language_*.ts"}, QDir::Files))
            files.insert("usr/share/brennic/translations/" + QFileInfo(ts).completeBaseName() + ".qm", QSize());
        return files;
    }

    // HOME and the XDG folders point into the given folder so settings and caches stay out of the
    // user's home; the offscreen platform lets the program run without a display.
    QProcessEnvironment installedProgramEnvironment(const QString &home) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("XDG_DATA_HOME", home + "/.local/share");
        environment.insert("XDG_CACHE_HOME", home + "/.cache");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

private slots:
    void initTestCase()
    {
        // Every tool used by the tests must be present, or the whole case stops with a hint.
        for (const char *tool : {"dpkg-deb", "desktop-file-validate", "appstreamcli", "man"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                     qPrintable(QString("%1 is needed: scripts/install-deps.sh installs it").arg(tool)));
        // The folder must hold exactly one .deb; an unset variable gives an empty path, which QDir
        // takes as the current directory.
        const QDir packageDir(qEnvironmentVariable("BRENNIC_PACKAGE_DIR"));
        const QStringList debs = packageDir.entryList({"*.deb"}, QDir::Files);
        QVERIFY2(debs.size() == 1, qPrintable(packageDir.path() + ": " + debs.join(' ')));
        package = packageDir.filePath(debs.first());

        QVERIFY(unpacked.isValid());
        // A subfolder, so the home folder can sit beside it without being counted as package
        // content.
        root = unpacked.path() + "/root";
        const Run extract = run("dpkg-deb", {"-x", package, root});
        QVERIFY2(extract.exitCode == 0, qPrintable(extract.err));

        // Running --version also proves the installed binary starts from the unpacked layout.
        const Run version = run(installed("usr/bin/brennic"), {"--version"},
                                installedProgramEnvironment(unpacked.path() + "/home"));
        QVERIFY2(version.exitCode == 0, qPrintable(version.err));
        QVERIFY2(version.out.startsWith("Brennic "), qPrintable(version.out));
        programVersion = version.out.trimmed().section(' ', 1);
    }

    // One row per expected file, named by its path, carrying the pixel size or an invalid size for
    // non-pictures.
    void everyFile_liesWhereTheDesktopLooksForIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("pixels");
        const QMap<QString, QSize> files = expectedFiles();
        for (auto file = files.begin(); file != files.end(); ++file)
            QTest::addRow("%s", qPrintable(file.key())) << file.key() << file.value();
    }

    void everyFile_liesWhereTheDesktopLooksForIt()
    {
        QFETCH(QString, path);
        QFETCH(QSize, pixels);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        QVERIFY(file.size() > 0);
        // Only files under usr/bin may be executable by others; every file must be readable by
        // others and writable by neither group nor others.
        const bool executable = path.startsWith("usr/bin/");
        QCOMPARE(bool(file.permissions() & QFileDevice::ExeOther), executable);
        QVERIFY(file.permissions() & QFileDevice::ReadOther);
        QVERIFY(!(file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        // An invalid size skips the check; a picture that cannot be loaded fails because its size
        // differs.
        if (pixels.isValid())
            QCOMPARE(QImage(file.filePath()).size(), pixels);
    }

    // Any file in the unpacked tree, hidden ones included, that expectedFiles does not list is
    // reported; directories are not compared against the list.
    void package_holdsNothingElse_ownedByRoot()
    {
        const QMap<QString, QSize> expected = expectedFiles();
        QStringList stray;
        QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = QDir(root).relativeFilePath(files.next());
            if (!expected.contains(relative))
                stray << relative;
        }
        QVERIFY2(stray.isEmpty(), qPrintable("not expected in the package: " + stray.join(", ")));

        // As dpkg will create them: owned by root, directories 0755.
        const Run listing = run("dpkg-deb", {"--contents", package});
        QCOMPARE(listing.exitCode, 0);
        // Each tar-style line of the listing must name root/root as owner; only lines for
        // directories are checked against mode 0755.
        for (const QString &line : listing.out.split('\n', Qt::SkipEmptyParts)) {
            QVERIFY2(line.contains(" root/root "), qPrintable(line));
            if (line.startsWith('d'))
                QVERIFY2(line.startsWith("drwxr-xr-x "), qPrintable(line));
        }
    }

    void control_namesTheProgramsVersionAndArchitecture()
    {
        QCOMPARE(controlField("Package"), QString("brennic"));
        const QString version = controlField("Version");
        // The package version may be the program's or the program's with a "+dirty." suffix, e.g.
        // "1.2.0+dirty.3"; the file name must then be "brennic_<version>_<architecture>.deb" with
        // the build machine's dpkg architecture.
        QVERIFY2(version == programVersion || version.startsWith(programVersion + "+dirty."),
                 qPrintable(version + " for the program's " + programVersion));
        const QString architecture = run("dpkg", {"--print-architecture"}).out.trimmed();
        QCOMPARE(controlField("Architecture"), architecture);
        QCOMPARE(QFileInfo(package).fileName(), QString("brennic_%1_%2.deb").arg(version, architecture));
        // The change log's newest entry is the program's version.
        const Run changelog = run("gzip", {"-dc", installed("usr/share/doc/brennic/changelog.gz")});
        // A first changelog line such as "brennic (1.2.0) unstable; urgency=low" gives "brennic
        // (1.2.0)" from its first two words; it must use the program's plain version.
        QCOMPARE(changelog.out.section('\n', 0, 0).section(' ', 0, 1), QString("brennic (%1)").arg(programVersion));
    }

    // One row per required package: those expected from linked libraries and those loaded at run
    // time without being linked.
    void control_dependsOnWhatTheProgramNeeds_data()
    {
        QTest::addColumn<QString>("dependency");
        // Linked libraries (from dpkg-shlibdeps) ...
        for (const char *linked : {"libc6", "libstdc++6", "libqt5core5a", "libqt5widgets5", "libqt5multimedia5",
                                   "libqt5multimediawidgets5", "libqt5network5", "libopencv-core",
                                   "libopencv-videoio"})
            QTest::addRow("linked: %s", linked) << linked;
        // ... and what is loaded at run time without being linked.
        for (const char *loaded : {"gstreamer1.0-plugins-base", "gstreamer1.0-plugins-good",
                                   "gstreamer1.0-plugins-bad", "gstreamer1.0-plugins-ugly", "gstreamer1.0-libav",
                                   "libqt5multimedia5-plugins", "qt5-image-formats-plugins", "fonts-noto-cjk"})
            QTest::addRow("loaded: %s", loaded) << loaded;
    }

    void control_dependsOnWhatTheProgramNeeds()
    {
        QFETCH(QString, dependency);
        // Each dependency names a package, possibly with a version and alternatives.
        QStringList names;
        // "libc6 (>= 2.34), libfoo | libbar" gives the names "libc6", "libfoo" and "libbar";
        // version constraints are dropped and each alternative counts. Each row runs dpkg-deb
        // again.
        for (const QString &entry : controlField("Depends").split(',')) {
            for (const QString &alternative : entry.split('|'))
                names << alternative.trimmed().section(' ', 0, 0);
        }
        const bool found = std::any_of(names.begin(), names.end(), [&](const QString &name) {
            // OpenCV's library packages carry their ABI version in the name (libopencv-videoio406).
            return name == dependency || (dependency.startsWith("libopencv-") && name.startsWith(dependency));
        });
        QVERIFY2(found, qPrintable(dependency + " missing from: " + names.join(", ")));
    }

    void desktopEntry_isValidAndNamesTheInstalledProgramAndIcon()
    {
        const QString path = installed("usr/share/applications/brennic.desktop");
        const Run validate = run("desktop-file-validate", {path});
        // The validator must exit with zero and print no "error:" line; warnings are allowed.
        QVERIFY2(validate.exitCode == 0 && !validate.out.contains("error:"), qPrintable(validate.out));

        const QMap<QString, QString> entry = readDesktopEntry(path);
        QCOMPARE(entry.value("Type"), QString("Application"));
        QCOMPARE(entry.value("Name"), QString("Brennic"));
        // The first word of Exec, e.g. "brennic" from "brennic %F", must be an executable in
        // usr/bin.
        QVERIFY(QFileInfo(installed("usr/bin/" + entry.value("Exec").section(' ', 0, 0))).isExecutable());
        // The icon named by Icon must exist in each of these PNG sizes and as a scalable SVG.
        for (const QString size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
            QVERIFY2(QFile::exists(installed("usr/share/icons/hicolor/" + size + "/apps/" + entry.value("Icon") + ".png")),
                     qPrintable(size));
        QVERIFY(QFile::exists(installed("usr/share/icons/hicolor/scalable/apps/" + entry.value("Icon") + ".svg")));
        // Empty parts are skipped so the trailing ';' the format uses adds no empty category.
        const QStringList categories = entry.value("Categories").split(';', Qt::SkipEmptyParts);
        for (const QString category : {"Graphics", "Science", "Photography"})
            QVERIFY2(categories.contains(category), qPrintable(entry.value("Categories")));
        const QStringList keywords = entry.value("Keywords").split(';', Qt::SkipEmptyParts);
        for (const QString keyword : {"microscope", "camera", "capture"})
            QVERIFY2(keywords.contains(keyword), qPrintable(entry.value("Keywords")));
    }

    // One row per shipped translation's language.
    void desktopEntry_speaksEveryLanguageOfTheProgram_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &locale : translationLocales())
            QTest::addRow("%s", qPrintable(locale)) << locale;
    }

    void desktopEntry_speaksEveryLanguageOfTheProgram()
    {
        QFETCH(QString, locale);
        const QMap<QString, QString> entry = readDesktopEntry(installed("usr/share/applications/brennic.desktop"));
        // A desktop matches "de_DE" by "de_DE" first, then by "de".
        auto localized = [&](const QString &key) {
            const QString full = entry.value(key + "[" + locale + "]");
            return full.isEmpty() ? entry.value(key + "[" + locale.section('_', 0, 0) + "]") : full;
        };
        QVERIFY2(!localized("Name").isEmpty(), "Name");
        for (const QString key : {"GenericName", "Comment", "Keywords"}) {
            QVERIFY2(!localized(key).isEmpty(), qPrintable(key));
            // A translated value equal to the unlocalized English one counts as untranslated.
            QVERIFY2(localized(key) != entry.value(key), qPrintable(key + " is the English one"));
        }
    }

    void metainfo_isValidAndDescribesTheProgram()
    {
        const QString path = installed("usr/share/metainfo/org.brennic.brennic.metainfo.xml");
        // Validation without network access; exit zero and no line starting with "E:" are
        // required, while warnings are allowed.
        const Run validate = run("appstreamcli", {"validate", "--no-net", "--no-color", path});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.out + validate.err));
        QVERIFY2(!validate.out.contains(QRegularExpression("^E:", QRegularExpression::MultilineOption)),
                 qPrintable(validate.out));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, QString> values;
        QStringList screenshots, releases;
        // Stops at the document end or the first parse error; only start elements are examined.
        while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
            if (!xml.isStartElement())
                continue;
            const QString name = xml.name().toString();
            if (name == "release") {
                releases << xml.attributes().value("version").toString();
            } else if (name == "image") {
                // Each image element's text is taken as one screenshot URL.
                screenshots << xml.readElementText();
            } else if (name == "description") {
                // The description's text includes its child paragraphs, with runs of blanks joined
                // into single spaces.
                values.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
            } else if (name == "launchable" || name == "project_license" || name == "metadata_license"
                       || name == "id") {
                // A repeated element overwrites the earlier value, so the last one is checked.
                values.insert(name, xml.readElementText());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(values.value("id"), QString("org.brennic.brennic"));
        QCOMPARE(values.value("project_license"), QString("GPL-3.0-or-later"));
        QCOMPARE(values.value("metadata_license"), QString("CC0-1.0"));
        QVERIFY2(QFile::exists(installed("usr/share/applications/" + values.value("launchable"))),
                 qPrintable(values.value("launchable")));
        // More than 200 characters of description text are required.
        QVERIFY2(values.value("description").size() > 200, qPrintable(values.value("description")));
        QVERIFY2(releases.contains(programVersion), qPrintable(releases.join(", ")));

        // The screenshots are the repository's own pictures, published under the same names.
        QVERIFY(screenshots.size() >= 2);
        for (const QString &url : screenshots) {
            QVERIFY2(url.startsWith("https://"), qPrintable(url));
            // The URL's last segment names the local picture, e.g. ".../main.png" is read from
            // docs/screenshots/main.png, which must load and be 620 to 1600 pixels wide.
            const QString picture = TestEnvironment::sourceDir() + "/docs/screenshots/" + url.section('/', -1);
            const QImage image(picture);
            QVERIFY2(!image.isNull(), qPrintable(picture));
            QVERIFY2(image.width() >= 620 && image.width() <= 1600, qPrintable(picture));
        }
    }

    void manualPage_rendersCleanlyAndNamesTheOptionsOfHelp()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width and the C.UTF-8 locale keep the rendering stable; with --warnings any
        // formatting warning goes to stderr, which must stay empty.
        environment.insert("MANWIDTH", "100");
        environment.insert("LC_ALL", "C.UTF-8");
        const Run page = run("man", {"--warnings", "-E", "UTF-8", "-l", installed("usr/share/man/man1/brennic.1.gz")},
                             environment);
        QVERIFY2(page.exitCode == 0, qPrintable(page.err));
        QVERIFY2(page.err.trimmed().isEmpty(), qPrintable(page.err));
        for (const QString section : {"NAME", "SYNOPSIS", "OPTIONS", "FILES", "ENVIRONMENT"})
            QVERIFY2(page.out.contains(QRegularExpression("^" + section + "$", QRegularExpression::MultilineOption)),
                     qPrintable(section));

        // The OPTIONS section: from its heading to the next one at the line start.
        const QStringList lines = page.out.split('\n');
        const int begin = lines.indexOf("OPTIONS");
        int end = begin + 1;
        // Headings start at the line start with a capital letter while body lines are indented, so
        // the section ends before the first such line.
        while (end < lines.size() && !lines.at(end).contains(QRegularExpression("^[A-Z]")))
            ++end;
        const QSet<QString> inManual = optionsNamed(lines.mid(begin + 1, end - begin - 1));

        // The installed program's help output is parsed with the same rules as the manual page.
        const Run help = run(installed("usr/bin/brennic"), {"--help"},
                             installedProgramEnvironment(unpacked.path() + "/home"));
        QCOMPARE(help.exitCode, 0);
        const QSet<QString> inHelp = optionsNamed(help.out.split('\n'));
        // Requiring two known options keeps an empty parse of both texts from passing as equal.
        QVERIFY2(inHelp.contains("--help") && inHelp.contains("--record"), qPrintable(help.out));
        QStringList manualOptions = inManual.values();
        QStringList helpOptions = inHelp.values();
        manualOptions.sort();
        helpOptions.sort();
        // Sorted lists are compared so a mismatch shows both option lists in the failure message.
        QCOMPARE(manualOptions, helpOptions);
        // The installed data folders the page names exist in the package.
        QVERIFY(page.out.contains("/usr/share/brennic/translations/Language_*.qm"));
    }

    void installedProgram_findsItsTranslations()
    {
        // The user chose German in an earlier session; the file lies only in the
        // installed data folder, not beside the installed executable.
        QVERIFY(QDir(installed("usr/bin")).entryList({"*.qm"}).isEmpty());
        const QString home = unpacked.path() + "/home";
        {
            QSettings stored(home + "/.config/Quorvane/Settings.conf", QSettings::IniFormat);
            stored.setValue("Language", "Language_German");
        }
        // The program is driven by calls of the shape {cmd, name}, each returning a JSON object
        // whose fields the test reads.
        AutomationClient program;
        QString error;
        QVERIFY2(program.start(installed("usr/bin/brennic"), {"--demo"}, installedProgramEnvironment(home), &error),
                 qPrintable(error));
        auto state = [&](const QString &name) {
            return program.call({{"cmd", "state"}, {"name", name}});
        };
        // Waits up to 30 seconds for the main window to be shown before querying its menus.
        QTRY_VERIFY_WITH_TIMEOUT(state("MainWindow").value("visible").toBool(), 30000);
        // "Datei" as the File menu's text shows the stored German choice was loaded.
        QCOMPARE(state("menuFile").value("text").toString(), QString("Datei"));
        QVERIFY(state("actionDeutsch").value("checked").toBool());
        // Every shipped language is offered in the Language menu.
        QStringList offered;
        // Only visible items count; each item's statusTip is compared with a translation's base
        // name such as "Language_German".
        for (const QJsonValue &item : program.call({{"cmd", "items"}, {"name", "menuLanguage"}}).value("items").toArray()) {
            if (item.toObject().value("visible").toBool())
                offered << item.toObject().value("statusTip").toString();
        }
        for (const QString &ts : QDir(TestEnvironment::sourceDir() + "/translations").entryList({"Language_*.ts"}))
            QVERIFY2(offered.contains(QFileInfo(ts).completeBaseName()), qPrintable(ts + ": " + offered.join(", ")));
        // Closing the main window must end the program within 30 seconds with exit code zero; on
        // timeout its output is printed.
        program.call({{"cmd", "close"}, {"name", "MainWindow"}});
        QVERIFY2(program.waitForExit(30000), qPrintable(program.output()));
        QCOMPARE(program.exitCode(), 0);
    }
};

// A main without a GUI application; the installed program is started as a separate process.
QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debianpackage.moc"
