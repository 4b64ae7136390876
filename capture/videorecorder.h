#pragma once

#include <QString>

#include <opencv2/videoio.hpp>

// Writes processed frames into an MPEG-4 file with H.264 video, in real time.
// The fast writer is a GStreamer pipeline (x264 at its fastest preset and at
// constant quality, so the bit rate follows the picture's detail; one-second
// fragments so that a crash leaves a playable file); when its elements are
// missing, OpenCV's FFmpeg writer with FOURCC "avc1" takes over. The file's
// timeline follows the camera's clock: each frame takes the slot of the moment it
// was captured, or the free slot before it when it came less than a whole slot
// late; a slot that no frame reached repeats the picture before it, and a frame
// whose slot is already filled is left out, so that a recording plays as long as
// it lasted whatever pace the frames come at.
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

    // The constant-rate factor of the encoding: libx264's own default, which the
    // ffmpeg command line uses too.
    static constexpr int constantRateFactor = 23;

    // Creates fileName for frames of frameSize at framesPerSecond, finishing any
    // file still open. False, with errorString() set, when no writer opened.
    bool open(const QString &fileName, const cv::Size &frameSize, double framesPerSecond,
              WriterChoice choice = WriterChoice::Any);
    bool isOpened() const;
    // Appends frame, taken capturedAtMs (monotonic clock, ms; -1: now), in the slot
    // of that moment (the free slot when that is less than a whole slot before
    // it), after repeating the previous picture in the slots up to it; leaves it
    // out when its slot is already filled. Frames of another size are scaled into
    // the file's size keeping their aspect (black borders).
    void write(const cv::Mat &frame, qint64 capturedAtMs = -1);
    // As write(), for a picture given as I420: one 8-bit plane of width x 1.5
    // height, Y then U then V (see JpegDecoder::decodeI420). A picture of the
    // file's size goes to the encoder as it is, without a colour conversion; the
    // recorder keeps it for the slots after it, so it must stay unchanged.
    void writeI420(const cv::Mat &planes, qint64 capturedAtMs = -1);
    // True when I420 planes of frameSize go to the encoder as they are; the FFmpeg
    // writer takes BGR, which planes are turned into at some loss of colour detail.
    bool takesI420(const cv::Size &frameSize) const;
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
    // frame at the file's size: cropped by an odd last row or column, otherwise
    // scaled to fit inside it with black borders.
    const cv::Mat &fitToFile(const cv::Mat &frame);
    // Makes room for a frame taken capturedAtMs: repeats the previous picture in
    // the slots before its own; false when its slot is already filled.
    bool takeSlot(qint64 capturedAtMs);
    // Appends held, the picture of the slot taken.
    void appendHeld();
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
    qint64 firstFrameAtMs = 0;
    // The last picture appended, as the writer takes it, for the slots after it:
    // converted, or the planes a caller gave.
    cv::Mat held;
    cv::Mat converted;
    // An I420 picture the file cannot take as it is, as BGR.
    cv::Mat unpacked;
    // Views of a frame with an odd last row or column, and frames of another size
    // scaled into the file's.
    cv::Mat cropped;
    cv::Mat fitted;
    qint64 written = 0;
    qint64 distinct = 0;
    qint64 skipped = 0;
};
