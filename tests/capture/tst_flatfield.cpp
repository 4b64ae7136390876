/*
 * Makes blank fields under known vignetting and colour shading, averages a calibration's worth of
 * noisy frames of them, and turns the mean into a FlatField correction with fromBlankField. The
 * correction is then applied to fresh frames, run inside a FlatFieldStage while another thread
 * swaps it, checked for refusals of clipped or dark means, and saved to and read back from a
 * FlatFieldStore. Evenness is measured as SyntheticField::cornerToCentre, and fixed RNG seeds keep
 * the noise of each test the same on every run.
 */
#include "capture/flatfield.h"
#include "capture/flatfieldstage.h"
#include "capture/flatfieldstore.h"
#include "capture/frameaverager.h"
#include "tests/capture/syntheticfield.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const cv::Size frameSize(640, 480);

// The mean of a calibration's worth of frames of scene under light.
cv::Mat averagedField(const cv::Mat &scene, const cv::Mat &light, double noiseSigma, cv::RNG &rng)
{
    // The averager is sized to FlatField::calibrationFrames and fed new noisy frames until it is
    // complete.
    FrameAverager averager(FlatField::calibrationFrames);
    while (!averager.isComplete())
        averager.add(SyntheticField::frame(scene, light, noiseSigma, rng));
    return averager.preciseMean();
}

} // namespace

class TestFlatField : public QObject
{
    Q_OBJECT
private slots:
    void correction_evensOutTheBlankField_data()
    {
        QTest::addColumn<double>("cornerRatio");
        QTest::addColumn<double>("channelTilt");
        QTest::addColumn<double>("noiseSigma");
        QTest::addRow("vignetted to 0.7, noisy") << 0.7 << 0.0 << 6.0;
        QTest::addRow("vignetted to 0.5 with a colour shading") << 0.5 << 0.15 << 3.0;
    }

    // Corrected, the corners of a new frame of the blank field are as bright as its
    // centre, each channel on its own, and the overall level stays.
    void correction_evensOutTheBlankField()
    {
        QFETCH(double, cornerRatio);
        QFETCH(double, channelTilt);
        QFETCH(double, noiseSigma);
        cv::RNG rng(1);
        const cv::Mat light = SyntheticField::illumination(frameSize, cornerRatio, channelTilt);
        const cv::Mat blank = SyntheticField::blank(frameSize, 190.0);
        // Starting at Empty means a call that left the refusal untouched would fail the compare
        // with None.
        FlatField::Refusal refusal = FlatField::Refusal::Empty;
        const FlatField field = FlatField::fromBlankField(averagedField(blank, light, noiseSigma, rng), &refusal);
        QCOMPARE(refusal, FlatField::Refusal::None);
        QVERIFY(!field.isNull());
        QCOMPARE(field.frameSize(), frameSize);

        const cv::Mat frame = SyntheticField::frame(blank, light, noiseSigma, rng);
        // Before correction the corners are as dark as the illumination makes them, within 0.1 of
        // the corner ratio.
        QVERIFY(SyntheticField::cornerToCentre(frame) < cornerRatio + 0.1);
        cv::Mat corrected;
        QVERIFY(field.apply(frame, corrected));
        // Corrected, the corners come within 3% of the centre on either side.
        QVERIFY2(SyntheticField::cornerToCentre(corrected) >= 0.97,
                 qPrintable(QString::number(SyntheticField::cornerToCentre(corrected))));
        QVERIFY(SyntheticField::cornerToCentre(corrected) <= 1.03);
        // Every channel is even, not just the luma.
        cv::Mat channels[3];
        cv::split(corrected, channels);
        for (const cv::Mat &channel : channels) {
            cv::Mat asColour;
            // A single channel is spread into three equal ones so the same colour-frame measure
            // can judge it alone.
            cv::cvtColor(channel, asColour, cv::COLOR_GRAY2BGR);
            QVERIFY(std::abs(SyntheticField::cornerToCentre(asColour) - 1.0) <= 0.03);
        }
        // Channel 1, green in BGR, keeps its mean within 3%: the correction evens the field
        // without brightening or dimming it.
        const double before = cv::mean(frame)[1], after = cv::mean(corrected)[1];
        QVERIFY2(std::abs(after - before) < 0.03 * before, qPrintable(QString("%1 -> %2").arg(before).arg(after)));

        // In place gives the same picture.
        cv::Mat inPlace = frame.clone();
        // The same Mat as source and target must give exactly the picture a separate target does.
        QVERIFY(field.apply(inPlace, inPlace));
        QCOMPARE(cv::norm(inPlace, corrected, cv::NORM_INF), 0.0);
    }

    // A frame of another size is passed through unchanged rather than misapplied.
    void correction_leavesAnotherSizeAlone()
    {
        cv::RNG rng(2);
        const FlatField field = FlatField::fromBlankField(
            averagedField(SyntheticField::blank(frameSize, 150.0), SyntheticField::illumination(frameSize, 0.7), 4.0,
                          rng));
        const cv::Mat other(cv::Size(320, 240), CV_8UC3, cv::Scalar(10, 20, 30));
        cv::Mat target;
        // apply reports false for a frame of another size and copies it to the target unchanged.
        QVERIFY(!field.apply(other, target));
        QCOMPARE(cv::norm(other, target, cv::NORM_INF), 0.0);
    }

    // As a pipeline stage it corrects frames of its size in place, passes others, and
    // takes a new correction, or none, while another thread runs frames through it.
    void stage_correctsFramesOfItsSizeWhileReplaced()
    {
        cv::RNG rng(5);
        const cv::Mat light = SyntheticField::illumination(frameSize, 0.7);
        const cv::Mat blank = SyntheticField::blank(frameSize, 180.0);
        const FlatField field = FlatField::fromBlankField(averagedField(blank, light, 3.0, rng));
        FlatFieldStage stage;
        const cv::Mat original = SyntheticField::frame(blank, light, 3.0, rng);

        cv::Mat frame = original.clone();
        // With no field set, the stage leaves the frame as it was.
        stage.apply(frame);
        QCOMPARE(cv::norm(frame, original, cv::NORM_INF), 0.0);
        stage.setField(field);
        QVERIFY(!stage.field().isNull());
        stage.apply(frame);
        QVERIFY(SyntheticField::cornerToCentre(frame) >= 0.97);
        cv::Mat other(cv::Size(320, 240), CV_8UC3, cv::Scalar(50, 60, 70));
        stage.apply(other);
        QCOMPARE(other.at<cv::Vec3b>(0, 0), cv::Vec3b(50, 60, 70));
        // One frame corrected, the 640x480 one after setField; two passed, the one before it and
        // the 320x240 one.
        QCOMPARE(stage.correctedFrames(), qint64(1));
        QCOMPARE(stage.passedFrames(), qint64(2));

        std::atomic<bool> stop{false};
        std::atomic<int> wrong{0};
        // Each pass applies the stage to a fresh copy of the original and compares it with both
        // the original and a directly corrected copy; matching neither means a swap landed partway
        // through a frame.
        std::thread processing([&] {
            cv::Mat corrected;
            field.apply(original, corrected);
            while (!stop) {
                cv::Mat work = original.clone();
                stage.apply(work);
                // Either corrected whole or left whole, never half.
                if (cv::norm(work, original, cv::NORM_INF) != 0.0 && cv::norm(work, corrected, cv::NORM_INF) != 0.0)
                    ++wrong;
            }
        });
        for (int i = 0; i < 200; ++i)
            stage.setField(i % 2 ? field : FlatField());
        stop = true;
        processing.join();
        QCOMPARE(wrong.load(), 0);
    }

    void calibration_refusesUnsuitableFields_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("cornerRatio");
        QTest::addColumn<int>("expected");
        // Level 300 clips in the middle and 255 everywhere; 15 is too dark; 40 and 235 are
        // accepted, so both limits lie between those levels.
        QTest::addRow("clipped in the middle") << 300.0 << 0.6 << int(FlatField::Refusal::Clipped);
        QTest::addRow("white all over") << 255.0 << 1.0 << int(FlatField::Refusal::Clipped);
        QTest::addRow("nearly black") << 15.0 << 0.7 << int(FlatField::Refusal::TooDark);
        QTest::addRow("dim but usable") << 40.0 << 0.7 << int(FlatField::Refusal::None);
        QTest::addRow("bright but below clipping") << 235.0 << 0.7 << int(FlatField::Refusal::None);
    }

    void calibration_refusesUnsuitableFields()
    {
        QFETCH(double, level);
        QFETCH(double, cornerRatio);
        QFETCH(int, expected);
        cv::RNG rng(3);
        const cv::Size small(320, 240);
        const cv::Mat mean = averagedField(SyntheticField::blank(small, level),
                                           SyntheticField::illumination(small, cornerRatio), 3.0, rng);
        // Starting at None means the refusing rows prove that fromBlankField writes the refusal.
        FlatField::Refusal refusal = FlatField::Refusal::None;
        const FlatField field = FlatField::fromBlankField(mean, &refusal);
        QCOMPARE(int(refusal), expected);
        // The field is null exactly when it was refused.
        QCOMPARE(field.isNull(), expected != int(FlatField::Refusal::None));
    }

    // Kept per camera and size: read back it corrects the same way; another size,
    // another camera, a damaged file or a key that is no camera key give none.
    void store_keepsEachCameraAndSize()
    {
        QTemporaryDir folder;
        const FlatFieldStore store(folder.path() + "/FlatFields");
        cv::RNG rng(4);
        const FlatField field = FlatField::fromBlankField(
            averagedField(SyntheticField::blank(frameSize, 170.0), SyntheticField::illumination(frameSize, 0.7), 4.0,
                          rng));
        const QDateTime made = QDateTime::currentDateTime();
        QString reason;
        // Saved under an upper-case key, read back under a lower-case one, and the entry lists the
        // camera in lower case.
        QVERIFY2(store.save("0C45:6366", field, made, &reason), qPrintable(reason));
        // A key carrying path parts is refused.
        QVERIFY(!store.save("../../x:1", field, made, &reason));

        FlatFieldStore::Entry entry;
        const FlatField read = store.load("0c45:6366", QSize(640, 480), &entry);
        QVERIFY(!read.isNull());
        QCOMPARE(entry.camera, QString("0c45:6366"));
        QCOMPARE(entry.frameSize, QSize(640, 480));
        QCOMPARE(entry.made, made);
        // The read gains equal the saved ones exactly, not just closely.
        QCOMPARE(cv::norm(read.gains(), field.gains(), cv::NORM_INF), 0.0);

        QVERIFY(store.load("0c45:6366", QSize(1280, 720)).isNull());
        QVERIFY(store.load("0c45:6367", QSize(640, 480)).isNull());
        QCOMPARE(store.entries("0c45:6366").size(), 1);
        QCOMPARE(store.entries("0c45:6366").first().frameSize, QSize(640, 480));
        QVERIFY(store.entries("1234:5678").isEmpty());

        // A damaged file is no calibration, and is not listed as one.
        const QString path = folder.path() + "/FlatFields/FlatField-0c45-6366-640x480.json";
        QVERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Cutting the file in half damages it; load then gives a null field and entries lists
        // nothing, yet remove still succeeds.
        file.resize(file.size() / 2);
        file.close();
        QVERIFY(store.load("0c45:6366", QSize(640, 480)).isNull());
        QVERIFY(store.entries("0c45:6366").isEmpty());
        QVERIFY(store.remove("0c45:6366", QSize(640, 480)));
    }
};

QTEST_GUILESS_MAIN(TestFlatField)
#include "tst_flatfield.moc"
