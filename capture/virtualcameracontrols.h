#pragma once

#include "capture/pictureadjustment.h"
#include "platform/cameracontrols.h"

// The controls of the built-in virtual microscope, as a UVC camera would offer
// them: brightness, contrast, saturation, white balance (automatic, or a
// temperature) and exposure (automatic, or a time), each of which visibly
// changes its picture. The values are process-wide, like the camera's plug
// state; they return to their defaults when the camera is plugged in again.
class VirtualCameraControls : public CameraControls
{
public:
    // The controls of the virtual camera as plugged in now; once it is unplugged
    // they fail with ENODEV for good, as a V4L2 descriptor does.
    VirtualCameraControls();

    bool read(QList<Control> *controls, int *error) override;

    // What the current values do to the virtual camera's frames.
    static PictureAdjustment adjustment();

protected:
    int write(quint32 id, int value) override;

private:
    bool gone() const;

    int m_generation = 0;
};
