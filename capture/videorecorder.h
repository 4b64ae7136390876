#pragma once

#include <QElapsedTimer>
#include <QString>

#include <opencv2/videoio.hpp>

// Writes processed frames into an MPEG-4 file with H.264 video, in real time.
// The fast writer is a GStreamer pipeline (x264 at its fastest preset, one-second
// fragments so that a crash leaves a playable file); when its elements are
// missing, OpenCV's FFmpeg writer with FOURCC "avc1" takes over. The file's
// timeline follows the wall clock: frames are repeated or skipped so that a
// recording plays as long as it lasted, whatever pace the frames come at.
class VideoRecorder
{
public:
    enum class Writer { None, GStreamer, FFmpeg };
    // Which writers open() may try.
    enum class WriterChoice { Any, GStreamerOnly, FFmpegOnly };

    VideoRecorder();
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder &) = delete;
    VideoRecorder &operator=(const VideoRecorder &) = delete;

    // Creates fileName for frames of frameSize at framesPerSecond, finishing any
    // file still open. False, with errorString() set, when no writer opened.
    bool open(const QString &fileName, const cv::Size &frameSize, double framesPerSecond,
              WriterChoice choice = WriterChoice::Any);
    bool isOpened() const;
    // Appends frame as often as the time since the first frame asks for (possibly
    // not at all). Frames of another size are scaled to the file's size.
    void write(const cv::Mat &frame);
    // Finishes the file (writes its index) and closes it; nothing when none is open.
    void release();

    // The writer in use, or None.
    Writer writer() const;
    QString errorString() const;
    QString fileName() const;
    cv::Size frameSize() const;
    double framesPerSecond() const;
    // Frames in the file so far, and how many of them were different pictures.
    qint64 framesWritten() const;
    qint64 distinctFrames() const;
    // Incoming frames left out because the file was ahead of the clock.
    qint64 skippedFrames() const;
    // The file's play time so far in seconds.
    double duration() const;

    // How many frames a file at framesPerSecond must hold once a frame has been
    // written elapsedMs after its first frame (to the nearest frame).
    static qint64 framesDue(qint64 elapsedMs, double framesPerSecond);
    // The GStreamer pipeline that encodes I420 frames into the file descriptor fd.
    static QString pipeline(int fd, const cv::Size &frameSize, double framesPerSecond);
    // Loads what the GStreamer writer needs, so the first recording starts at once;
    // false when that writer cannot be made. Safe to run on a thread of its own.
    static bool prepare();
    // A readable name of a writer, as logged.
    static QString writerName(Writer writer);

private:
    static QString pipelineInto(const QString &sink, const cv::Size &frameSize, double framesPerSecond);
    // Opens writer on the encoding pipeline description made for frames of frameSize.
    static bool openPipeline(cv::VideoWriter &writer, const QString &description, const cv::Size &frameSize,
                             double framesPerSecond);
    // The size of the single grey plane an I420 frame of frameSize is passed as.
    static cv::Size planarSize(const cv::Size &frameSize);
    bool openGStreamer(const cv::Size &frameSize);
    bool openFFmpeg(const cv::Size &frameSize);
    void closeFile();

    cv::VideoWriter videoWriter;
    Writer openWriter = Writer::None;
    int fileDescriptor = -1;
    QString name;
    QString error;
    cv::Size size;
    double fps = 0.0;
    QElapsedTimer clock;
    cv::Mat scaled;
    cv::Mat cropped;
    cv::Mat planar;
    qint64 written = 0;
    qint64 distinct = 0;
    qint64 skipped = 0;
};
