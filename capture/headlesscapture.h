#pragma once

#include "capture/camerasource.h"
#include "common/commandlineoptions.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class CameraSession;
class CaptureService;
class QEventLoop;
class TimeLapseSink;

// A photo, a recording or a time-lapse taken from the command line without a window, through
// the same pipeline the window uses. Needs a running QCoreApplication.
class HeadlessCapture : public QObject
{
    Q_OBJECT
public:
    // Takes what options ask for (a photo or a recording) from the camera of source.
    HeadlessCapture(const CommandLineOptions &options, const CameraSource &source, QObject *parent = nullptr);
    ~HeadlessCapture() override;

    // Takes the photo or makes the recording, prints one summary line to stdout
    // (or an error to stderr) and returns the process exit code: 0 on success,
    // 1 when there is no camera or the file cannot be written.
    int run();

    // The summary line of a successful run, or the error of a failed one.
    QString summary() const;
    QString errorString() const;

    // True when a recording from a source that states no frame rate may start:
    // the processing loop's frame-rate average has been renewed renewals times and
    // the last two agree, or it has had time enough to settle.
    static bool frameRateSettled(int renewals, double average, double previousAverage);

    // How long to wait for the camera's first frame, opening included, before giving up.
    static constexpr int firstFrameTimeoutMs = 10000;

private:
    // Finds and opens the camera; false when there is none or it does not open.
    bool openCamera();
    // The session gave up a camera silent for too long: a running recording was
    // finished and is reported, otherwise the run ends with an error.
    void onCameraLost();
    // Ends the run with why nothing (more) was saved, after the reports already on
    // their way, unless one of them ends it.
    void concludeAfterReports();
    void onFrame(const QImage &frame);
    void onCaptureStatus(const QString &fileName, int status);
    void onSourceEnded();
    void stopOnceDrained();
    void startRecording();
    void stopRecording();
    // Starts the time-lapse series of the options on the open pipeline.
    void startTimeLapse();
    // Ends the series (why, when it ended early; empty when it is complete), finishes
    // its file and the run.
    void endTimeLapse(const QString &why);
    // Stops the pipeline (finishing the file) if the recording has not ended some
    // seconds after delayMs from now.
    void finishPipelineAfter(qint64 delayMs);
    void finish(const QString &error);

    CommandLineOptions options;
    CameraSession *session = nullptr;
    CaptureService *service = nullptr;
    std::shared_ptr<TimeLapseSink> timeLapse;
    QEventLoop *loop = nullptr;
    bool recordingRequested = false;
    bool stopRequested = false;
    bool interrupted = false;
    bool rateMeasured = false;
    bool sourceEnded = false;
    bool cameraFound = false;
    int seenRenewals = 0;
    double lastAverage = 0.0;
    QSize frameSize;
    // Why the recording had to end early (a full disk); empty while it has not.
    QString writeFailure;
    QString result;
    QString error;
};
