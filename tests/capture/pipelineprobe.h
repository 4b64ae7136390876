#pragma once

#include "capture/framesink.h"
#include "capture/imagebuffer.h"
#include "capture/iplimagetoqimage.h"
#include "capture/processingthread.h"
#include "capture/recordersink.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>
#include <memory>

// A sink that keeps every frame it is handed, in order, for the test to look at.
class ProbeSink : public FrameSink
{
public:
    Delivery delivery() const override { return Delivery::EveryFrame; }
    int queueCapacity() const override { return 1000; }
    QString name() const override { return QStringLiteral("ProbeSink"); }
    void receive(const FramePtr &frame, int) override
    {
        QMutexLocker locker(&mutex);
        frames.append(frame);
    }

    int count() const
    {
        QMutexLocker locker(&mutex);
        return frames.size();
    }
    // The overlaid picture of frame i, as the live view shows it.
    QImage picture(int i) const
    {
        QMutexLocker locker(&mutex);
        return IplImageToQImage(frames.at(i)->picture);
    }
    FramePtr frame(int i) const
    {
        QMutexLocker locker(&mutex);
        return frames.at(i);
    }
    QSize size(int i) const
    {
        QMutexLocker locker(&mutex);
        return QSize(frames.at(i)->picture.cols, frames.at(i)->picture.rows);
    }

private:
    mutable QMutex mutex;
    QList<FramePtr> frames;
};

// Collects what a recorder reports, on the test's own thread.
class RecordingProbe : public QObject
{
public:
    QList<QPair<QString, int>> statuses;
    QList<QPair<QString, QString>> interruptions;

    void attach(RecorderSink *recorder)
    {
        connect(recorder, &RecorderSink::captureStatus, this,
                [this](const QString &fileName, int status) { statuses.append({fileName, status}); },
                Qt::QueuedConnection);
        connect(recorder, &RecorderSink::recordingInterrupted, this,
                [this](const QString &fileName, const QString &reason) { interruptions.append({fileName, reason}); },
                Qt::QueuedConnection);
    }

    int statusCount(int status) const
    {
        int count = 0;
        for (const auto &entry : statuses)
            count += entry.second == status ? 1 : 0;
        return count;
    }
};

// Stands in for the capture thread: queues plain frames of one colour at a set pace.
class FrameFeeder : public QThread
{
public:
    FrameFeeder(ImageBuffer *buffer, const cv::Size &size, int intervalMs)
        : buffer(buffer)
        , size(size)
        , interval(intervalMs)
    {
    }
    ~FrameFeeder() override { stop(); }

    void stop()
    {
        stopping = true;
        buffer->wakeProducer();
        wait();
        buffer->cancelProducerWake();
    }
    void setInterval(int ms) { interval = ms; }

protected:
    void run() override
    {
        const cv::Mat frame(size, CV_8UC3, cv::Scalar(128, 128, 128));
        while (!stopping) {
            buffer->addFrame(frame);
            QThread::msleep(interval);
        }
    }

private:
    ImageBuffer *buffer;
    cv::Size size;
    std::atomic<int> interval;
    std::atomic<bool> stopping{false};
};

// A processing thread on its own buffer with a probe sink and a recorder attached;
// torn down in the pipeline's order.
struct Pipeline
{
    explicit Pipeline(const cv::Size &size = cv::Size(640, 480))
        : buffer(5)
        , thread(&buffer, size.width, size.height)
    {
        thread.addSink(probe);
        thread.addSink(recorder);
        reports.attach(recorder.get());
    }
    ~Pipeline()
    {
        thread.stopProcessingThread();
        thread.wait();
        feeder.reset();
    }
    // Recording requests as the camera session makes them: for the frames to come.
    void startRecording(const QString &fileName) { recorder->startRecording(fileName, thread.framesProcessed()); }
    void stopRecording() { recorder->stopRecording(thread.framesProcessed()); }
    void feed(const cv::Size &size, int intervalMs)
    {
        feeder = std::make_unique<FrameFeeder>(&buffer, size, intervalMs);
        feeder->start();
    }

    ImageBuffer buffer;
    ProcessingThread thread;
    std::shared_ptr<ProbeSink> probe = std::make_shared<ProbeSink>();
    std::shared_ptr<RecorderSink> recorder = std::make_shared<RecorderSink>();
    RecordingProbe reports;
    std::unique_ptr<FrameFeeder> feeder;
};
