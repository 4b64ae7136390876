/*
 * Builds small source trees in temporary folders, optionally turns them into git checkouts with
 * one kind of uncommitted change, and runs the packaging CMake script on each. For a clean tree,
 * or one that is not a git checkout, the script must print the bare version 3.2.1. For a changed
 * tree it must print 3.2.1+dirty, a fourteen-digit UTC stamp close to now, and "g" with the
 * abbreviated commit, and dpkg must rank that version above 3.2.1. initTestCase must run first,
 * because runGit starts the git path it finds.
 */
#include "tests/common/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The package version a source tree gives: the program's version, marked "+dirty"
// with the time and commit when the tree holds changes not committed.
class TestPackageVersion : public QObject
{
    Q_OBJECT
private:
    // Empty until initTestCase finds git on PATH.
    QString git;

    // Runs git in dir; fails the test when git does.
    void runGit(const QString &dir, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // -C runs git inside dir without changing the test's working folder. The -c identity lets
        // the commit succeed on machines where no git user is configured.
        process.start(git, QStringList{"-C", dir, "-c", "user.name=Test", "-c", "user.email=test@localhost"}
                               + arguments);
        // Merged channels put both stdout and stderr into the failure message. A git that runs
        // longer than 30 s counts as failed.
        QVERIFY2(process.waitForFinished(30000) && process.exitCode() == 0,
                 qPrintable(arguments.join(' ') + ": " + process.readAll()));
    }

    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // What the packaging script says for the tree in dir.
    static QString packageVersion(const QString &dir)
    {
        QProcess cmake;
        // BRENNIC_CMAKE_COMMAND can name another cmake, otherwise "cmake" is taken from PATH. The
        // -D definitions must come before -P to be seen by the script.
        cmake.start(qEnvironmentVariable("BRENNIC_CMAKE_COMMAND", "cmake"),
                    {"-DSOURCE_DIR=" + dir, "-DPROGRAM_VERSION=3.2.1",
                     "-P", TestEnvironment::sourceDir() + "/cmake/PackageVersion.cmake"});
        // On failure this returns a marker holding cmake's stderr instead of a version, so the
        // comparisons below fail and show why.
        if (!cmake.waitForFinished(30000) || cmake.exitCode() != 0)
            return "<cmake failed: " + cmake.readAllStandardError() + ">";
        // trimmed drops surrounding whitespace, such as the newline that ends the printed line.
        return QString::fromUtf8(cmake.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        git = QStandardPaths::findExecutable("git");
        QVERIFY2(!git.isEmpty(), "git is needed");
    }

    void version_marksUncommittedChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("dirty");

        // "no git" skips init, add and commit, so the tree has no repository at all.
        QTest::addRow("not a git checkout") << "no git" << false;
        QTest::addRow("clean checkout") << "" << false;
        QTest::addRow("a tracked file changed") << "modify" << true;
        QTest::addRow("a change staged") << "stage" << true;
        QTest::addRow("a tracked file deleted") << "delete" << true;
        QTest::addRow("a new source file not yet added") << "new file" << true;
        QTest::addRow("only an ignored file new") << "ignored file" << false;
    }

    void version_marksUncommittedChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, dirty);

        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString dir = tree.path();
        write(dir + "/main.cpp", "int main() {}\n");
        // The .gitignore is committed with main.cpp by the "add ." below, so it is not itself an
        // uncommitted file.
        write(dir + "/.gitignore", "/build*/\n");
        if (change != "no git") {
            runGit(dir, {"init", "-q"});
            runGit(dir, {"add", "."});
            runGit(dir, {"commit", "-q", "-m", "First"});
        }
        // Both cases change main.cpp. "stage" then adds it, so the change sits only in the index
        // and not in the working tree.
        if (change == "modify" || change == "stage")
            write(dir + "/main.cpp", "int main() { return 0; }\n");
        if (change == "stage")
            runGit(dir, {"add", "main.cpp"});
        if (change == "delete")
            QVERIFY(QFile::remove(dir + "/main.cpp"));
        if (change == "new file")
            write(dir + "/extra.cpp", "int extra() { return 1; }\n");
        if (change == "ignored file") {
            QVERIFY(QDir().mkpath(dir + "/build"));
            write(dir + "/build/brennic", "binary");
        }

        const QString version = packageVersion(dir);
        if (!dirty) {
            QCOMPARE(version, QString("3.2.1"));
            return;
        }
        // The fourteen digits are yyyyMMddhhmmss. "g" is followed by at least seven hex digits of
        // the commit.
        const QRegularExpression marked("^3\\.2\\.1\\+dirty\\.(\\d{14})\\.g[0-9a-f]{7,}$");
        const QRegularExpressionMatch match = marked.match(version);
        QVERIFY2(match.hasMatch(), qPrintable(version));
        QDateTime stamped = QDateTime::fromString(match.captured(1), "yyyyMMddhhmmss");
        // The stamp is read as UTC. Ten minutes of slack allows for slow runs and clock skew.
        stamped.setTimeSpec(Qt::UTC);
        QVERIFY2(qAbs(stamped.secsTo(QDateTime::currentDateTimeUtc())) < 600, qPrintable(version));
        // apt takes a package made from changed sources as newer than the release.
        QProcess dpkg;
        // dpkg exits 0 when the relation holds. In Debian ordering "+" sorts after the end of a
        // string, so 3.2.1+dirty... is newer than 3.2.1. dpkg must be on PATH.
        dpkg.start("dpkg", {"--compare-versions", version, "gt", "3.2.1"});
        QVERIFY(dpkg.waitForFinished(10000));
        QVERIFY2(dpkg.exitCode() == 0, qPrintable(version));
    }
};

QTEST_GUILESS_MAIN(TestPackageVersion)
#include "tst_packageversion.moc"
