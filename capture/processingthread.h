#pragma once

#include "capture/processingflags.h"
#include "capture/recordingguard.h"
#include "capture/videorecorder.h"
#include "common/scalebar.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>

class ImageBuffer;

// Takes frames out of the frame buffer, stamps the date and time and draws the
// scale bar when asked, sends each as a picture for display and appends it to an
// open recording, pausing 16 ms after a frame unless another one waits. Its slots
// run on the thread that owns the object (the user-interface thread); they queue
// what they ask for under settingsMutex, and the loop carries it out in the order
// asked, with the frames that follow. The loop alone touches the video writer,
// outside the lock.
class ProcessingThread : public QThread
{
    Q_OBJECT
public:
    // The values captureStatus() reports.
    enum CaptureStatusCode {
        RecordingFailed = -1,   // the file could not be opened, or no frame came for it
        RecordingFinished = 0,  // the recording has ended and its file is finished
        RecordingStarted = 1,   // the file is open and frames are being appended
    };

    // What the last finished recording holds.
    struct RecordingSummary
    {
        QString fileName;
        QSize frameSize;
        qint64 frames = 0;          // frames in the file, repeats included
        qint64 distinctFrames = 0;  // processed frames that went into the file
        qint64 skippedFrames = 0;   // processed frames left out to keep the rate
        double framesPerSecond = 0.0;
        double seconds = 0.0;
        QString writer;
    };

    // Works on frames of width x height until a frame of another size arrives.
    ProcessingThread(ImageBuffer *buffer, int width, int height, QObject *parent = nullptr);
    ~ProcessingThread() override;

    // Asks the loop to end after its current pass; also ends a wait for a frame.
    // A recording still open is finished when the loop ends.
    void stopProcessingThread();
    // Asks for a recording into fileName, finishing one still open first. The file
    // is opened with the next frame, at that frame's size, and the recording
    // starts with it (see captureStatus()).
    void startVideoCapture(const QString &fileName);
    // Adds one pass time (ms) to the frame-rate statistics.
    void updateFPS(double loopTime);
    // A measured frame rate as recordings take it: whole frames per second, or
    // halves below 15 fps, where cameras offer rates such as 7.5 and 12.5.
    static double roundFrameRate(double framesPerSecond);

    // The running frame-rate average (0 until 16 passes have been timed).
    double getAverageFps() const;
    // How often the average has been renewed (once every 16 timed passes).
    int averageRenewals() const;
    // Makes new recordings take framesPerSecond, the rate the source states for
    // itself, from their first frame; 0 goes back to the measured rate.
    void setStatedFrameRate(double framesPerSecond);
    // The frame rate a recording opened now would get: the stated rate, else the
    // running average, else 19200 / frame width.
    double recordingFrameRate() const;
    // The size of the working image.
    QSize frameSize() const;
    // True from a recording's request until its file is finished (or could not be
    // opened).
    bool isRecording() const;
    // Why the last recording could not start (empty when it did).
    QString recordingError() const;
    // When the first frame of the open (or last) recording was taken, in
    // MonotonicClock ms; -1 before any recording opened.
    qint64 recordingStartedAtMs() const;
    // The figures of the last finished recording.
    RecordingSummary lastRecording() const;

    // Draws text into image as the date-time stamp appears: red, Hershey simplex at
    // half size, its baseline starting at (0, 20).
    static void drawStamp(cv::Mat &image, const QByteArray &text);

signals:
    // One processed picture per frame (null when the frame could not be converted).
    void newFrame(const QImage &frame);
    // Recording status of fileName, one of CaptureStatusCode: 1 after the file has
    // opened with its first frame, 0 once it has been finished, -1 when it could
    // not be opened or the pipeline stopped before any frame came for it (then no
    // file is left).
    void captureStatus(QString fileName, int status);
    // The recording into fileName had to end early because its file could not be
    // written on (reason says why: a full disk, a removed folder, ...). What was
    // recorded is finished as usual; its captureStatus 0 follows.
    void recordingInterrupted(QString fileName, QString reason);

public slots:
    // Takes over the per-frame switches.
    void updateProcessingFlags(ProcessingFlags flags);
    // Asks for a recording into fname (see startVideoCapture()).
    void startAvi(QString fname);
    // Ends the recording after one more frame: the next frame, or the first one of
    // a recording still waiting for it.
    void stopAvi();
    // Ends the recording with the first frame taken at or after capturedAtMs
    // (MonotonicClock ms), whenever that frame is processed: frames taken before it
    // all go in, however far the loop lags behind.
    void stopAviAt(qint64 capturedAtMs);

protected:
    void run() override;

private:
    // A recording request: start one into fileName, or stop the open one with the
    // first frame taken at or after stopAtMs (-1: the next frame); a request that
    // comes after a stop that waits makes it take effect at once.
    struct Command
    {
        bool start = false;
        QString fileName;
        qint64 stopAtMs = -1;
    };

    void stampDateTime();
    // Carries out requested with the frame taken capturedAtMs; returns those that
    // wait for a later frame.
    QList<Command> carryOut(const QList<Command> &requested, qint64 capturedAtMs);
    void openRecording(const QString &fileName, qint64 capturedAtMs);
    void appendFrame(qint64 capturedAtMs);
    // Draws the scale bar of calibration into the frame, where it fits the frame.
    void drawScaleBar(const Calibration &calibration);
    void finishRecording();
    void failRecording(const QString &fileName, const QString &reason);
    void publishRecordingState();

    ImageBuffer *frameBuffer;
    QMutex stopMutex;
    bool stopRequested = false;
    std::atomic<int> frameWidth;
    std::atomic<int> frameHeight;
    cv::Mat workImage;
    QImage frame;
    QElapsedTimer loopTimer;
    QList<double> fpsSamples;
    int sampleCount = 0;
    std::atomic<double> averageFps{0.0};
    std::atomic<int> renewals{0};
    std::atomic<double> statedFps{0.0};

    // Guards what the slots and the loop share: the switches, the requests not yet
    // carried out, and what the loop tells about its recordings.
    mutable QMutex settingsMutex;
    ProcessingFlags flags;
    QList<Command> commands;
    bool recordingActive = false;
    qint64 startedAtMs = -1;
    // The switches changed since the loop last took them.
    bool flagsChanged = false;
    QString startError;
    RecordingSummary finished;

    // The loop's own: the open recording and its file.
    QString videoFileName;
    VideoRecorder videoWriter;
    RecordingGuard outputGuard;
    bool frameAppended = false;
    bool writeFailed = false;
    // The bar last drawn, kept while frame size and calibration stay the same.
    std::optional<ScaleBar> scaleBar;
    QSize scaleBarFrame;
};
