#include "capture/videorecorder.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <opencv2/imgproc.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

VideoRecorder::VideoRecorder() = default;

VideoRecorder::~VideoRecorder()
{
    release();
}

bool VideoRecorder::open(const QString &fileName, const cv::Size &frameSize, double framesPerSecond,
                         WriterChoice choice)
{
    release();
    name = fileName;
    error.clear();
    size = frameSize;
    fps = framesPerSecond;
    written = distinct = skipped = 0;
    if (fileName.isEmpty() || frameSize.width <= 0 || frameSize.height <= 0 || !(framesPerSecond > 0.0)) {
        error = QString("cannot record \"%1\": no frame size or rate yet").arg(fileName);
        return false;
    }
    // Created here for both writers, so an unwritable name fails with its reason.
    const QByteArray path = QFile::encodeName(fileName);
    fileDescriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fileDescriptor < 0) {
        error = QString("cannot write \"%1\": %2").arg(fileName, QString::fromLocal8Bit(std::strerror(errno)));
        qDebug().noquote() << "ERROR:" << error;
        return false;
    }
    if (choice != WriterChoice::FFmpegOnly && openGStreamer(frameSize)) {
        openWriter = Writer::GStreamer;
    } else {
        closeFile();
        if (choice != WriterChoice::GStreamerOnly && openFFmpeg(frameSize))
            openWriter = Writer::FFmpeg;
    }
    if (openWriter == Writer::None) {
        QFile::remove(fileName);
        error = QString("cannot record \"%1\": no H.264 video writer could be opened").arg(fileName);
        qDebug().noquote() << "ERROR:" << error;
        return false;
    }
    qDebug().noquote() << QString("Video writer opened: %1 for \"%2\", %3x%4 at %5 fps")
                              .arg(writerName(openWriter), fileName)
                              .arg(frameSize.width)
                              .arg(frameSize.height)
                              .arg(framesPerSecond);
    return true;
}

bool VideoRecorder::openGStreamer(const cv::Size &frameSize)
{
    // The pipeline writes to the descriptor opened by open(), so the file name
    // never becomes part of the pipeline text and no name can change the pipeline.
    return videoWriter.open(pipeline(fileDescriptor, fps).toStdString(), cv::CAP_GSTREAMER, 0, fps, frameSize, true);
}

bool VideoRecorder::openFFmpeg(const cv::Size &frameSize)
{
    // "file:" keeps FFmpeg from reading a name such as "pipe:1" as a protocol.
    const QByteArray path = "file:" + QFile::encodeName(QFileInfo(name).absoluteFilePath());
    return videoWriter.open(path.toStdString(), cv::CAP_FFMPEG, cv::VideoWriter::fourcc('a', 'v', 'c', '1'), fps,
                            frameSize, true);
}

bool VideoRecorder::isOpened() const
{
    return openWriter != Writer::None;
}

void VideoRecorder::write(const cv::Mat &frame)
{
    if (!isOpened() || frame.empty())
        return;
    if (written == 0)
        clock.start();
    const qint64 due = framesDue(written == 0 ? 0 : clock.elapsed(), fps);
    if (due <= written) {
        ++skipped;
        return;
    }
    const cv::Mat *picture = &frame;
    if (frame.size() != size) {
        cv::resize(frame, scaled, size, 0, 0, cv::INTER_AREA);
        picture = &scaled;
    }
    ++distinct;
    for (; written < due; ++written)
        videoWriter.write(*picture);
}

void VideoRecorder::release()
{
    if (openWriter == Writer::None)
        return;
    videoWriter.release();
    closeFile();
    openWriter = Writer::None;
}

void VideoRecorder::closeFile()
{
    if (fileDescriptor >= 0) {
        ::close(fileDescriptor);
        fileDescriptor = -1;
    }
}

VideoRecorder::Writer VideoRecorder::writer() const
{
    return openWriter;
}

QString VideoRecorder::errorString() const
{
    return error;
}

QString VideoRecorder::fileName() const
{
    return name;
}

cv::Size VideoRecorder::frameSize() const
{
    return size;
}

double VideoRecorder::framesPerSecond() const
{
    return fps;
}

qint64 VideoRecorder::framesWritten() const
{
    return written;
}

qint64 VideoRecorder::distinctFrames() const
{
    return distinct;
}

qint64 VideoRecorder::skippedFrames() const
{
    return skipped;
}

double VideoRecorder::duration() const
{
    return fps > 0.0 ? written / fps : 0.0;
}

qint64 VideoRecorder::framesDue(qint64 elapsedMs, double framesPerSecond)
{
    return qint64(std::floor(elapsedMs * framesPerSecond / 1000.0)) + 1;
}

QString VideoRecorder::pipeline(int fd, double framesPerSecond)
{
    // A key frame about every second, so each one-second fragment starts with one.
    const int keyInterval = std::max(1, int(std::lround(framesPerSecond)));
    return QString("appsrc ! videoconvert ! video/x-raw,format=I420 ! "
                   "x264enc speed-preset=ultrafast tune=zerolatency key-int-max=%1 ! h264parse ! "
                   "mp4mux fragment-duration=1000 ! fdsink fd=%2")
        .arg(keyInterval)
        .arg(fd);
}

QString VideoRecorder::writerName(Writer writer)
{
    switch (writer) {
    case Writer::GStreamer:
        return "GStreamer x264enc (ultrafast, fragmented MP4)";
    case Writer::FFmpeg:
        return "FFmpeg avc1";
    case Writer::None:
        break;
    }
    return "none";
}
