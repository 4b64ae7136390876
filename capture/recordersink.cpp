#include "capture/recordersink.h"

#include "capture/fragmentedmp4.h"
#include "common/logcategories.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

RecorderSink::RecorderSink(QObject *parent)
    : QObject(parent)
{
}

RecorderSink::~RecorderSink() = default;

void RecorderSink::receive(const FramePtr &frame, int)
{
    // Requests that came before this frame are carried out with it, in the order
    // asked; the writer works outside the lock, so a slow write never holds up a
    // request.
    mutex.lock();
    int due = 0;
    while (due < commands.size() && commands.at(due).fromSequence <= qint64(frame->sequence))
        ++due;
    const QList<Command> requested = commands.mid(0, due);
    commands.erase(commands.begin(), commands.begin() + due);
    mutex.unlock();
    if (requested.isEmpty() && !videoWriter.isOpened())
        return;
    const QList<Command> waiting = carryOut(requested, *frame);
    if (!waiting.isEmpty()) {
        QMutexLocker locker(&mutex);
        commands = waiting + commands;
    }
}

void RecorderSink::streamEnded()
{
    // A recording still open when the stream ends is finished, so its file plays;
    // one that never got a frame has no file, and says so.
    if (videoWriter.isOpened())
        finishRecording();
    mutex.lock();
    const QList<Command> unserved = std::exchange(commands, {});
    mutex.unlock();
    for (const Command &command : unserved) {
        if (command.start)
            failRecording(command.fileName,
                          QString("nothing was recorded into \"%1\": no frame came from the camera")
                              .arg(command.fileName));
    }
    publishRecordingState();
}

QList<RecorderSink::Command> RecorderSink::carryOut(const QList<Command> &requested, const CameraFrame &frame)
{
    frameAppended = false;
    for (int i = 0; i < requested.size(); ++i) {
        const Command &command = requested.at(i);
        // A stop at a later frame waits for it, unless a request came after it.
        const bool waits = !command.start && command.stopAtMs >= 0 && frame.capturedAtMs < command.stopAtMs
                           && i == requested.size() - 1;
        if (waits && videoWriter.isOpened()) {
            if (!frameAppended)
                appendFrame(frame);
            if (videoWriter.isOpened())
                return requested.mid(i);
            continue;
        }
        // A recording ends with one more frame, this one, so that even one ended
        // before its first frame came holds a frame; it is finished and reported
        // like any other, also when the next one's start is what ends it.
        if (videoWriter.isOpened()) {
            if (!frameAppended)
                appendFrame(frame);
            if (videoWriter.isOpened())
                finishRecording();
        }
        if (command.start)
            openRecording(command.fileName, frame);
    }
    if (videoWriter.isOpened() && !frameAppended)
        appendFrame(frame);
    return {};
}

void RecorderSink::openRecording(const QString &fileName, const CameraFrame &frame)
{
    frameAppended = false;
    const bool opened =
        videoWriter.open(fileName, cv::Size(frame.picture.cols, frame.picture.rows), frame.framesPerSecond);
    if (!opened) {
        failRecording(fileName, videoWriter.errorString());
        return;
    }
    outputGuard.start(fileName, videoWriter.writer() == VideoRecorder::Writer::GStreamer);
    videoFileName = fileName;
    mutex.lock();
    startError.clear();
    startedAtMs = frame.capturedAtMs;
    mutex.unlock();
    publishRecordingState();
    emit captureStatus(fileName, RecordingStarted);
}

void RecorderSink::appendFrame(const CameraFrame &frame)
{
    videoWriter.write(frame.picture, frame.capturedAtMs);
    frameAppended = true;
    const QString problem = outputGuard.check(videoWriter.framesWritten());
    if (problem.isEmpty())
        return;
    qCDebug(logRecording).noquote() << QString("ERROR: Recording \"%1\" stopped: %2").arg(videoFileName, problem);
    writeFailed = true;
    emit recordingInterrupted(videoFileName, problem);
    finishRecording();
}

void RecorderSink::failRecording(const QString &fileName, const QString &reason)
{
    mutex.lock();
    startError = reason;
    mutex.unlock();
    publishRecordingState();
    emit captureStatus(fileName, RecordingFailed);
}

void RecorderSink::publishRecordingState()
{
    QMutexLocker locker(&mutex);
    recordingActive = videoWriter.isOpened()
                      || std::any_of(commands.cbegin(), commands.cend(),
                                     [](const Command &command) { return command.start; });
}

void RecorderSink::finishRecording()
{
    RecordingSummary summary;
    summary.fileName = videoFileName;
    summary.frameSize = QSize(videoWriter.frameSize().width, videoWriter.frameSize().height);
    summary.frames = videoWriter.framesWritten();
    summary.distinctFrames = videoWriter.distinctFrames();
    summary.skippedFrames = videoWriter.skippedFrames();
    summary.framesPerSecond = videoWriter.framesPerSecond();
    summary.seconds = videoWriter.duration();
    summary.writer = VideoRecorder::writerName(videoWriter.writer());
    outputGuard.stop();
    videoWriter.release();
    if (writeFailed) {
        // A failed write may have cut the last fragment short, and some players
        // refuse a file that ends inside a box.
        writeFailed = false;
        const qint64 cut = FragmentedMp4::trimUnfinishedTail(videoFileName);
        if (cut > 0)
            qCDebug(logRecording).noquote()
                << QString("Cut %1 bytes of an unfinished fragment off \"%2\"").arg(cut).arg(videoFileName);
        // A disk that was full from the start leaves an empty file, which is no video.
        if (QFileInfo(videoFileName).size() == 0)
            QFile::remove(videoFileName);
    }
    qCDebug(logRecording).noquote() << QString("Video finished: \"%1\", %2 frames, %3 s")
                                           .arg(summary.fileName)
                                           .arg(summary.frames)
                                           .arg(summary.seconds, 0, 'f', 2);
    mutex.lock();
    finished = summary;
    mutex.unlock();
    publishRecordingState();
    emit captureStatus(summary.fileName, RecordingFinished);
}

void RecorderSink::startRecording(const QString &fileName, qint64 fromSequence)
{
    QMutexLocker locker(&mutex);
    commands.append(Command{true, fileName, -1, fromSequence});
    recordingActive = true;
}

void RecorderSink::stopRecording(qint64 fromSequence)
{
    QMutexLocker locker(&mutex);
    commands.append(Command{false, QString(), -1, fromSequence});
}

void RecorderSink::stopRecordingAt(qint64 capturedAtMs)
{
    QMutexLocker locker(&mutex);
    commands.append(Command{false, QString(), capturedAtMs});
}

bool RecorderSink::isRecording() const
{
    QMutexLocker locker(&mutex);
    return recordingActive;
}

QString RecorderSink::recordingError() const
{
    QMutexLocker locker(&mutex);
    return startError;
}

qint64 RecorderSink::recordingStartedAtMs() const
{
    QMutexLocker locker(&mutex);
    return startedAtMs;
}

RecorderSink::RecordingSummary RecorderSink::lastRecording() const
{
    QMutexLocker locker(&mutex);
    return finished;
}
