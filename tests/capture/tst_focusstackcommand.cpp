/*
 * Runs the brennic program with --focus-stack as a child process and checks what it says, what it
 * returns and what it writes. initTestCase writes three synthetic photos of one 160x120 stack in
 * mixed formats, plus a larger copy of one, to a folder kept for the whole test case. A good run
 * must print one line and write the picture and its depth map; a failure must exit with 1, say why
 * on one error line and leave the folder as it was; an incomplete command line must exit with 2
 * and point to --help.
 */
#include "tests/common/syntheticstack.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Exit code stays -1 unless the program ended normally.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The program run from the command line, without a window and without any camera.
Run brennic(const QStringList &arguments)
{
    QProcess process;
    process.start(TestEnvironment::binaryDir() + "/brennic", arguments);
    Run run;
    // A run still going after 60 s is killed and waited for, so it does not outlive the test.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    // A crash or a kill gives -1, which no test's expected code 0, 1 or 2 can match.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

// "brennic --focus-stack OUTPUT PHOTO...": photos in, one picture out, one line said.
class TestFocusStackCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        SyntheticStack::Options options;
        options.frameSize = cv::Size(160, 120);
        options.frames = 3;
        const SyntheticStack stack(options);
        for (int k = 0; k < 3; ++k) {
            // The second photo is PNG and the others JPEG, so the inputs mix formats.
            photos << folder.filePath(QString("photo%1.%2").arg(k).arg(k == 1 ? "png" : "jpg"));
            QVERIFY(cv::imwrite(photos.last().toStdString(), stack.frame(k)));
        }
        cv::Mat larger;
        // The larger 200x150 copy gives the sizes-differ row its odd one out.
        cv::resize(stack.frame(2), larger, cv::Size(200, 150));
        QVERIFY(cv::imwrite(folder.filePath("larger.tif").toStdString(), larger));
    }

    void photos_giveOnePictureAndItsDepthMap()
    {
        const QString output = folder.filePath("stacked.jpg");
        const QString depth = folder.filePath("depth.png");
        const Run run = brennic(QStringList{"--focus-stack", output} + photos + QStringList{"--depth-map", depth});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // The line names the output, its size, how many of the 3 photos were merged, a time with
        // two decimals and the depth map, and ends with one newline.
        QVERIFY2(QRegularExpression(QString("^Focus stack \"%1\": 160x120, [23] of 3 photos merged.*, \\d+\\.\\d\\d s, "
                                            "depth map \"%2\"\n$")
                                        .arg(QRegularExpression::escape(output), QRegularExpression::escape(depth)))
                     .match(run.out)
                     .hasMatch(),
                 qPrintable(run.out));
        QCOMPARE(QImage(output).size(), QSize(160, 120));
        const cv::Mat map = cv::imread(depth.toStdString(), cv::IMREAD_UNCHANGED);
        QCOMPARE(map.type(), CV_8U);
        QCOMPARE(map.size(), cv::Size(160, 120));
        double highest = 0.0;
        cv::minMaxLoc(map, nullptr, &highest);
        // The brightest depth value lies between 1 and 2.
        QVERIFY(highest >= 1.0 && highest <= 2.0);
    }

    void failure_saysWhyInOneLineAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::addRow("a photo missing") << QStringList{"photo0.jpg", "nowhere.jpg", "photo2.jpg"} << "out.jpg"
                                         << "brennic: cannot read \"%1/nowhere.jpg\": no such file\n";
        QTest::addRow("not a picture") << QStringList{"photo0.jpg", "notes.txt"} << "out.jpg"
                                       << "brennic: cannot read \"%1/notes.txt\": ";
        QTest::addRow("sizes differ") << QStringList{"photo0.jpg", "photo1.png", "larger.tif"} << "out.jpg"
                                      << "brennic: \"%1/larger.tif\" is 200x150 but \"%1/photo0.jpg\" is 160x120: the "
                                         "photos of a stack must all have one size\n";
        QTest::addRow("no picture format") << QStringList{"photo0.jpg", "photo1.png"} << "out.xyz"
                                           << "brennic: cannot write \"%1/out.xyz\": ";
        QTest::addRow("folder missing") << QStringList{"photo0.jpg", "photo1.png"} << "none/out.jpg"
                                        << "brennic: cannot write \"%1/none/out.jpg\": ";
    }

    void failure_saysWhyInOneLineAndWritesNothing()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, output);
        QFETCH(QString, error);
        // notes.txt is written before each row, so it is already in the folder listing taken
        // before the run.
        QFile notes(folder.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture\n");
        notes.close();
        // The same listing afterwards shows the run left no output, no depth map and no other
        // file.
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QStringList arguments{"--focus-stack", folder.filePath(output)};
        for (const QString &input : inputs)
            arguments << folder.filePath(input);
        arguments << "--depth-map" << folder.filePath("failed-depth.png");
        const Run run = brennic(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(error.arg(folder.path())), qPrintable(run.err));
        // Exactly one newline: the whole error is one line.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
    }

    void commandLine_isRefusedWhenIncomplete_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addRow("one photo") << QStringList{"--focus-stack", "out.jpg", "a.jpg"}
                                   << "--focus-stack needs an output file and at least two photos";
        // An option after the only photo is not counted as a second photo.
        QTest::addRow("an option for photos") << QStringList{"--focus-stack", "out.jpg", "a.jpg", "--verbose"}
                                              << "--focus-stack needs an output file and at least two photos";
        QTest::addRow("depth map alone") << QStringList{"--depth-map", "d.png"} << "--depth-map goes with --focus-stack";
        QTest::addRow("with a camera") << QStringList{"--demo", "--focus-stack", "out.jpg", "a.jpg", "b.jpg"}
                                       << "--focus-stack stacks photo files and takes no camera or capture options";
    }

    void commandLine_isRefusedWhenIncomplete()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run run = brennic(arguments);
        // Usage errors exit with 2 and add a line pointing to --help.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QString("brennic: %1\nTry \"brennic --help\".\n").arg(error));
    }

private:
    // The folder is a member so the photos written in initTestCase last through every test.
    QTemporaryDir folder;
    QStringList photos;
};

QTEST_GUILESS_MAIN(TestFocusStackCommand)
#include "tst_focusstackcommand.moc"
