#include "capture/videorecorder.h"

#include "capture/framefit.h"
#include "common/logcategories.h"
#include "platform/monotonicclock.h"

#include <QFile>
#include <QFileInfo>

#include <opencv2/imgproc.hpp>

#include <algorithm>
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
    // H.264 in 4:2:0 needs even sides; an odd last row or column is left out.
    size = cv::Size(frameSize.width & ~1, frameSize.height & ~1);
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
        qCDebug(logRecording).noquote() << "ERROR:" << error;
        return false;
    }
    if (choice != WriterChoice::FFmpegOnly && openGStreamer(size)) {
        openWriter = Writer::GStreamer;
    } else {
        closeFile();
        if (choice != WriterChoice::GStreamerOnly && openFFmpeg(size))
            openWriter = Writer::FFmpeg;
    }
    if (openWriter == Writer::None) {
        QFile::remove(fileName);
        error = QString("cannot record \"%1\": no H.264 video writer could be opened").arg(fileName);
        qCDebug(logRecording).noquote() << "ERROR:" << error;
        return false;
    }
    qCDebug(logRecording).noquote() << QString("Video writer opened: %1 for \"%2\", %3x%4 at %5 fps")
                                       .arg(writerName(openWriter), fileName)
                                       .arg(size.width)
                                       .arg(size.height)
                                       .arg(framesPerSecond);
    return true;
}

bool VideoRecorder::openGStreamer(const cv::Size &frameSize)
{
    // The pipeline writes to the descriptor opened by open(), so no file name can
    // change the pipeline.
    return openPipeline(videoWriter, pipeline(fileDescriptor, frameSize, fps), frameSize, fps);
}

bool VideoRecorder::openPipeline(cv::VideoWriter &writer, const QString &description, const cv::Size &frameSize,
                                 double framesPerSecond)
{
    // Frames go in as planar YUV made by OpenCV (faster than converting in the
    // pipeline), passed through the writer as one grey plane of 1.5 times the
    // height that rawvideoparse reads back as I420.
    return writer.open(description.toStdString(), cv::CAP_GSTREAMER, 0, framesPerSecond, planarSize(frameSize),
                       false);
}

cv::Size VideoRecorder::planarSize(const cv::Size &frameSize)
{
    return cv::Size(frameSize.width, frameSize.height * 3 / 2);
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

void VideoRecorder::write(const cv::Mat &frame, qint64 capturedAtMs)
{
    if (!isOpened() || frame.empty() || !takeSlot(capturedAtMs))
        return;
    const cv::Mat &picture = fitToFile(frame);
    if (openWriter == Writer::GStreamer)
        cv::cvtColor(picture, converted, cv::COLOR_BGR2YUV_I420);
    else
        picture.copyTo(converted);
    held = converted;
    appendHeld();
}

void VideoRecorder::writeI420(const cv::Mat &planes, qint64 capturedAtMs)
{
    if (!isOpened() || planes.empty())
        return;
    if (planes.type() != CV_8UC1 || planes.rows % 3 != 0 || planes.cols % 2 != 0)
        return;
    if (!takesI420(cv::Size(planes.cols, planes.rows * 2 / 3))) {
        // The FFmpeg writer takes BGR, and a picture of another size is fitted as BGR.
        cv::cvtColor(planes, unpacked, cv::COLOR_YUV2BGR_I420);
        write(unpacked, capturedAtMs);
        return;
    }
    if (!takeSlot(capturedAtMs))
        return;
    held = planes;
    appendHeld();
}

bool VideoRecorder::takesI420(const cv::Size &frameSize) const
{
    return openWriter == Writer::GStreamer && frameSize == size;
}

bool VideoRecorder::takeSlot(qint64 capturedAtMs)
{
    if (capturedAtMs < 0)
        capturedAtMs = MonotonicClock::nowMs();
    if (written == 0)
        firstFrameAtMs = capturedAtMs;
    const qint64 elapsedMs = std::max<qint64>(0, capturedAtMs - firstFrameAtMs);
    // A frame less than a whole slot late takes the free slot: a late frame put a
    // slot further on would leave a repeat and push the next one, on time, out.
    // A whole slot late, the slots between repeat the picture before (frames were
    // lost); more than half a slot early, its slot is filled and it is left out.
    qint64 due = framesDue(elapsedMs, fps);
    if (due > written + 1 && elapsedMs * fps / 1000.0 < written + 1)
        due = written + 1;
    if (due <= written) {
        ++skipped;
        return false;
    }
    // The slots that no frame reached showed the previous picture.
    for (; written < due - 1; ++written)
        videoWriter.write(held);
    return true;
}

void VideoRecorder::appendHeld()
{
    ++distinct;
    videoWriter.write(held);
    ++written;
}

const cv::Mat &VideoRecorder::fitToFile(const cv::Mat &frame)
{
    return FrameFit::into(frame, size, cropped, fitted);
}

void VideoRecorder::release()
{
    if (openWriter == Writer::None)
        return;
    videoWriter.release();
    closeFile();
    openWriter = Writer::None;
    held.release();
    converted.release();
    unpacked.release();
    cropped.release();
    fitted.release();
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
    // Rounded, so that a frame arriving up to half a frame early or late still
    // takes its own slot instead of being skipped now and repeated next time.
    return std::llround(elapsedMs * framesPerSecond / 1000.0) + 1;
}

QString VideoRecorder::pipeline(int fd, const cv::Size &frameSize, double framesPerSecond)
{
    return pipelineInto(QString("fdsink fd=%1").arg(fd), frameSize, framesPerSecond);
}

bool VideoRecorder::prepare()
{
    // A throwaway pipeline of the same elements, fed one frame, makes GStreamer read
    // its plugin registry (on a first run: build it, which takes seconds) and load
    // the encoder's libraries, so that none of it waits until Video is pressed.
    const cv::Size frameSize(64, 48);
    const double framesPerSecond = 30.0;
    cv::VideoWriter writer;
    if (!openPipeline(writer, pipelineInto("fakesink", frameSize, framesPerSecond), frameSize, framesPerSecond))
        return false;
    writer.write(cv::Mat(planarSize(frameSize), CV_8UC1, cv::Scalar(128)));
    writer.release();
    return true;
}

QString VideoRecorder::pipelineInto(const QString &sink, const cv::Size &frameSize, double framesPerSecond)
{
    // A key frame about every second, so each one-second fragment starts with one.
    // The quality pass is x264's constant-rate factor; x264enc caps it with a
    // buffer model at its (constant) bit rate, 2 Mbit/s by default, unless the
    // buffer is given no capacity.
    const int keyInterval = std::max(1, int(std::lround(framesPerSecond)));
    // The queue lets the encoder run beside the processing loop instead of in it,
    // two seconds ahead at most. It drops its oldest frames rather than hold the
    // loop when the encoder falls further behind, or has stopped (its file could
    // not be written): a blocked loop would freeze the live view, and could wait
    // for good, since OpenCV reads the pipeline's error only before a frame goes in.
    return QString("appsrc ! rawvideoparse use-sink-caps=false format=i420 colorimetry=bt601 "
                   "width=%1 height=%2 framerate=%3/1000 ! "
                   "queue max-size-buffers=0 max-size-bytes=0 max-size-time=2000000000 leaky=downstream ! "
                   "x264enc speed-preset=ultrafast tune=zerolatency key-int-max=%4 pass=qual quantizer=%5 "
                   "vbv-buf-capacity=0 ! h264parse ! mp4mux fragment-duration=1000 ! %6")
        .arg(frameSize.width)
        .arg(frameSize.height)
        .arg(std::lround(framesPerSecond * 1000.0))
        .arg(keyInterval)
        .arg(constantRateFactor)
        .arg(sink);
}

QString VideoRecorder::writerName(Writer writer)
{
    switch (writer) {
    case Writer::GStreamer:
        return "GStreamer x264enc (ultrafast, constant quality, fragmented MP4)";
    case Writer::FFmpeg:
        return "FFmpeg avc1";
    case Writer::None:
        break;
    }
    return "none";
}
