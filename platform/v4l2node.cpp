#include "platform/v4l2node.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

V4l2Node::V4l2Node(const QString &path)
    // Non-blocking, so that a busy capture never holds up a query or a control request.
    : m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
    , m_openError(m_fd < 0 ? errno : 0)
{
}

V4l2Node::~V4l2Node()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool V4l2Node::isOpen() const
{
    return m_fd >= 0;
}

int V4l2Node::openError() const
{
    return m_openError;
}

int V4l2Node::request(unsigned long command, void *argument) const
{
    if (m_fd < 0)
        return m_openError;
    int result;
    do {
        result = ::ioctl(m_fd, command, argument);
    } while (result < 0 && errno == EINTR);
    return result < 0 ? errno : 0;
}
