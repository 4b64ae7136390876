/*
 * Lists a camera's controls by walking the driver's control ids with the next-control flag through
 * a V4l2Node. It falls back once to the plain query when the extended one is unknown. Each usable
 * control becomes a Control with clamped ranges, menu entries and its current value. write sets
 * one control by id and returns the node's result code.
 */
#include "platform/v4l2cameracontrols.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <linux/videodev2.h>

namespace {

// A driver's list ends long before this; the bound keeps a faulty one from looping.
constexpr int maxControls = 1024;
// Menus of cameras have a handful of entries; a wider range is not walked entry by entry.
constexpr qint64 maxMenuRange = 256;

// Driver names are fixed-size arrays that may lack a terminating zero; strnlen stops at the
// array's end.
QString driverText(const char *text, size_t size)
{
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

// Values outside int are clamped: 2^40 becomes INT_MAX.
int toInt(qint64 value)
{
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

} // namespace

V4l2CameraControls::V4l2CameraControls(const QString &devicePath)
    : m_node(devicePath)
{
}

int V4l2CameraControls::openError() const
{
    return m_node.openError();
}

bool V4l2CameraControls::read(QList<Control> *controls, int *error)
{
    controls->clear();
    if (!m_node.isOpen()) {
        *error = m_node.openError();
        return false;
    }
    bool extended = true;
    quint32 next = V4L2_CTRL_FLAG_NEXT_CTRL;
    for (int count = 0; count < maxControls; ++count) {
        v4l2_query_ext_ctrl query = {};
        query.id = next;
        // Once extended is false, the extended query is never tried again, so an old driver costs
        // one failed call.
        int result = extended ? m_node.request(VIDIOC_QUERY_EXT_CTRL, &query) : ENOTTY;
        if (result == ENOTTY) {
            // Drivers older than the extended query know the plain one.
            extended = false;
            v4l2_queryctrl plain = {};
            plain.id = next;
            result = m_node.request(VIDIOC_QUERYCTRL, &plain);
            // The plain answer is copied into the extended struct so the rest of the loop handles
            // one layout. A negative step becomes 0, and elems is 1 because plain controls hold
            // single values.
            query.id = plain.id;
            query.type = plain.type;
            std::memcpy(query.name, plain.name, sizeof plain.name);
            query.minimum = plain.minimum;
            query.maximum = plain.maximum;
            query.step = quint64(std::max(plain.step, 0));
            query.default_value = plain.default_value;
            query.flags = plain.flags;
            query.elems = 1;
        }
        // EINVAL: no control has an id beyond next.
        if (result == EINVAL)
            return true; // past the last control
        if (result != 0) {
            *error = result;
            return false;
        }
        // A driver that does not move on would loop for ever.
        if ((query.id & ~V4L2_CTRL_FLAG_NEXT_CTRL) < (next & ~V4L2_CTRL_FLAG_NEXT_CTRL))
            return true;
        // Asks next for the first control after this one.
        next = query.id | V4L2_CTRL_FLAG_NEXT_CTRL;

        // next has already advanced, so skipping disabled, array and matrix controls keeps the
        // walk going.
        if ((query.flags & V4L2_CTRL_FLAG_DISABLED) || query.elems != 1 || query.nr_of_dims != 0)
            continue;
        Control control;
        switch (query.type) {
        case V4L2_CTRL_TYPE_INTEGER:
            control.type = Type::Integer;
            break;
        case V4L2_CTRL_TYPE_BOOLEAN:
            control.type = Type::Boolean;
            break;
        case V4L2_CTRL_TYPE_MENU:
        case V4L2_CTRL_TYPE_INTEGER_MENU:
            control.type = Type::Menu;
            break;
        default:
            continue;
        }
        control.id = query.id;
        control.name = driverText(query.name, sizeof query.name);
        control.minimum = toInt(query.minimum);
        control.maximum = toInt(query.maximum);
        // A step of 0 becomes 1; a step above INT_MAX is capped there first.
        control.step = std::max(1, toInt(qint64(std::min<quint64>(query.step, INT_MAX))));
        control.defaultValue = toInt(query.default_value);
        control.inactive = query.flags & V4L2_CTRL_FLAG_INACTIVE;
        // Grabbed controls cannot change for now, for example while streaming, and are offered as
        // read-only.
        control.readOnly = query.flags & (V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_GRABBED);

        // A menu of 0..3 is walked over 4 indices; a range of 256 or more gets no items.
        if (control.type == Type::Menu && qint64(control.maximum) - control.minimum < maxMenuRange) {
            for (int index = control.minimum; index <= control.maximum; ++index) {
                v4l2_querymenu item = {};
                item.id = control.id;
                item.index = quint32(index);
                if (m_node.request(VIDIOC_QUERYMENU, &item) != 0)
                    continue; // a gap in the menu
                // Integer-menu entries are named by their 64-bit value.
                const QString name = query.type == V4L2_CTRL_TYPE_INTEGER_MENU
                                         ? QString::number(item.value)
                                         : driverText(reinterpret_cast<const char *>(item.name), sizeof item.name);
                control.items.append({index, name});
            }
        }

        // The default stands when the control is write-only or when reading it fails with anything
        // but ENODEV.
        control.value = control.defaultValue;
        if (!(query.flags & V4L2_CTRL_FLAG_WRITE_ONLY)) {
            v4l2_control current = {};
            current.id = control.id;
            result = m_node.request(VIDIOC_G_CTRL, &current);
            // ENODEV means the device is gone, so the whole read fails rather than returning a
            // partial list.
            if (result == ENODEV) {
                *error = result;
                return false;
            }
            if (result == 0)
                control.value = current.value;
        }
        controls->append(control);
    }
    // Reached after maxControls entries; the list gathered so far counts as complete.
    return true;
}

int V4l2CameraControls::write(quint32 id, int value)
{
    v4l2_control control = {};
    control.id = id;
    control.value = value;
    // 0 on success, otherwise an errno-style code, as read treats the same call.
    return m_node.request(VIDIOC_S_CTRL, &control);
}
