/*
 * Turns the session's newest frame into JPEG photos and video stills, counts recordings awaiting
 * their end report, and words failures. A photo flows from takePhoto() through savePhoto():
 * converted to QImage, its density halved, written by save(), its calibration recorded, then
 * photoSaved(). A video flows from setRecording() through prepareVideo(), which writes the still,
 * and startRecording(), which raises the pending count. The session's captureStatus reaches
 * onCaptureStatus(), which lowers the count before re-emitting. Failures meant for the window go
 * out through failed(); the *Line methods give English text for the terminal.
 */
#include "capture/captureservice.h"

#include "capture/camerasession.h"
#include "capture/camerasource.h"
#include "capture/iplimagetoqimage.h"
#include "capture/recordersink.h"
#include "common/atomicfile.h"
#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "common/photocalibrations.h"
#include "common/productinfo.h"
#include "platform/v4l2cameradevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>

#include <cerrno>
#include <cstring>

// The window's texts are translated in the context they have always had, "MainWindow".
namespace {

// Fixed-width fields from year to millisecond, so names sort in time order.
const char *const captureTimeFormat = "yyMMddhhmmsszzz";
// The JPEG quality of photos.
const int photoQuality = 95;

} // namespace

CaptureService::CaptureService(CameraSession *session, QObject *parent)
    : QObject(parent)
    , session(session)
{
    // Connected here so every recording report passes through the pending bookkeeping.
    connect(session, &CameraSession::captureStatus, this, &CaptureService::onCaptureStatus);
    // Only text is reported here; the pending count follows captureStatus alone.
    connect(session, &CameraSession::recordingInterrupted, this, [this](const QString &fileName, const QString &reason) {
        emit failed(QCoreApplication::translate("MainWindow", "Recording stopped: %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), reason));
    });
}

QString CaptureService::baseNameIn(const QString &folder)
{
    // The mkpath result is ignored: a folder that cannot be made shows up when save() fails to
    // write into it.
    QDir().mkpath(folder);
    return folder + "/" + QDateTime::currentDateTime().toString(QString::fromLatin1(captureTimeFormat));
}

int CaptureService::halvedDotsPerMeter(int dotsPerMeter)
{
    // Adds 0.5 and truncates: 3780 gives 1890, and 3779 gives 1889.5 + 0.5 = 1890.
    return int(dotsPerMeter * 0.5 + 0.5);
}

bool CaptureService::hasPicture() const
{
    // Null until the session's first frame has come.
    return session->stillFrame() != nullptr;
}

CaptureService::Photo CaptureService::takePhoto(const QString &fileName)
{
    const FramePtr frame = session->stillFrame();
    if (!frame)
        return Photo();
    return savePhoto(frame->picture, fileName);
}

CaptureService::Photo CaptureService::savePhoto(const cv::Mat &bgr, const QString &fileName)
{
    Photo photo;
    // A given name is used as it is, whatever its suffix.
    const QString target =
        fileName.isEmpty() ? baseNameIn(GlobalSettings::instance()->photoDir) + ".jpg" : fileName;
    qCDebug(logCamera).noquote() << target;

    QImage picture = IplImageToQImage(bgr);
    picture.setDotsPerMeterX(halvedDotsPerMeter(picture.dotsPerMeterX()));
    picture.setDotsPerMeterY(halvedDotsPerMeter(picture.dotsPerMeterY()));
    // Set before writing, so a failed result still carries the size.
    photo.size = picture.size();
    // On failure save() has already emitted failed() and filled photo.error; fileName stays empty.
    if (!save(picture, target, photoQuality, &photo.error))
        return photo;
    photo.fileName = target;
    // The photo is measured next week with the calibration it was taken with.
    PhotoCalibrations *calibrations = PhotoCalibrations::shared();
    const std::optional<Calibration> calibration = CalibrationStore::shared()->current();
    // A calibration that cannot be remembered is reported, but the photo still counts as saved and
    // photoSaved() follows.
    if (calibration && calibration->fits(picture.size()) && !calibrations->remember(target, calibration)) {
        emit failed(QCoreApplication::translate("MainWindow", "Could not keep the calibration of %1: %2")
                        .arg(QDir::toNativeSeparators(target), calibrations->errorString()));
    }
    emit photoSaved(target);
    return photo;
}

QString CaptureService::prepareVideo()
{
    const FramePtr frame = session->stillFrame();
    if (!frame)
        return QString();
    // The still and the video share this base name and differ only in suffix.
    const QString baseName = baseNameIn(GlobalSettings::instance()->videoDir);
    // The still beside the video stands for it in the video list.
    if (!save(IplImageToQImage(frame->picture), baseName + ".jpg", -1, nullptr))
        return QString();
    return baseName + ProductInfo::videoSuffix;
}

void CaptureService::startRecording(const QString &fileName)
{
    // A closed session would never report, so the count is not raised for it.
    if (!session->isOpen())
        return;
    // Raised at request time, so the frame size stays locked from the moment a recording is asked
    // for.
    setPending(pending + 1);
    session->startRecording(fileName);
}

void CaptureService::stopRecording()
{
    // Also before the start has been reported: the recording then ends with its
    // first frame.
    if (pending > 0)
        session->stopRecording();
}

void CaptureService::setRecording(bool on)
{
    if (!on) {
        stopRecording();
        return;
    }
    // An empty name means no frame yet or a still that failed (already reported); no recording is
    // started.
    const QString fileName = prepareVideo();
    if (!fileName.isEmpty())
        startRecording(fileName);
}

int CaptureService::recordingsPending() const
{
    return pending;
}

void CaptureService::onCaptureStatus(const QString &fileName, int status)
{
    // Any report other than a start ends a recording. qMax keeps the count at zero when a report
    // matches no request.
    if (status != RecorderSink::RecordingStarted)
        setPending(qMax(0, pending - 1));
    if (status == RecorderSink::RecordingFailed) {
        // The writer did not open: nothing was recorded; the still picture stays.
        emit failed(QCoreApplication::translate("MainWindow", "Could not record %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), session->recordingError()));
    }
    // Re-emitted after the count has moved, so listeners see it up to date.
    emit captureStatus(fileName, status);
}

void CaptureService::setPending(int newPending)
{
    // Signals only a real change.
    if (newPending == pending)
        return;
    pending = newPending;
    emit recordingsPendingChanged(pending);
}

bool CaptureService::save(const QImage &image, const QString &fileName, int quality, QString *reason)
{
    // Written through a temporary file, so that a full disk leaves no broken picture.
    QString why;
    // Photos and stills are JPEG whatever their names say (a command line may give any).
    if (AtomicFile::writeImage(image, fileName, quality, &why, "jpeg"))
        return true;
    // reason may be null (prepareVideo() passes none); why still fills the message below.
    if (reason)
        *reason = why;
    emit failed(QCoreApplication::translate("MainWindow", "Could not save %1: %2")
                    .arg(QDir::toNativeSeparators(fileName), why));
    return false;
}

QString CaptureService::cameraOpenFailure(int longestName, bool *lasting) const
{
    const CameraSource &source = session->source();
    const int openError = session->openError();
    // Set true first; only the closing fallback clears it, marking a busy camera worth retrying.
    if (lasting)
        *lasting = true;
    if (source.kind() == CameraSource::Kind::Stream) {
        QString why;
        switch (source.streamFailure(openError)) {
        case CameraSource::StreamFailure::TimedOut:
            why = QCoreApplication::translate("MainWindow", "it sent no picture within %1 s")
                      .arg(CameraSource::setupWaitMs / 1000);
            break;
        case CameraSource::StreamFailure::SystemError:
            why = QString::fromLocal8Bit(std::strerror(openError));
            break;
        case CameraSource::StreamFailure::PipelineNotStarted:
            why = QCoreApplication::translate("MainWindow", "GStreamer could not start the pipeline");
            break;
        case CameraSource::StreamFailure::Unreadable:
            why = QCoreApplication::translate("MainWindow", "no video reader could read it");
            break;
        }
        QString name = source.streamSource();
        // With longestName 20 and a 30-character name, the first 17 characters plus "..." make 20.
        if (longestName > 0 && name.size() > longestName)
            name = name.left(longestName - 3) + QStringLiteral("...");
        return QCoreApplication::translate("MainWindow", "The camera source \"%1\" could not be opened: %2. Retrying...")
            .arg(name, why);
    }
    // Only V4l2 gets this advice, naming the node of the session's camera index.
    if (openError == EACCES && source.kind() == CameraSource::Kind::V4l2) {
        return QCoreApplication::translate("MainWindow",
                                           "The camera cannot be opened: permission denied. Add your user to the "
                                           "\"video\" group (sudo usermod -aG video $USER) and log in again; the "
                                           "camera needs read and write access to %1.")
            .arg(V4l2CameraDevice::nodePath(session->cameraIndex()));
    }
    if (lasting)
        *lasting = false;
    return QCoreApplication::translate("MainWindow", "The camera was found but could not be opened. Close other programs that use it; retrying...");
}

QString CaptureService::cameraOpenFailureLine() const
{
    // 5000 ms gives 5 s.
    const int openSeconds = CameraSource::setupWaitMs / 1000;
    const CameraSource &source = session->source();
    const int openError = session->openError();
    if (source.kind() == CameraSource::Kind::Stream) {
        QString why;
        switch (source.streamFailure(openError)) {
        case CameraSource::StreamFailure::TimedOut:
            why = QString("it did not answer within %1 s").arg(openSeconds);
            break;
        case CameraSource::StreamFailure::SystemError:
            why = QString::fromLocal8Bit(std::strerror(openError));
            break;
        case CameraSource::StreamFailure::PipelineNotStarted:
            why = "GStreamer could not start the pipeline (GST_DEBUG=3 shows why)";
            break;
        case CameraSource::StreamFailure::Unreadable:
            why = "no video reader could read it";
            break;
        }
        return QString("cannot open the camera source \"%1\": %2").arg(source.streamSource(), why);
    }
    const QString node = V4l2CameraDevice::nodePath(session->cameraIndex());
    // Unlike the window text, busy, timeout and other errno values each get their own line; 0
    // means the open left no errno.
    switch (openError) {
    case EACCES:
        return QString("cannot open %1: permission denied. Add your user to the \"video\" group "
                       "(sudo usermod -aG video $USER) and log in again; the camera needs read and write access.")
            .arg(node);
    case EBUSY:
        return QString("cannot open %1: the camera is in use by another program").arg(node);
    case ETIMEDOUT:
        // Chained arg() calls, since the node is a string and the seconds an int.
        return QString("cannot open %1: the camera did not answer within %2 s").arg(node).arg(openSeconds);
    case 0:
        return QString("cannot open %1: the camera was found but could not be opened").arg(node);
    default:
        return QString("cannot open %1: %2").arg(node, QString::fromLocal8Bit(std::strerror(openError)));
    }
}

QString CaptureService::writeFailureLine(const QString &fileName, const QString &reason)
{
    return QString("cannot write \"%1\": %2").arg(fileName, reason);
}
