#pragma once

#include <QString>

#include <opencv2/core.hpp>

#include <memory>

// Writes a time-lapse: an MPEG-4 file with H.264 video in which each frame given is
// one frame of the file, played at a set rate whatever the time between the frames.
// Each frame is encoded at once (x264 without look-ahead or B-frames, so none waits
// for the next) and written out as a fragment of its own before write() returns, so
// a crash at any moment leaves a file that plays every frame written so far, even
// when frames come hours apart. Memory stays flat however long the series runs.
class TimeLapseWriter
{
public:
    // The playback rate when none is given.
    static constexpr double defaultPlaybackRate = 25.0;
    // The constant-rate factor, as for recordings (libx264's default).
    static constexpr int constantRateFactor = 23;

    TimeLapseWriter();
    ~TimeLapseWriter();
    TimeLapseWriter(const TimeLapseWriter &) = delete;
    TimeLapseWriter &operator=(const TimeLapseWriter &) = delete;

    // Creates fileName for frames of frameSize (an odd last row or column is left out)
    // played at playbackRate frames a second, finishing any file still open. False,
    // with errorString() set, when it cannot be written or no encoder opens.
    bool open(const QString &fileName, const cv::Size &frameSize, double playbackRate = defaultPlaybackRate);
    bool isOpened() const;
    // Appends frame (8-bit BGR; another size is scaled into the file's, keeping its
    // aspect) as the file's next frame, on disk when this returns. False, with
    // errorString() set and the file closed, when it could not be written; what was
    // written before stays playable.
    bool write(const cv::Mat &frame);
    // Finishes the file (its fragment index) and closes it; false, with errorString()
    // set, when finishing failed. Nothing when no file is open.
    bool release();

    QString errorString() const { return m_error; }
    QString fileName() const { return m_fileName; }
    cv::Size frameSize() const { return m_size; }
    double playbackRate() const { return m_rate; }
    qint64 framesWritten() const { return m_written; }

private:
    struct Encoder;

    bool fail(const QString &what, int code);
    // Writes out what the encoder has finished; false on a write error.
    bool drain();
    void close();

    std::unique_ptr<Encoder> m_encoder;
    QString m_fileName;
    QString m_error;
    cv::Size m_size;
    double m_rate = defaultPlaybackRate;
    qint64 m_written = 0;
    cv::Mat m_planes;
    cv::Mat m_cropped;
    cv::Mat m_fitted;
};
