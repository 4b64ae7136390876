#pragma once

#include "platform/cameramodes.h"

#include <QList>
#include <QString>

#include <memory>

class CameraControls;
class CameraDevice;
class DeviceRegistry;

// Where a run takes its camera from, decided once at start-up and handed down to
// whatever opens cameras or looks for them: the system's V4L2 cameras (found
// through a sysfs tree), the built-in virtual microscope, or a video file or
// GStreamer pipeline standing in for the camera.
class CameraSource
{
public:
    enum class Kind { V4l2, Demo, Stream };
    // Why a stream could not be opened.
    enum class StreamFailure {
        TimedOut,           // no first picture within setupWaitMs
        SystemError,        // the system refused the file (the errno value says why)
        PipelineNotStarted, // GStreamer did not start the pipeline
        Unreadable          // no video reader could read the file
    };

    // The system's V4L2 cameras, found through the sysfs tree at sysfsRoot.
    static CameraSource v4l2(const QString &sysfsRoot);
    // The built-in virtual microscope, found as an attached type 1 camera while plugged in.
    static CameraSource demo();
    // A video file or GStreamer pipeline opened in place of any camera index; it is
    // the camera whatever is attached (sysfsRoot only backs createRegistry()).
    static CameraSource stream(const QString &source, const QString &sysfsRoot);

    Kind kind() const;
    // The file or pipeline of a Stream source; empty otherwise.
    QString streamSource() const;
    // Why this Stream source did not open, given the errno value the open left
    // (see CameraDevice::openError).
    StreamFailure streamFailure(int openError) const;
    // The sysfs tree camera detection reads (V4l2 and Stream sources); empty for Demo.
    QString sysfsRoot() const;

    // Opens the camera behind deviceIndex. Never null; check isOpened(). No wait
    // on the camera is unbounded (see BoundedCameraDevice): opening, and setting
    // a frame size, take at most setupWaitMs.
    std::unique_ptr<CameraDevice> open(int deviceIndex) const;
    // How long opening a camera may take before it counts as not opened.
    static constexpr int setupWaitMs = 5000;
    // The adjustable settings of the camera behind deviceIndex: the virtual
    // camera's own, none (null) for a stream, otherwise those of the V4L2 node,
    // opened a second time beside the capture.
    std::unique_ptr<CameraControls> openControls(int deviceIndex) const;
    // The frame sizes the camera behind deviceIndex offers, as the program takes
    // them (see CameraModes); empty when it cannot say (the virtual camera, a
    // stream, a node that does not answer).
    QList<CameraModes::Mode> modes(int deviceIndex) const;
    // A registry of the attached devices as camera detection is to see them.
    std::unique_ptr<DeviceRegistry> createRegistry() const;

private:
    CameraSource(Kind kind, const QString &stream, const QString &sysfsRoot);

    Kind m_kind;
    QString m_stream;
    QString m_sysfsRoot;
};
