#pragma once

#include "capture/imagebuffer.h"
#include "capture/processingthread.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>

#include <opencv2/core.hpp>

#include <atomic>

// Collects what a processing thread reports, on the test's own thread.
class PipelineProbe : public QObject
{
public:
    QList<QImage> frames;
    QList<QPair<QString, int>> statuses;

    void attach(ProcessingThread *thread)
    {
        connect(thread, &ProcessingThread::newFrame, this, [this](const QImage &frame) { frames.append(frame); },
                Qt::QueuedConnection);
        connect(thread, &ProcessingThread::captureStatus, this,
                [this](const QString &fileName, int status) { statuses.append({fileName, status}); },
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
