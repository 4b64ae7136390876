#pragma once

#include "capture/processingflags.h"
#include "capture/recordingguard.h"
#include "capture/videorecorder.h"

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

// Takes frames out of the frame buffer, stamps the date and time when asked,
// sends each as a picture for display and appends it to an open recording,
// pausing 16 ms after each frame. Its slots run on the thread that owns the
// object (the user-interface thread); settingsMutex keeps them apart from the loop.
class ProcessingThread : public QThread
{
    Q_OBJECT
public:
    // The values captureStatus() reports.
    enum CaptureStatusCode {
        RecordingFailed = -1,   // the file could not be opened; no recording runs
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
        double seconds = 0.0;
        QString writer;
    };

    // Works on frames of width x height until a frame of another size arrives.
    ProcessingThread(ImageBuffer *buffer, int width, int height, QObject *parent = nullptr);
    ~ProcessingThread() override;

    // Asks the loop to end after its current pass; also ends a wait for a frame.
    void stopProcessingThread();
    // Opens fileName for recording at the current frame rate (see captureStatus()).
    void startVideoCapture(const QString &fileName);
    // Adds one pass time (ms) to the frame-rate statistics.
    void updateFPS(int loopTime);

    // The running frame-rate average (0 until 16 passes have been timed).
    int getAverageFps() const;
    // How often the average has been renewed (once every 16 timed passes).
    int averageRenewals() const;
    // The frame rate a recording started now would get.
    double recordingFrameRate() const;
    // The size of the working image.
    QSize frameSize() const;
    // True while a recording is open.
    bool isRecording() const;
    // Why the last recording could not start (empty when it did).
    QString recordingError() const;
    // The figures of the last finished recording.
    RecordingSummary lastRecording() const;

    // Draws text into image as the date-time stamp appears: red, Hershey simplex at
    // half size, its baseline starting at (0, 20).
    static void drawStamp(cv::Mat &image, const QByteArray &text);

signals:
    // One processed picture per frame (null when the frame could not be converted).
    void newFrame(const QImage &frame);
    // Recording status of fileName, one of CaptureStatusCode: 1 after the file has
    // opened, 0 once it has been finished, -1 when it could not be opened.
    void captureStatus(QString fileName, int status);
    // The recording into fileName had to end early because its file could not be
    // written on (reason says why: a full disk, a removed folder, ...). What was
    // recorded is finished as usual; its captureStatus 0 follows.
    void recordingInterrupted(QString fileName, QString reason);

public slots:
    // Takes over the per-frame switches.
    void updateProcessingFlags(ProcessingFlags flags);
    // Starts recording into fname; an open recording is finished first.
    void startAvi(QString fname);
    // Ends the recording after one more frame.
    void stopAvi();

protected:
    void run() override;

private:
    void stampDateTime();
    void finishRecording();

    ImageBuffer *frameBuffer;
    QMutex stopMutex;
    bool stopRequested = false;
    std::atomic<int> frameWidth;
    std::atomic<int> frameHeight;
    cv::Mat workImage;
    QImage frame;
    QElapsedTimer loopTimer;
    int loopTime = 0;
    QList<int> fpsSamples;
    int sampleCount = 0;
    int fpsSum = 0;
    std::atomic<int> averageFps{0};
    std::atomic<int> renewals{0};

    mutable QMutex settingsMutex;
    ProcessingFlags flags;
    QString videoFileName;
    std::atomic<bool> recording{false};
    VideoRecorder videoWriter;
    RecordingGuard outputGuard;
    bool writeFailed = false;
    QString startError;
    RecordingSummary finished;
};
