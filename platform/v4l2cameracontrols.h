#pragma once

#include "platform/cameracontrols.h"
#include "platform/v4l2node.h"

#include <QString>

// The controls of a V4L2 camera, asked through a descriptor of its own on the
// capture node (beside the one the capture holds): VIDIOC_QUERY_EXT_CTRL (or
// VIDIOC_QUERYCTRL on older drivers) walked with V4L2_CTRL_FLAG_NEXT_CTRL,
// VIDIOC_QUERYMENU, VIDIOC_G_CTRL and VIDIOC_S_CTRL. Integer, boolean and menu
// controls are offered; buttons, 64-bit, string and compound controls are not.
class V4l2CameraControls : public CameraControls
{
public:
    // Opens devicePath (for example "/dev/video0") for reading and writing.
    explicit V4l2CameraControls(const QString &devicePath);

    // 0 when the node is open, else the errno opening it gave.
    int openError() const;

    bool read(QList<Control> *controls, int *error) override;

protected:
    int write(quint32 id, int value) override;

private:
    V4l2Node m_node;
};
