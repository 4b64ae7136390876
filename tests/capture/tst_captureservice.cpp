#include "capture/captureservice.h"
#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/photocalibrations.h"
#include "tests/common/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <opencv2/imgproc.hpp>

// Pictures made from frames elsewhere (a stacked or stitched picture) become photos
// the way the camera's own do: a date-time name in the photo folder, one whole JPEG,
// the camera's calibration when it fits the picture, and a report to list it by.
class TestCaptureService : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestEnvironment::setIdentity();
        TestEnvironment::resetHome();
        TestEnvironment::resetSettings();
    }

    void savePhoto_madePicture_isAPhotoOfTheFolder_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("calibrated");
        QTest::addRow("the camera's shape") << QSize(1280, 1024) << true;
        QTest::addRow("a stitched strip") << QSize(2400, 600) << false;
    }

    void savePhoto_madePicture_isAPhotoOfTheFolder()
    {
        QFETCH(QSize, size);
        QFETCH(bool, calibrated);
        CalibrationRequest request;
        request.linePixels = 1000;
        request.lengthText = "500";
        request.unit = LengthUnit::Micrometre;
        request.name = "10x";
        request.pictureSize = QSize(2560, 2048);
        Calibration made;
        QCOMPARE(CalibrationStore::shared()->add(request, &made), CalibrationRefusal::None);

        CameraSession session(CameraSource::demo());
        CaptureService service(&session);
        QSignalSpy saved(&service, &CaptureService::photoSaved);
        QSignalSpy failed(&service, &CaptureService::failed);
        cv::Mat picture(size.height(), size.width(), CV_8UC3, cv::Scalar(30, 60, 200));
        cv::rectangle(picture, cv::Rect(0, 0, size.width() / 2, size.height()), cv::Scalar(200, 200, 200), cv::FILLED);

        const CaptureService::Photo photo = service.savePhoto(picture);
        QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
        QCOMPARE(photo.size, size);
        const QString folder = GlobalSettings::instance()->photoDir;
        QCOMPARE(QFileInfo(photo.fileName).absolutePath(), QDir(folder).absolutePath());
        QVERIFY2(QRegularExpression("^\\d{15}\\.jpg$").match(QFileInfo(photo.fileName).fileName()).hasMatch(),
                 qPrintable(photo.fileName));
        // One whole JPEG and no temporary file beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(photo.fileName).fileName()});
        QImageReader reader(photo.fileName);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage read = reader.read();
        QCOMPARE(read.size(), size);
        // Colours as given (BGR in, the same colours out): the right half is red.
        const QColor right = read.pixelColor(size.width() * 3 / 4, size.height() / 2);
        QVERIFY2(right.red() > 150 && right.blue() < 80, qPrintable(right.name()));
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), photo.fileName);
        QCOMPARE(failed.count(), 0);
        const std::optional<Calibration> recorded = PhotoCalibrations::shared()->calibrationOf(photo.fileName);
        QCOMPARE(bool(recorded), calibrated);
        if (calibrated)
            QCOMPARE(recorded->id, made.id);
    }

    // A folder that cannot take the photo: said, in the result and to the user, and
    // nothing listed.
    void savePhoto_unwritable_saysWhy()
    {
        CameraSession session(CameraSource::demo());
        CaptureService service(&session);
        QSignalSpy saved(&service, &CaptureService::photoSaved);
        QSignalSpy failed(&service, &CaptureService::failed);
        const QString file = "/nonexistent-folder/x.jpg";
        const CaptureService::Photo photo = service.savePhoto(cv::Mat(48, 64, CV_8UC3, cv::Scalar::all(90)), file);
        QVERIFY(photo.fileName.isEmpty());
        QVERIFY(!photo.error.isEmpty());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.at(0).at(0).toString().contains(file));
    }
};

QTEST_GUILESS_MAIN(TestCaptureService)
#include "tst_captureservice.moc"
