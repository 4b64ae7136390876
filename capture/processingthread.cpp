#include "capture/processingthread.h"

#include "capture/framestage.h"
#include "capture/imagebuffer.h"
#include "capture/sinkdelivery.h"
#include "common/logcategories.h"

#include <algorithm>
#include <cmath>
#include <utility>

ProcessingThread::ProcessingThread(ImageBuffer *buffer, int width, int height, QObject *parent)
    : QThread(parent)
    , frameBuffer(buffer)
    , frameWidth(width)
    , frameHeight(height)
    , sinks(std::make_shared<const Sinks>())
    , stages(std::make_shared<const Stages>())
{
}

ProcessingThread::~ProcessingThread()
{
    // A stream that never ran still ends for its sinks: a recording asked for is
    // answered. Deliveries the loop has ended already are not ended twice.
    QMutexLocker changing(&sinkChangeMutex);
    for (const std::shared_ptr<SinkDelivery> &delivery : currentSinks()->deliveries)
        delivery->finish(true);
}

void ProcessingThread::run()
{
    for (const std::shared_ptr<SinkDelivery> &delivery : currentSinks()->deliveries)
        delivery->begin();
    forever {
        stopMutex.lock();
        if (stopRequested)
            break;
        stopMutex.unlock();

        // Timed to the microsecond: whole milliseconds would lose up to one in
        // every pass and make a 30 fps camera read as 31.
        const double loopTime = loopTimer.isValid() ? loopTimer.nsecsElapsed() / 1e6 : 0.0;
        loopTimer.start();

        qint64 capturedAtMs = -1;
        // The buffer hands over a copy of its own, so it becomes the frame's picture.
        cv::Mat picture = frameBuffer->getFrame(&capturedAtMs);
        if (picture.empty()) {
            // An empty frame is also how a stop request ends the wait for a frame.
            QMutexLocker stopLocker(&stopMutex);
            if (!stopRequested)
                qCDebug(logRecording) << "ERROR: Processing thread received a NULL image.";
            continue;
        }
        if (picture.cols == 0) {
            QThread::msleep(16);
            continue;
        }
        frameWidth = picture.cols;
        frameHeight = picture.rows;

        settingsMutex.lock();
        const std::shared_ptr<const Stages> corrections = stages;
        if (std::exchange(flagsChanged, false))
            overlay.setFlags(flags);
        settingsMutex.unlock();
        if (!corrections->empty()) {
            QMutexLocker running(&stageMutex);
            for (const std::shared_ptr<FrameStage> &stage : *corrections)
                stage->apply(picture);
        }

        const std::shared_ptr<const Sinks> targets = currentSinks();
        auto frame = std::make_shared<CameraFrame>();
        const bool cleanWanted = targets->needs.testFlag(FrameSink::CleanPicture);
        if (overlay.isActive()) {
            // The overlays go into a copy only when a sink reads the clean picture too.
            if (cleanWanted) {
                frame->clean = picture;
                picture = picture.clone();
            }
            overlay.draw(picture);
        } else if (cleanWanted) {
            frame->clean = picture;
        }
        frame->picture = picture;
        frame->capturedAtMs = capturedAtMs;
        frame->sequence = quint64(sequence.fetch_add(1));
        updateFPS(loopTime);
        frame->framesPerSecond = recordingFrameRate();
        const FramePtr shared = std::move(frame);
        for (const std::shared_ptr<SinkDelivery> &delivery : targets->deliveries)
            delivery->offer(shared);
    }
    stopRequested = false;
    frameBuffer->cancelConsumerWake();
    stopMutex.unlock();

    // Every sink gets what is queued for it and hears that the stream ended: a
    // recording still open is finished, so its file plays.
    {
        QMutexLocker changing(&sinkChangeMutex);
        for (const std::shared_ptr<SinkDelivery> &delivery : currentSinks()->deliveries)
            delivery->finish(true);
    }
    qCDebug(logRecording) << "Stopping processing thread...";
}

std::shared_ptr<const ProcessingThread::Sinks> ProcessingThread::currentSinks() const
{
    QMutexLocker locker(&settingsMutex);
    return sinks;
}

void ProcessingThread::setSinks(std::shared_ptr<const Sinks> newSinks)
{
    QMutexLocker locker(&settingsMutex);
    sinks = std::move(newSinks);
}

void ProcessingThread::addSink(std::shared_ptr<FrameSink> sink)
{
    if (!sink)
        return;
    QMutexLocker changing(&sinkChangeMutex);
    const std::shared_ptr<const Sinks> old = currentSinks();
    for (const std::shared_ptr<SinkDelivery> &delivery : old->deliveries) {
        if (delivery->sink() == sink.get())
            return;
    }
    auto delivery = std::make_shared<SinkDelivery>(std::move(sink));
    auto changed = std::make_shared<Sinks>(*old);
    changed->deliveries.push_back(delivery);
    changed->needs |= delivery->needs();
    // Taking frames before the loop can hand it one: none is lost at the start.
    delivery->begin();
    setSinks(std::move(changed));
}

void ProcessingThread::removeSink(FrameSink *sink)
{
    QMutexLocker changing(&sinkChangeMutex);
    const std::shared_ptr<const Sinks> old = currentSinks();
    auto changed = std::make_shared<Sinks>();
    std::shared_ptr<SinkDelivery> removed;
    for (const std::shared_ptr<SinkDelivery> &delivery : old->deliveries) {
        if (delivery->sink() == sink) {
            removed = delivery;
            continue;
        }
        changed->deliveries.push_back(delivery);
        changed->needs |= delivery->needs();
    }
    if (!removed)
        return;
    setSinks(std::move(changed));
    // The loop may still offer it the frame in hand; a finished delivery ignores it.
    removed->finish(false);
}

qint64 ProcessingThread::missedFrames(const FrameSink *sink) const
{
    for (const std::shared_ptr<SinkDelivery> &delivery : currentSinks()->deliveries) {
        if (delivery->sink() == sink)
            return delivery->missedFrames();
    }
    return 0;
}

void ProcessingThread::addStage(std::shared_ptr<FrameStage> stage)
{
    if (!stage)
        return;
    QMutexLocker locker(&settingsMutex);
    auto changed = std::make_shared<Stages>(*stages);
    changed->push_back(std::move(stage));
    stages = std::move(changed);
}

void ProcessingThread::removeStage(FrameStage *stage)
{
    {
        QMutexLocker locker(&settingsMutex);
        auto changed = std::make_shared<Stages>();
        for (const std::shared_ptr<FrameStage> &kept : *stages) {
            if (kept.get() != stage)
                changed->push_back(kept);
        }
        stages = std::move(changed);
    }
    // Waits for a frame that is inside the stages now.
    QMutexLocker running(&stageMutex);
}

void ProcessingThread::stopProcessingThread()
{
    QMutexLocker locker(&stopMutex);
    stopRequested = true;
    frameBuffer->wakeConsumer();
}

void ProcessingThread::updateFPS(double loopTime)
{
    if (loopTime > 0.0) {
        fpsSamples.append(loopTime);
        ++sampleCount;
    }
    if (fpsSamples.size() > 16)
        fpsSamples.removeFirst();
    if (fpsSamples.size() == 16 && sampleCount == 16) {
        // The rate of the average pass, not the average of per-pass rates, which
        // leans toward the faster passes.
        double sum = 0.0;
        while (!fpsSamples.isEmpty())
            sum += fpsSamples.takeFirst();
        averageFps = roundFrameRate(16000.0 / sum);
        ++renewals;
        sampleCount = 0;
    }
}

double ProcessingThread::roundFrameRate(double framesPerSecond)
{
    if (!(framesPerSecond > 0.0))
        return 0.0;
    if (framesPerSecond >= 15.0)
        return std::round(framesPerSecond);
    return std::max(0.5, std::round(framesPerSecond * 2.0) / 2.0);
}

double ProcessingThread::getAverageFps() const
{
    return averageFps;
}

int ProcessingThread::averageRenewals() const
{
    return renewals;
}

void ProcessingThread::setStatedFrameRate(double framesPerSecond)
{
    statedFps = framesPerSecond > 0.0 ? framesPerSecond : 0.0;
}

double ProcessingThread::recordingFrameRate() const
{
    if (statedFps > 0.0)
        return statedFps;
    if (averageFps > 0.0)
        return averageFps;
    return frameWidth > 0 ? 19200.0 / frameWidth : 0.0;
}

QSize ProcessingThread::frameSize() const
{
    return QSize(frameWidth, frameHeight);
}

qint64 ProcessingThread::framesProcessed() const
{
    return sequence;
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags newFlags)
{
    QMutexLocker locker(&settingsMutex);
    flags = newFlags;
    flagsChanged = true;
}
