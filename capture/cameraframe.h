#pragma once

#include <QtGlobal>

#include <opencv2/core.hpp>

#include <memory>

// One camera frame as the processing stage hands it to every sink: made once,
// then shared read-only, so sinks keep it as long as they like without copying
// its pixels. Nothing may write into the pictures once the frame is handed out.
struct CameraFrame
{
    // The picture after the correction stages, before any overlay (8-bit BGR).
    // Filled only when an attached sink asks for it (FrameSink::CleanPicture);
    // the same pixels as picture when no overlay is on.
    cv::Mat clean;
    // The picture with the overlays that are switched on (date-time stamp, scale
    // bar) drawn in: what the live view shows and photos and videos keep.
    cv::Mat picture;
    // When the camera took it, in MonotonicClock ms.
    qint64 capturedAtMs = -1;
    // Counts the frames of one camera connection from 0, so a sink can tell gaps.
    quint64 sequence = 0;
    // The rate the stream runs at as a recording takes it (see
    // ProcessingThread::recordingFrameRate()), in frames per second.
    double framesPerSecond = 0.0;
};

// A frame as sinks receive and keep it.
using FramePtr = std::shared_ptr<const CameraFrame>;
