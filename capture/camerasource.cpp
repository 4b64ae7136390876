/*
 * Holds the start-up choice of camera backend (a kind, a stream source and a sysfs root, set only
 * by the three factories) and builds what the rest of the program needs from it. open(),
 * openControls(), modes() and createRegistry() each branch on the kind, so a new kind has to be
 * handled in all four.
 */
#include "capture/camerasource.h"

#include "capture/demodeviceregistry.h"
#include "capture/streamcameradevice.h"
#include "capture/virtualcamera.h"
#include "capture/virtualcameracontrols.h"
#include "platform/boundedcameradevice.h"
#include "platform/sysfsdeviceregistry.h"
#include "platform/v4l2cameracontrols.h"
#include "platform/v4l2cameradevice.h"

#include <cerrno>

CameraSource::CameraSource(Kind kind, const QString &stream, const QString &sysfsRoot)
    : m_kind(kind)
    , m_stream(stream)
    , m_sysfsRoot(sysfsRoot)
{
}

CameraSource CameraSource::v4l2(const QString &sysfsRoot)
{
    return CameraSource(Kind::V4l2, QString(), sysfsRoot);
}

CameraSource CameraSource::demo()
{
    return CameraSource(Kind::Demo, QString(), QString());
}

CameraSource CameraSource::stream(const QString &source, const QString &sysfsRoot)
{
    return CameraSource(Kind::Stream, source, sysfsRoot);
}

CameraSource::Kind CameraSource::kind() const
{
    return m_kind;
}

QString CameraSource::streamSource() const
{
    return m_stream;
}

QString CameraSource::sysfsRoot() const
{
    return m_sysfsRoot;
}

std::unique_ptr<CameraDevice> CameraSource::open(int deviceIndex) const
{
    // Copied into locals so the lambda captures values rather than this, and does not depend on
    // this CameraSource staying alive.
    const Kind kind = m_kind;
    const QString stream = m_stream;
    // deviceIndex matters only to the V4l2 branch; the demo and stream devices ignore it.
    auto opener = [kind, stream, deviceIndex]() -> std::unique_ptr<CameraDevice> {
        switch (kind) {
        case Kind::Demo:
            return std::make_unique<VirtualCamera>();
        case Kind::Stream:
            return std::make_unique<StreamCameraDevice>(stream);
        case Kind::V4l2:
            break;
        }
        // V4l2 falls out of the switch to here, as would any value outside the enum.
        return std::make_unique<V4l2CameraDevice>(deviceIndex);
    };
    return std::make_unique<BoundedCameraDevice>(opener, setupWaitMs);
}

CameraSource::StreamFailure CameraSource::streamFailure(int openError) const
{
    // Tested first because ETIMEDOUT is non-zero and would otherwise count as a system error. Zero
    // means the open failed without an errno, so the source text decides between pipeline and
    // unreadable file.
    if (openError == ETIMEDOUT)
        return StreamFailure::TimedOut;
    if (openError != 0)
        return StreamFailure::SystemError;
    return StreamCameraDevice::isPipeline(m_stream) ? StreamFailure::PipelineNotStarted : StreamFailure::Unreadable;
}

std::unique_ptr<CameraControls> CameraSource::openControls(int deviceIndex) const
{
    switch (m_kind) {
    case Kind::Demo:
        return std::make_unique<VirtualCameraControls>();
    case Kind::Stream:
        // A stream has no controls; callers must accept null.
        return nullptr;
    case Kind::V4l2:
        break;
    }
    return std::make_unique<V4l2CameraControls>(V4l2CameraDevice::nodePath(deviceIndex));
}

QList<CameraModes::Mode> CameraSource::modes(int deviceIndex) const
{
    if (m_kind != Kind::V4l2)
        return {};
    QList<CameraModes::Offer> offers;
    int error = 0;
    // The error code is dropped; a node that does not answer gives the same empty list as a
    // non-V4l2 source.
    if (!CameraModes::query(V4l2CameraDevice::nodePath(deviceIndex), &offers, &error))
        return {};
    return CameraModes::choose(offers);
}

std::unique_ptr<DeviceRegistry> CameraSource::createRegistry() const
{
    if (m_kind == Kind::Demo)
        return std::make_unique<DemoDeviceRegistry>();
    // Stream sources also look through the sysfs tree given to stream().
    return std::make_unique<SysfsDeviceRegistry>(m_sysfsRoot);
}
