#pragma once

#include <QString>

// A V4L2 device node opened for queries and control requests, beside the
// descriptor a capture holds: read-write, non-blocking and closed on exec. It is
// closed with the object.
class V4l2Node
{
public:
    // Opens path (for example "/dev/video0").
    explicit V4l2Node(const QString &path);
    ~V4l2Node();
    V4l2Node(const V4l2Node &) = delete;
    V4l2Node &operator=(const V4l2Node &) = delete;

    // True when the node opened.
    bool isOpen() const;
    // 0 when the node is open, else the errno opening it gave.
    int openError() const;
    // One ioctl, repeated when a signal interrupts it: 0 or the errno (the
    // opening's errno when the node is not open).
    int request(unsigned long command, void *argument) const;

private:
    int m_fd = -1;
    int m_openError = 0;
};
