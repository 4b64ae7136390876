/*
 * Plays one UVC camera through V4L2 ioctls, answering each request on an OpenFile from the
 * description and from the camera's current mode, controls and buffer queue, all kept under
 * m_mutex. STREAMON starts a generator thread. At each due time it renders a frame from a
 * FrameSource, copies it into the oldest queued mmap buffer and moves that buffer to the done
 * list, where DQBUF takes it. Each attached file's fd gets a count written when the file becomes
 * ready and read back when it stops, so an outside poll on it wakes when pollEvents has something
 * to report. Plugging in again bumps m_generation, so files opened before an unplug answer ENODEV.
 * Stage moves and the focus control shape the view each frame is rendered with, and every control
 * set is recorded in ControlLog.
 */
#include "tests/v4l2/fakecamera.h"

#include "tests/v4l2/controllog.h"
#include "tests/v4l2/reallibc.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

namespace {

using Control = CameraDescription::Control;
using ControlType = CameraDescription::ControlType;

// A UVC queue holds at most this many buffers.
constexpr uint32_t maxBuffers = 32;
// The UVC driver's metadata buffer size (UVC_METADATA_BUF_SIZE).
constexpr uint32_t metadataBufferSize = 10240;
// The id of the user class's own control (the class base with bit 0 set); queryControl lists it
// ahead of the user controls and names it "User Controls".
constexpr uint32_t userClass = V4L2_CTRL_CLASS_USER | 1;
// The same for the camera class, whose entry queryControl names "Camera Controls".
constexpr uint32_t cameraClass = V4L2_CTRL_CLASS_CAMERA | 1;

// Rounds up to whole pages, because each buffer is its own anonymous mapping; with 4096-byte
// pages, 5000 bytes become 8192, and 614400 (640x480x2) stays 614400.
size_t pageAligned(size_t size)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
}

// Two bytes a pixel, the YUYV frame size; it is also the buffer size for MJPG, whose frames are
// cut to it. For example, 1280x720 gives 1843200. The product is unsigned 32-bit.
uint32_t imageSize(int width, int height)
{
    return uint32_t(width) * uint32_t(height) * 2;
}

// Damages the JPEG frame of size bytes at data as the description asks for the
// frame delivered as number (counted from 1); returns its new size.
size_t damage(const CameraDescription &description, uint64_t number, uint8_t *data, size_t size)
{
    // A period of 0 or less never fires. number counts delivered frames from 1, so with a period
    // of 30 the 30th, 60th and later multiples are hit.
    const auto every = [number](int period) { return period > 0 && number % uint64_t(period) == 0; };
    // Truncation wins when both periods hit the same frame; the frame keeps only its first half.
    if (every(description.truncateEvery))
        return size / 2;
    // The 64 garbled bytes start at size / 2, so the frame must be longer than 128 bytes for them
    // to fit. Frames of 256 bytes or less are left whole.
    if (every(description.corruptEvery) && size > 256) {
        // Garbled bytes in the middle of the picture data, among them a marker,
        // which no intact stretch of picture data holds.
        uint32_t state = 2463534242u;
        // A fixed-seed shift-and-xor sequence, so every corrupted frame gets the same garbled
        // bytes at its middle.
        for (size_t i = size / 2; i < size / 2 + 64; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            data[i] = uint8_t(state);
        }
        data[size / 2 + 8] = 0xff;
        data[size / 2 + 9] = 0xd3;
    }
    return size;
}

// Zero-fills first and copies at most N - 1 bytes, so the field always ends in a NUL and longer
// text is cut. There are two overloads because the V4L2 structures use both byte and char arrays.
template<size_t N>
void copyText(uint8_t (&target)[N], const std::string &text)
{
    std::memset(target, 0, N);
    std::memcpy(target, text.data(), std::min(N - 1, text.size()));
}

template<size_t N>
void copyText(char (&target)[N], const std::string &text)
{
    std::memset(target, 0, N);
    std::memcpy(target, text.data(), std::min(N - 1, text.size()));
}

// Packs the running kernel's release as major << 16 | minor << 8 | patch, with patch capped at
// 255; "6.8.0-45-generic" gives 0x060800, as sscanf stops at the '-'. An empty release leaves all
// three at 0.
uint32_t kernelVersion()
{
    utsname name = {};
    uname(&name);
    unsigned int major = 0, minor = 0, patch = 0;
    std::sscanf(name.release, "%u.%u.%u", &major, &minor, &patch);
    return (major << 16) | (minor << 8) | std::min(patch, 255u);
}

// Gives the log's names for the errors a control request can end with; any other errno is written
// as its number.
std::string errnoName(int error)
{
    switch (error) {
    case EINVAL: return "EINVAL";
    case EBUSY: return "EBUSY";
    case EIO: return "EIO";
    case EACCES: return "EACCES";
    case ERANGE: return "ERANGE";
    case ENODEV: return "ENODEV";
    default: return std::to_string(error);
    }
}

// CPU time of the calling thread only, in nanoseconds. generate charges its rendering to
// m_stats.renderCpuNs with it, apart from time spent waiting.
uint64_t threadCpuNs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

// Keeps the class part of a control id and sets bit 0, giving that class's own control id; a
// user-class control maps to userClass.
uint32_t controlClassOf(uint32_t id)
{
    return V4L2_CTRL_ID2WHICH(id) | 1;
}

} // namespace

// Owns one anonymous mapping of length bytes. Being held by shared_ptr, it outlives freeBuffers
// for as long as any other holder keeps it.
BufferMemory::BufferMemory(void *data, size_t length)
    : data(data)
    , length(length)
{
}

BufferMemory::~BufferMemory()
{
    // Runs only when the last shared_ptr lets go; the camera's own reference may have been dropped
    // long before.
    RealLibc::munmap(data, length);
}

// resetState reads formats.front() and its first size and rate, so the description must offer at
// least one format with at least one entry.
FakeCamera::FakeCamera(const CameraDescription &description)
    : m_description(description)
{
    resetState();
}

// The generator thread runs generate on this object, so it must be stopped and joined before the
// members are destroyed.
FakeCamera::~FakeCamera()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    stopStreaming(lock);
}

const CameraDescription &FakeCamera::description() const
{
    return m_description;
}

// Returns 0 or a negative errno without opening anything. A metadataNode of -1 never equals a
// requested node, so a camera without one admits only its capture node. A read-only camera admits
// only O_RDONLY, so O_RDWR fails with EACCES too.
int FakeCamera::checkOpen(int node, int flags) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_plugged || (node != m_description.captureNode && node != m_description.metadataNode))
        return -ENOENT;
    const int access = flags & O_ACCMODE;
    if (m_description.access == CameraDescription::Access::None
        || (m_description.access == CameraDescription::Access::ReadOnly && access != O_RDONLY))
        return -EACCES;
    return 0;
}

bool FakeCamera::isPlugged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_plugged;
}

// Unplugging stops the stream, which releases the lock while joining, and drops the buffers and
// the owner. Plugging in starts a new generation and restores the power-up mode and controls.
void FakeCamera::setPlugged(bool plugged)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (plugged == m_plugged)
        return;
    if (plugged) {
        ++m_generation;
        m_plugged = true;
        resetState();
    } else {
        m_plugged = false;
        stopStreaming(lock);
        // Mapped buffers stay readable until unmapped, as with a real device.
        freeBuffers();
        m_owner = nullptr;
    }
    // Dead files count as ready, so a client polling one wakes and reads POLLERR | POLLHUP from
    // pollEvents.
    updateReadiness();
    // Wakes any DQBUF waiting on this camera; its loop then sees the file is no longer alive and
    // returns ENODEV.
    m_changed.notify_all();
}

void FakeCamera::setStalled(bool stalled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalled = stalled;
}

// Stamps the file with the current generation; an unplug and replug later makes alive() false for
// it. updateReadiness gives it its first signal at once.
void FakeCamera::attach(const std::shared_ptr<OpenFile> &file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    file->generation = m_generation;
    m_files.push_back(file);
    updateReadiness();
}

// Marking the file closed first makes a DQBUF blocked on it return EBADF once woken. If it owned
// the queue, the stream and buffers go, so another file can request buffers. The erase also drops
// weak entries whose files no longer exist.
void FakeCamera::release(const std::shared_ptr<OpenFile> &file)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    file->closed = true;
    if (m_owner == file.get()) {
        stopStreaming(lock);
        freeBuffers();
        m_owner = nullptr;
    }
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(),
                                 [&](const std::weak_ptr<OpenFile> &weak) {
                                     const std::shared_ptr<OpenFile> other = weak.lock();
                                     return !other || other == file;
                                 }),
                  m_files.end());
    m_changed.notify_all();
}

// Answers 0 or a negative errno. The lock is held for the whole call except where DQBUF waits and
// STREAMOFF joins the generator, which is why those two get the lock itself. The checks run in
// order: a closed file gives EBADF before an unplugged one gives ENODEV, and both come before a
// null argument gives EFAULT.
int FakeCamera::ioctl(OpenFile &file, unsigned long request, void *arg)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (file.closed)
        return -EBADF;
    if (!alive(file))
        return -ENODEV;
    if (!arg)
        return -EFAULT;

    // The metadata node answers only what the UVC driver's metadata node does;
    // it never streams here.
    if (file.metadata) {
        // Format requests go on to the shared handlers, which answer with the UVC metadata format
        // for this node. Buffer requests give EINVAL, and everything else, controls included,
        // gives ENOTTY.
        switch (request) {
        case VIDIOC_QUERYCAP:
        case VIDIOC_ENUM_FMT:
        case VIDIOC_G_FMT:
        case VIDIOC_S_FMT:
        case VIDIOC_TRY_FMT:
            break;
        case VIDIOC_REQBUFS:
        case VIDIOC_QUERYBUF:
        case VIDIOC_QBUF:
        case VIDIOC_DQBUF:
        case VIDIOC_STREAMON:
        case VIDIOC_STREAMOFF:
            return -EINVAL;
        default:
            return -ENOTTY;
        }
    }

    switch (request) {
    case VIDIOC_QUERYCAP:
        return queryCapabilities(file, arg);
    // The priority always reads as the default, and setting it is accepted without effect.
    case VIDIOC_G_PRIORITY:
        *static_cast<uint32_t *>(arg) = V4L2_PRIORITY_DEFAULT;
        return 0;
    case VIDIOC_S_PRIORITY:
        return 0;
    // One input only, index 0; every other index gives EINVAL.
    case VIDIOC_ENUMINPUT: {
        auto *input = static_cast<v4l2_input *>(arg);
        if (input->index != 0)
            return -EINVAL;
        std::memset(input, 0, sizeof *input);
        copyText(input->name, "Camera 1");
        input->type = V4L2_INPUT_TYPE_CAMERA;
        return 0;
    }
    case VIDIOC_G_INPUT:
        *static_cast<int *>(arg) = 0;
        return 0;
    // Only input 0 can be chosen.
    case VIDIOC_S_INPUT:
        return *static_cast<int *>(arg) == 0 ? 0 : -EINVAL;
    case VIDIOC_ENUM_FMT:
        return enumerateFormat(file, arg);
    case VIDIOC_ENUM_FRAMESIZES:
        return enumerateFrameSize(arg);
    case VIDIOC_ENUM_FRAMEINTERVALS:
        return enumerateFrameInterval(arg);
    case VIDIOC_G_FMT:
    case VIDIOC_S_FMT:
    case VIDIOC_TRY_FMT:
        return format(file, request, arg);
    case VIDIOC_G_PARM:
    case VIDIOC_S_PARM:
        return streamParameters(file, request, arg);
    case VIDIOC_REQBUFS:
        return requestBuffers(file, arg);
    case VIDIOC_QUERYBUF:
        return queryBuffer(file, arg);
    case VIDIOC_QBUF:
        return queueBuffer(file, arg);
    case VIDIOC_DQBUF:
        return dequeueBuffer(file, arg, lock);
    case VIDIOC_STREAMON:
        return streamOn(file, arg);
    case VIDIOC_STREAMOFF:
        return streamOff(file, arg, lock);
    case VIDIOC_QUERYCTRL:
    case VIDIOC_QUERY_EXT_CTRL:
        return queryControl(request, arg);
    case VIDIOC_QUERYMENU:
        return queryMenu(arg);
    case VIDIOC_G_CTRL:
        return getControl(arg);
    case VIDIOC_S_CTRL:
        return setControl(arg);
    case VIDIOC_G_EXT_CTRLS:
    case VIDIOC_S_EXT_CTRLS:
    case VIDIOC_TRY_EXT_CTRLS:
        return extendedControls(request, arg);
    case VIDIOC_SUBSCRIBE_EVENT: {
        // Control events are accepted, as the UVC driver accepts them; none is
        // ever raised here.
        const auto *subscription = static_cast<const v4l2_event_subscription *>(arg);
        if (subscription->type != V4L2_EVENT_CTRL || !findControl(subscription->id))
            return -EINVAL;
        return 0;
    }
    case VIDIOC_UNSUBSCRIBE_EVENT:
        return 0;
    // No event is ever pending, so dequeuing one always gives ENOENT.
    case VIDIOC_DQEVENT:
        return -ENOENT;
    default:
        return -ENOTTY;
    }
}

// Gives the same answer the file's fd signal gives through updateReadiness. A dead file reports
// error, hang-up and priority bits, a metadata or idle file reports an error, and a streaming
// capture file is readable only while a done buffer waits.
short FakeCamera::pollEvents(const OpenFile &file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!alive(file))
        return POLLERR | POLLHUP | POLLPRI;
    // As videobuf2: nothing to wait for on a queue that does not stream.
    if (file.metadata || !m_streaming)
        return POLLERR;
    return m_done.empty() ? 0 : POLLIN | POLLRDNORM;
}

// Finds the buffer whose offset, index times buffer length, equals offset, the offset fillBuffer
// reports in m.offset. With 1843200-byte buffers, offset 3686400 picks buffer 2. A shorter length
// is accepted, and a private mapping gives EINVAL.
std::shared_ptr<BufferMemory> FakeCamera::bufferAt(OpenFile &file, size_t length, int flags, off_t offset,
                                                   int *error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!alive(file)) {
        *error = ENODEV;
        return nullptr;
    }
    if (!(flags & MAP_SHARED)) {
        *error = EINVAL;
        return nullptr;
    }
    for (size_t i = 0; i < m_buffers.size(); ++i) {
        const std::shared_ptr<BufferMemory> &memory = m_buffers[i].memory;
        if (off_t(i * memory->length) == offset && length <= memory->length)
            return memory;
    }
    *error = EINVAL;
    return nullptr;
}

// Path points are kept as fractions of a frame and scaled to the given frame size. The distance
// travelled, speed times seconds since m_stageStart, is walked along the segments and interpolated
// linearly inside the one it ends in. Past the end, the stage rests at the last point. In a
// 640-wide frame with path (0,0) to (1,0) and speed 320, after 1 s it is at (320,0) and moving;
// after 3 s it is at (640,0) and still.
cv::Point2d FakeCamera::stageAt(std::chrono::steady_clock::time_point when, const cv::Size &frame,
                                bool *moving) const
{
    // Called with the lock held.
    const auto inPixels = [&](const cv::Point2d &point) {
        return cv::Point2d(point.x * frame.width, point.y * frame.height);
    };
    if (moving)
        *moving = false;
    if (m_stagePath.empty())
        return cv::Point2d();
    double travelled = m_stageSpeed * std::chrono::duration<double>(when - m_stageStart).count();
    for (size_t i = 1; i < m_stagePath.size(); ++i) {
        const cv::Point2d from = inPixels(m_stagePath[i - 1]);
        const cv::Point2d to = inPixels(m_stagePath[i]);
        const double length = cv::norm(to - from);
        if (travelled < length) {
            if (moving)
                *moving = true;
            return from + (to - from) * (std::max(0.0, travelled) / length);
        }
        travelled -= length;
    }
    return inPixels(m_stagePath.back());
}

// Jumps at once: the path becomes the single point asked for, with speed 0. x and y are pixels of
// the current mode, so (320,180) in 1280x720 is kept as (0.25,0.25). Returns false for a camera
// without a stage.
bool FakeCamera::setStage(double x, double y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_description.scene.stageFields <= 0)
        return false;
    m_stagePath = {cv::Point2d(x / m_width, y / m_height)};
    m_stageSpeed = 0.0;
    m_stageStart = std::chrono::steady_clock::now();
    return true;
}

// The new path starts where the stage is now, even halfway along an earlier path, so the motion
// has no jump. Points are pixels of the current mode. A speed that is zero, negative or NaN fails
// !(speed > 0.0) and is refused.
bool FakeCamera::setStagePath(const std::vector<std::pair<double, double>> &path, double speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_description.scene.stageFields <= 0 || path.empty() || !(speed > 0.0))
        return false;
    const auto now = std::chrono::steady_clock::now();
    const cv::Size frame(m_width, m_height);
    const cv::Point2d here = stageAt(now, frame);
    std::vector<cv::Point2d> points{cv::Point2d(here.x / m_width, here.y / m_height)};
    for (const auto &[x, y] : path)
        points.emplace_back(x / m_width, y / m_height);
    m_stagePath = points;
    m_stageSpeed = speed;
    m_stageStart = now;
    return true;
}

// The position is given in pixels of the current mode, together with whether the stage is still
// travelling.
FakeCameraStage FakeCamera::stage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    FakeCameraStage stage;
    const cv::Point2d here = stageAt(std::chrono::steady_clock::now(), cv::Size(m_width, m_height), &stage.moving);
    stage.x = here.x;
    stage.y = here.y;
    return stage;
}

// Focus is focus_absolute's place within its range. With minimum 0, maximum 1000 and value 250,
// focus is 0.25. A control whose maximum does not exceed its minimum leaves the scene's initial
// focus.
MicroscopeScene::View FakeCamera::viewAt(std::chrono::steady_clock::time_point when, const MicroscopeScene &scene)
{
    // Called with the lock held.
    MicroscopeScene::View view = scene.initialView();
    if (scene.hasStage())
        view.stage = stageAt(when, scene.frameSize());
    for (const Control &control : m_controls) {
        if (std::strcmp(control.known->name, "focus_absolute") == 0 && control.maximum > control.minimum)
            view.focus = double(control.value - control.minimum) / double(control.maximum - control.minimum);
    }
    return view;
}

// Looks the control up by its v4l2-ctl name and gives its current value; returns false when the
// camera has no such control.
bool FakeCamera::controlValue(const std::string &name, int32_t *value) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Control &control : m_controls) {
        if (name == control.known->name) {
            *value = control.value;
            return true;
        }
    }
    return false;
}

FakeCameraStats FakeCamera::stats() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stats;
}

FakeCameraFormat FakeCamera::format() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_fourcc, m_width, m_height, m_fps};
}

// A file is alive only while the camera is plugged, the file was attached in the current
// generation and it has not been released.
bool FakeCamera::alive(const OpenFile &file) const
{
    return m_plugged && file.generation == m_generation && !file.closed;
}

// Called only when no stream runs: from the constructor, and on replug after the unplug stopped
// it. A size range powers up at its largest size and slowest rate, a list at its first size and
// first rate. The stage goes back to a single point at the origin, not moving.
void FakeCamera::resetState()
{
    // The power-up state: the description's control values and its first mode.
    m_controls = m_description.controls;
    const CameraDescription::Format &format = m_description.formats.front();
    m_fourcc = format.fourcc;
    if (format.range) {
        m_width = format.range->maxWidth;
        m_height = format.range->maxHeight;
        m_fps = *std::min_element(format.range->rates.fps.begin(), format.range->rates.fps.end());
    } else {
        m_width = format.sizes.front().width;
        m_height = format.sizes.front().height;
        m_fps = format.sizes.front().fps.front();
    }
    m_streaming = false;
    m_owner = nullptr;
    freeBuffers();
    m_stagePath = {cv::Point2d()};
    m_stageSpeed = 0.0;
}

// Must follow every change to m_done, m_streaming or the plugged state. A file that is dead, a
// metadata file or an idle file counts as ready, so its poller wakes and learns why from
// pollEvents. A streaming capture file is ready only with a done buffer.
void FakeCamera::updateReadiness()
{
    for (const std::weak_ptr<OpenFile> &weak : m_files) {
        if (const std::shared_ptr<OpenFile> file = weak.lock()) {
            bool ready;
            if (!alive(*file))
                ready = true;
            else if (file->metadata || !m_streaming)
                ready = true;
            else
                ready = !m_done.empty();
            signal(*file, ready);
        }
    }
}

// The fd's count is kept at 0 or 1. It is written once when the file becomes ready and read back
// once when it stops, and signalled records which happened last so repeated calls change nothing.
// A closed file's fd is left alone.
void FakeCamera::signal(OpenFile &file, bool ready)
{
    if (ready == file.signalled || file.closed)
        return;
    uint64_t count = 1;
    if (ready)
        RealLibc::write(file.fd, &count, sizeof count);
    else
        RealLibc::read(file.fd, &count, sizeof count);
    file.signalled = ready;
}

bool FakeCamera::ownsQueue(const OpenFile &file) const
{
    return m_owner == &file;
}

// The caller holds m_mutex through lock. The generator takes the same mutex, so the lock is
// released while joining, or each would wait for the other. Moving m_generator out first means a
// second caller finds nothing to join. Afterwards every buffer is back with the client, dequeued,
// and both queues are empty.
void FakeCamera::stopStreaming(std::unique_lock<std::mutex> &lock)
{
    if (m_generator.joinable()) {
        m_stopGenerator = true;
        m_changed.notify_all();
        std::thread generator = std::move(m_generator);
        lock.unlock();
        generator.join();
        lock.lock();
        m_stopGenerator = false;
    }
    m_streaming = false;
    for (Buffer &buffer : m_buffers)
        buffer.state = Buffer::State::Dequeued;
    m_queued.clear();
    m_done.clear();
    updateReadiness();
    m_changed.notify_all();
}

// Drops only the camera's references; a BufferMemory held elsewhere stays mapped. The queues are
// cleared too, because their indices would point past the empty m_buffers.
void FakeCamera::freeBuffers()
{
    m_buffers.clear();
    m_queued.clear();
    m_done.clear();
}

// The mode is copied once under the lock. S_FMT refuses while buffers exist and S_PARM while
// streaming, so the copy stays current for the whole stream. The loop covers loopSeconds times fps
// frames, at least 1: 2 s at 30 fps makes 60.
void FakeCamera::generate()
{
    // Named apart from the thread that started the stream, so that a benchmark
    // can tell the camera's own work from the program's.
    pthread_setname_np(pthread_self(), "v4l2-camera");
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint32_t fourcc = m_fourcc;
    const int width = m_width;
    const int height = m_height;
    const int fps = m_fps;
    const int64_t loopFrames = std::max<int64_t>(1, std::llround(m_description.loopSeconds * fps));
    lock.unlock();

    // The whole loop is made before the first frame is due, so that the frames
    // then come at the mode's interval however busy the machine is with encoding.
    // A moved stage or a turned focus makes frames anew as they are due.
    uint64_t cpuStart = threadCpuNs();
    // m_source outlives a stream and is replaced only when it cannot make this mode and loop
    // length.
    if (!m_source || !m_source->makes(fourcc, width, height, loopFrames))
        m_source = std::make_unique<FrameSource>(fourcc, width, height, loopFrames, m_description.jpegQuality,
                                                 m_description.scene);
    const Clock::time_point start = Clock::now();
    lock.lock();
    MicroscopeScene::View view = viewAt(start, m_source->scene());
    lock.unlock();
    for (int64_t i = 0; i < loopFrames; ++i)
        m_source->frame(i, view);
    lock.lock();
    m_stats.renderCpuNs += threadCpuNs() - cpuStart;
    lock.unlock();

    // One frame's interval in clock ticks; 30 fps gives 1/30 s.
    const Clock::duration period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / fps;
    const Clock::time_point first = Clock::now();
    uint64_t streamDelivered = 0;
    for (int64_t sequence = 0;; ++sequence) {
        // Due times count from one fixed start, so lateness on one frame does not push later
        // frames back.
        const Clock::time_point due = first + period * sequence;
        lock.lock();
        view = viewAt(due, m_source->scene());
        lock.unlock();
        cpuStart = threadCpuNs();
        const std::vector<uint8_t> &bytes = m_source->frame(sequence, view);
        const uint64_t rendering = threadCpuNs() - cpuStart;
        lock.lock();
        m_stats.renderCpuNs += rendering;
        // Sleeps with the lock released until the frame is due. It returns true, ending the
        // thread, only when stopStreaming asked it to stop.
        if (m_changed.wait_until(lock, due, [this] { return m_stopGenerator; }))
            return;
        if (m_stalled) {
            // Nothing comes while stalled; the camera's clock runs on.
        } else if (m_queued.empty()) {
            ++m_stats.framesDropped;
        } else {
            const size_t index = m_queued.front();
            m_queued.pop_front();
            Buffer &buffer = m_buffers[index];
            // A rendered frame longer than the buffer's image size is cut to it and marked as an
            // error below.
            const size_t size = std::min<size_t>(bytes.size(), imageSize(width, height));
            std::memcpy(buffer.memory->data, bytes.data(), size);
            buffer.bytesUsed = uint32_t(size);
            // Damage applies to MJPG only, and streamDelivered counts this stream's delivered
            // frames from 1. So "every Nth frame" counts frames the client received, not frames
            // rendered.
            if (fourcc == V4L2_PIX_FMT_MJPEG)
                buffer.bytesUsed = uint32_t(damage(m_description, ++streamDelivered,
                                                   static_cast<uint8_t *>(buffer.memory->data), size));
            buffer.error = size < bytes.size();
            buffer.sequence = uint32_t(sequence);
            timespec now = {};
            // The timestamp is taken on the monotonic clock at delivery, matching the
            // TIMESTAMP_MONOTONIC flag fillBuffer reports.
            clock_gettime(CLOCK_MONOTONIC, &now);
            buffer.timestamp.tv_sec = now.tv_sec;
            buffer.timestamp.tv_usec = now.tv_nsec / 1000;
            buffer.state = Buffer::State::Done;
            m_done.push_back(index);
            ++m_stats.framesDelivered;
            updateReadiness();
            m_changed.notify_all();
        }
        // A camera's clock does not wait: frames this thread was too late for are
        // skipped, and counted apart from the ones a client failed to take.
        const int64_t late = (Clock::now() - first) / period;
        if (late > sequence + 1) {
            m_stats.framesLate += uint64_t(late - sequence - 1);
            sequence = late - 1;
        }
        lock.unlock();
    }
}

// Gives the rates of an offered size of fourcc, or null. Every size a range holds shares the
// range's single rates entry.
const CameraDescription::FrameSize *FakeCamera::frameSize(uint32_t fourcc, int width, int height) const
{
    for (const CameraDescription::Format &format : m_description.formats) {
        if (format.fourcc != fourcc)
            continue;
        if (format.range)
            return format.range->holds(width, height) ? &format.range->rates : nullptr;
        for (const CameraDescription::FrameSize &size : format.sizes) {
            if (size.width == width && size.height == height)
                return &size;
        }
    }
    return nullptr;
}

// With a range of 30-5 fps, an interval of 0.1 gives 10, 0.01 gives 100 clamped to 30, and 0 gives
// 30. With a list of {30, 15}, an interval of 1/25 is nearer 1/30 and gives 30; on a tie the
// earlier entry wins, and 0 picks the fastest.
int FakeCamera::nearestRate(const CameraDescription::FrameSize &size, double interval)
{
    // A range takes any whole rate in it; a list its entry nearest by interval. An
    // interval of 0 asks for the fastest, as the UVC driver reads it.
    if (size.rateRange) {
        const double asked = interval > 0.0 ? 1.0 / interval : double(size.fps.front());
        return int(std::lround(std::clamp(asked, double(size.fps.back()), double(size.fps.front()))));
    }
    return *std::min_element(size.fps.begin(), size.fps.end(), [&](int a, int b) {
        return std::abs(1.0 / a - interval) < std::abs(1.0 / b - interval);
    });
}

// bus_info ends with the port after its first '-', so port "1-2" gives "usb-0000:00:14.0-2"; a
// port without '-' is used whole. capabilities covers both nodes, while device_caps is this node's
// own.
int FakeCamera::queryCapabilities(OpenFile &file, void *arg) const
{
    auto *caps = static_cast<v4l2_capability *>(arg);
    std::memset(caps, 0, sizeof *caps);
    copyText(caps->driver, "uvcvideo");
    copyText(caps->card, m_description.nodeName());
    const std::string &port = m_description.port;
    copyText(caps->bus_info, "usb-0000:00:14.0-" + port.substr(port.find('-') + 1));
    caps->version = kernelVersion();
    const uint32_t video = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    const uint32_t meta = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    caps->capabilities = video | (m_description.metadataNode >= 0 ? meta : 0) | V4L2_CAP_DEVICE_CAPS;
    caps->device_caps = file.metadata ? meta : video;
    return 0;
}

// Index and type survive the clearing, because the reply must echo them. The metadata node offers
// one entry, and the capture node lists the description's formats in order. Any fourcc other than
// MJPG is labelled YUYV.
int FakeCamera::enumerateFormat(OpenFile &file, void *arg) const
{
    auto *description = static_cast<v4l2_fmtdesc *>(arg);
    const uint32_t index = description->index;
    const uint32_t type = description->type;
    std::memset(description, 0, sizeof *description);
    description->index = index;
    description->type = type;
    if (file.metadata) {
        if (type != V4L2_BUF_TYPE_META_CAPTURE || index != 0)
            return -EINVAL;
        description->pixelformat = V4L2_META_FMT_UVC;
        copyText(description->description, "UVC Payload Header Metadata");
        return 0;
    }
    if (type != V4L2_BUF_TYPE_VIDEO_CAPTURE || index >= m_description.formats.size())
        return -EINVAL;
    const uint32_t fourcc = m_description.formats[index].fourcc;
    description->pixelformat = fourcc;
    if (fourcc == V4L2_PIX_FMT_MJPEG) {
        description->flags = V4L2_FMT_FLAG_COMPRESSED;
        copyText(description->description, "Motion-JPEG");
    } else {
        copyText(description->description, "YUYV 4:2:2");
    }
    return 0;
}

// A format with a range answers only index 0, as continuous when both steps are 1 and as stepwise
// otherwise. A list answers one discrete size for each index. An unknown fourcc gives EINVAL.
int FakeCamera::enumerateFrameSize(void *arg) const
{
    auto *size = static_cast<v4l2_frmsizeenum *>(arg);
    for (const CameraDescription::Format &format : m_description.formats) {
        if (format.fourcc != size->pixel_format)
            continue;
        if (format.range) {
            if (size->index != 0)
                return -EINVAL;
            const CameraDescription::SizeRange &range = *format.range;
            const bool continuous = range.stepWidth == 1 && range.stepHeight == 1;
            size->type = continuous ? V4L2_FRMSIZE_TYPE_CONTINUOUS : V4L2_FRMSIZE_TYPE_STEPWISE;
            size->stepwise = {uint32_t(range.minWidth), uint32_t(range.maxWidth),   uint32_t(range.stepWidth),
                              uint32_t(range.minHeight), uint32_t(range.maxHeight), uint32_t(range.stepHeight)};
            std::memset(size->reserved, 0, sizeof size->reserved);
            return 0;
        }
        if (size->index >= format.sizes.size())
            return -EINVAL;
        size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size->discrete.width = uint32_t(format.sizes[size->index].width);
        size->discrete.height = uint32_t(format.sizes[size->index].height);
        std::memset(size->reserved, 0, sizeof size->reserved);
        return 0;
    }
    return -EINVAL;
}

// A continuous rate range is one entry: its shortest interval is 1/fastest (fps.front()) and its
// longest is 1/slowest. A list gives one discrete interval of 1/fps for each index.
int FakeCamera::enumerateFrameInterval(void *arg) const
{
    auto *interval = static_cast<v4l2_frmivalenum *>(arg);
    const CameraDescription::FrameSize *size
        = frameSize(interval->pixel_format, int(interval->width), int(interval->height));
    if (!size || interval->index >= (size->rateRange ? 1 : size->fps.size()))
        return -EINVAL;
    if (size->rateRange) {
        interval->type = V4L2_FRMIVAL_TYPE_CONTINUOUS;
        interval->stepwise.min = {1, uint32_t(size->fps.front())};
        interval->stepwise.max = {1, uint32_t(size->fps.back())};
        interval->stepwise.step = {1, 1};
        std::memset(interval->reserved, 0, sizeof interval->reserved);
        return 0;
    }
    interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
    interval->discrete.numerator = 1;
    interval->discrete.denominator = uint32_t(size->fps[interval->index]);
    std::memset(interval->reserved, 0, sizeof interval->reserved);
    return 0;
}

// G_FMT reports the current mode, TRY_FMT works out the choice without keeping it, and S_FMT keeps
// it. The metadata node answers every form with its fixed format.
int FakeCamera::format(OpenFile &file, unsigned long request, void *arg)
{
    auto *format = static_cast<v4l2_format *>(arg);
    if (file.metadata) {
        if (format->type != V4L2_BUF_TYPE_META_CAPTURE)
            return -EINVAL;
        std::memset(&format->fmt, 0, sizeof format->fmt);
        format->fmt.meta.dataformat = V4L2_META_FMT_UVC;
        format->fmt.meta.buffersize = metadataBufferSize;
        return 0;
    }
    if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
        return -EINVAL;

    uint32_t fourcc = m_fourcc;
    int width = m_width;
    int height = m_height;
    int fps = m_fps;
    if (request != VIDIOC_G_FMT) {
        // The UVC driver's choice: the asked format or else the first one, the
        // size with the least area outside the overlap of asked and offered, and
        // the rate of that size nearest to the current one.
        const v4l2_pix_format &asked = format->fmt.pix;
        const CameraDescription::Format *chosen = &m_description.formats.front();
        // An unknown pixel format falls back to the first format. If two entries share the fourcc
        // asked for, the later one is chosen.
        for (const CameraDescription::Format &offered : m_description.formats) {
            if (offered.fourcc == asked.pixelformat)
                chosen = &offered;
        }
        const CameraDescription::FrameSize *best = nullptr;
        uint64_t bestDistance = UINT64_MAX;
        for (const CameraDescription::FrameSize &size : chosen->sizes) {
            const uint64_t w = uint64_t(size.width), h = uint64_t(size.height);
            const uint64_t common = std::min<uint64_t>(w, asked.width) * std::min<uint64_t>(h, asked.height);
            // Offered 1280x720 and 640x480 with 800x600 asked: 1280x720 gives 921600 + 480000 -
            // 960000 = 441600, and 640x480 gives 307200 + 480000 - 614400 = 172800, so 640x480
            // wins. On a tie the earlier size stays.
            const uint64_t distance = w * h + uint64_t(asked.width) * asked.height - 2 * common;
            if (distance < bestDistance) {
                best = &size;
                bestDistance = distance;
            }
        }
        fourcc = chosen->fourcc;
        if (chosen->range) {
            // A driver with a range takes the nearest size on its steps.
            std::tie(width, height) = chosen->range->nearest(int(std::min<uint32_t>(asked.width, INT32_MAX)),
                                                             int(std::min<uint32_t>(asked.height, INT32_MAX)));
            best = &chosen->range->rates;
        } else {
            width = best->width;
            height = best->height;
        }
        // The rate is the chosen size's rate nearest the current one, so a format change keeps the
        // frame rate where it can.
        fps = nearestRate(*best, 1.0 / m_fps);
        if (request == VIDIOC_S_FMT) {
            // Refused while another file owns the queue, or while any buffers exist, even this
            // file's own, because their size was fixed by the mode they were allocated in.
            if ((m_owner && m_owner != &file) || !m_buffers.empty())
                return -EBUSY;
            m_fourcc = fourcc;
            m_width = width;
            m_height = height;
            m_fps = fps;
        }
    }
    v4l2_pix_format &pix = format->fmt.pix;
    std::memset(&format->fmt, 0, sizeof format->fmt);
    pix.width = uint32_t(width);
    pix.height = uint32_t(height);
    pix.pixelformat = fourcc;
    pix.field = V4L2_FIELD_NONE;
    // Compressed MJPG has no line stride, but its sizeimage is the same two bytes a pixel, the
    // most a frame may take.
    pix.bytesperline = fourcc == V4L2_PIX_FMT_YUYV ? uint32_t(width) * 2 : 0;
    pix.sizeimage = imageSize(width, height);
    pix.colorspace = V4L2_COLORSPACE_SRGB;
    // The magic value tells V4L2 clients the extended pix fields, such as the colorspace, are
    // filled in.
    pix.priv = V4L2_PIX_FMT_PRIV_MAGIC;
    return 0;
}

// S_PARM picks the rate of the current size nearest the interval asked for. A zero numerator or
// denominator asks for the fastest, so 1/15 gives the entry nearest 15 fps. It is refused while
// streaming, and the reply always reads 1/m_fps.
int FakeCamera::streamParameters(OpenFile &, unsigned long request, void *arg)
{
    auto *parameters = static_cast<v4l2_streamparm *>(arg);
    if (parameters->type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
        return -EINVAL;
    if (request == VIDIOC_S_PARM) {
        if (m_streaming)
            return -EBUSY;
        const v4l2_fract asked = parameters->parm.capture.timeperframe;
        const CameraDescription::FrameSize *size = frameSize(m_fourcc, m_width, m_height);
        const double wanted = asked.numerator && asked.denominator ? double(asked.numerator) / asked.denominator
                                                                   : 0.0;
        m_fps = nearestRate(*size, wanted);
    }
    std::memset(&parameters->parm, 0, sizeof parameters->parm);
    parameters->parm.capture.capability = V4L2_CAP_TIMEPERFRAME;
    parameters->parm.capture.timeperframe.numerator = 1;
    parameters->parm.capture.timeperframe.denominator = uint32_t(m_fps);
    return 0;
}

int FakeCamera::requestBuffers(OpenFile &file, void *arg)
{
    auto *request = static_cast<v4l2_requestbuffers *>(arg);
    // Only mmap buffers are offered here; the UVC driver also takes user pointers
    // and DMA buffers, which no client of this program uses.
    if (request->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || request->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    // Only an unowned queue or its owner may request buffers, and never while streaming; the old
    // buffers are freed first either way.
    if (m_owner && m_owner != &file)
        return -EBUSY;
    if (m_streaming)
        return -EBUSY;
    freeBuffers();
    request->capabilities = V4L2_BUF_CAP_SUPPORTS_MMAP | V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS;
    std::memset(request->reserved, 0, sizeof request->reserved);
    // A count of 0 only frees the buffers and gives up ownership, so another file may take the
    // queue.
    if (request->count == 0) {
        m_owner = nullptr;
        return 0;
    }
    // Asking for more than 32 buffers yields 32, and request->count reports the number granted. A
    // failed mapping frees every buffer made so far and gives ENOMEM.
    const uint32_t count = std::min(request->count, maxBuffers);
    const size_t length = pageAligned(imageSize(m_width, m_height));
    for (uint32_t i = 0; i < count; ++i) {
        void *data = RealLibc::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED) {
            freeBuffers();
            return -ENOMEM;
        }
        Buffer buffer;
        buffer.memory = std::make_shared<BufferMemory>(data, length);
        m_buffers.push_back(buffer);
    }
    request->count = count;
    // The file that allocates becomes the owner; only it may queue, dequeue and stream until it
    // frees the buffers or closes.
    m_owner = &file;
    return 0;
}

// A queued buffer reports 0 bytes used. m.offset is index times the page-aligned length, the key
// bufferAt matches, while length reports the unaligned image size.
void FakeCamera::fillBuffer(const Buffer &buffer, size_t index, v4l2_buffer *out) const
{
    std::memset(out, 0, sizeof *out);
    out->index = uint32_t(index);
    out->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    out->bytesused = buffer.state == Buffer::State::Queued ? 0 : buffer.bytesUsed;
    out->flags = V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC | V4L2_BUF_FLAG_TSTAMP_SRC_SOE;
    if (buffer.memory->mappings > 0)
        out->flags |= V4L2_BUF_FLAG_MAPPED;
    if (buffer.state == Buffer::State::Queued)
        out->flags |= V4L2_BUF_FLAG_QUEUED;
    if (buffer.state == Buffer::State::Done)
        out->flags |= V4L2_BUF_FLAG_DONE;
    if (buffer.error)
        out->flags |= V4L2_BUF_FLAG_ERROR;
    out->field = V4L2_FIELD_NONE;
    out->timestamp = buffer.timestamp;
    out->sequence = buffer.sequence;
    out->memory = V4L2_MEMORY_MMAP;
    out->m.offset = uint32_t(index * buffer.memory->length);
    out->length = imageSize(m_width, m_height);
}

// Any file may query a buffer, whoever owns the queue.
int FakeCamera::queryBuffer(OpenFile &, void *arg) const
{
    auto *buffer = static_cast<v4l2_buffer *>(arg);
    if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->index >= m_buffers.size())
        return -EINVAL;
    fillBuffer(m_buffers[buffer->index], buffer->index, buffer);
    return 0;
}

// Only a buffer the client holds, dequeued, may be queued, so queuing one twice gives EINVAL. Its
// error flag is cleared for the next frame. The generator fills buffers in the order they were
// queued, and queuing is allowed before STREAMON.
int FakeCamera::queueBuffer(OpenFile &file, void *arg)
{
    auto *buffer = static_cast<v4l2_buffer *>(arg);
    if (m_owner && !ownsQueue(file))
        return -EBUSY;
    if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP
        || buffer->index >= m_buffers.size() || m_buffers[buffer->index].state != Buffer::State::Dequeued)
        return -EINVAL;
    const size_t index = buffer->index;
    m_buffers[index].state = Buffer::State::Queued;
    m_buffers[index].error = false;
    m_queued.push_back(index);
    fillBuffer(m_buffers[index], index, buffer);
    return 0;
}

int FakeCamera::dequeueBuffer(OpenFile &file, void *arg, std::unique_lock<std::mutex> &lock)
{
    auto *buffer = static_cast<v4l2_buffer *>(arg);
    if (m_owner && !ownsQueue(file))
        return -EBUSY;
    if (buffer->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || buffer->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    // Whether to wait follows the file's fd's O_NONBLOCK flag at the time of each call.
    const bool blocking = !(::fcntl(file.fd, F_GETFL) & O_NONBLOCK);
    // Checked again after every wake-up: a close gives EBADF, an unplug ENODEV and STREAMOFF
    // EINVAL. The wait releases the lock so the generator can deliver.
    for (;;) {
        if (file.closed)
            return -EBADF;
        if (!alive(file))
            return -ENODEV;
        if (!m_streaming)
            return -EINVAL;
        if (!m_done.empty())
            break;
        if (!blocking)
            return -EAGAIN;
        m_changed.wait(lock);
    }
    // The oldest done buffer comes out first, and taking it may end the file's readiness.
    const size_t index = m_done.front();
    m_done.pop_front();
    m_buffers[index].state = Buffer::State::Dequeued;
    fillBuffer(m_buffers[index], index, buffer);
    updateReadiness();
    return 0;
}

// Needs buffers first; a STREAMON while streaming succeeds and changes nothing. The thread starts
// with the lock still held, and generate's first lock waits until this ioctl returns.
int FakeCamera::streamOn(OpenFile &file, void *arg)
{
    if (*static_cast<const int *>(arg) != V4L2_BUF_TYPE_VIDEO_CAPTURE)
        return -EINVAL;
    if (m_owner && !ownsQueue(file))
        return -EBUSY;
    if (m_buffers.empty())
        return -EINVAL;
    if (m_streaming)
        return 0;
    m_streaming = true;
    m_generator = std::thread(&FakeCamera::generate, this);
    updateReadiness();
    return 0;
}

// Allowed when not streaming. Every buffer comes back dequeued and the queues empty, so the client
// must queue them again before the next STREAMON.
int FakeCamera::streamOff(OpenFile &file, void *arg, std::unique_lock<std::mutex> &lock)
{
    if (*static_cast<const int *>(arg) != V4L2_BUF_TYPE_VIDEO_CAPTURE)
        return -EINVAL;
    if (m_owner && !ownsQueue(file))
        return -EBUSY;
    stopStreaming(lock);
    return 0;
}

// The map is sorted by id, and a class's own control (base with bit 0 set) sorts below every
// control of that class. So NEXT_CTRL from 0 walks the user class entry, the user controls, the
// camera class entry and the camera controls. upper_bound gives the first id above the one asked.
int FakeCamera::queryControl(unsigned long request, void *arg) const
{
    // Both forms start with the id; the class controls head each class as the
    // V4L2 core lists them.
    const uint32_t asked = *static_cast<const uint32_t *>(arg);
    const bool next = asked & V4L2_CTRL_FLAG_NEXT_CTRL;
    const uint32_t id = asked & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
    if (!next && (asked & V4L2_CTRL_FLAG_NEXT_COMPOUND))
        return -EINVAL; // none of these controls is compound

    std::map<uint32_t, const Control *> entries;
    for (const Control &control : m_controls) {
        entries[control.known->id] = &control;
        entries[controlClassOf(control.known->id)] = nullptr;
    }
    auto found = next ? entries.upper_bound(id) : entries.find(id);
    if (found == entries.end())
        return -EINVAL;

    const Control *control = found->second;
    // A class entry (null control) has the class type, both read-only and write-only flags, and
    // zero range and step, as the V4L2 core lists such entries.
    const uint32_t type = !control ? V4L2_CTRL_TYPE_CTRL_CLASS
                          : control->known->type == ControlType::Integer ? V4L2_CTRL_TYPE_INTEGER
                          : control->known->type == ControlType::Boolean ? V4L2_CTRL_TYPE_BOOLEAN
                                                                          : V4L2_CTRL_TYPE_MENU;
    // Any class entry other than userClass is named "Camera Controls".
    const std::string name = !control ? (found->first == userClass ? "User Controls" : "Camera Controls")
                                      : control->known->driverName;
    const uint32_t flags = !control ? V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_WRITE_ONLY : controlFlags(*control);
    const int32_t minimum = control ? control->minimum : 0;
    const int32_t maximum = control ? control->maximum : 0;
    // Menu controls report step 1 whatever the description holds.
    const int32_t step = control ? (control->known->type == ControlType::Menu ? 1 : control->step) : 0;
    const int32_t defaultValue = control ? control->defaultValue : 0;

    if (request == VIDIOC_QUERYCTRL) {
        auto *query = static_cast<v4l2_queryctrl *>(arg);
        std::memset(query, 0, sizeof *query);
        query->id = found->first;
        query->type = type;
        copyText(query->name, name);
        query->minimum = minimum;
        query->maximum = maximum;
        query->step = step;
        query->default_value = defaultValue;
        query->flags = flags;
    } else {
        auto *query = static_cast<v4l2_query_ext_ctrl *>(arg);
        std::memset(query, 0, sizeof *query);
        query->id = found->first;
        query->type = type;
        copyText(query->name, name);
        query->minimum = minimum;
        query->maximum = maximum;
        query->step = uint64_t(step);
        query->default_value = defaultValue;
        query->flags = flags;
        // Each control holds one 32-bit element, while class entries report an element size of 0.
        query->elem_size = control ? sizeof(int32_t) : 0;
        query->elems = 1;
    }
    return 0;
}

int FakeCamera::queryMenu(void *arg) const
{
    auto *menu = static_cast<v4l2_querymenu *>(arg);
    const Control *control = findControl(menu->id);
    if (!control || control->known->type != ControlType::Menu)
        return -EINVAL;
    // A missing item gives EINVAL, so a client probing every index from minimum to maximum skips
    // the gaps in a menu.
    const auto item = control->menu.find(int32_t(menu->index));
    if (item == control->menu.end())
        return -EINVAL;
    // The structure is packed: the name is filled through a local copy.
    uint8_t name[sizeof menu->name];
    copyText(name, item->second);
    std::memcpy(menu->name, name, sizeof name);
    menu->reserved = 0;
    return 0;
}

// Any control can be read, including an inactive or read-only one, whatever its class.
int FakeCamera::getControl(void *arg) const
{
    auto *request = static_cast<v4l2_control *>(arg);
    const Control *control = findControl(request->id);
    if (!control)
        return -EINVAL;
    request->value = control->value;
    return 0;
}

// Applies and logs at once; with no pending values, a governed control is judged by its master's
// current value.
int FakeCamera::setControl(void *arg)
{
    auto *request = static_cast<v4l2_control *>(arg);
    return setControlValue(request->id, &request->value, {}, true);
}

int FakeCamera::extendedControls(unsigned long request, void *arg)
{
    auto *controls = static_cast<v4l2_ext_controls *>(arg);
    // Defaults can only be read. The current-value and default forms take controls of any class,
    // while any other which must match each control's own class.
    const bool defaults = controls->which == V4L2_CTRL_WHICH_DEF_VAL;
    if (defaults && request != VIDIOC_G_EXT_CTRLS)
        return -EINVAL;
    const bool anyClass = controls->which == V4L2_CTRL_WHICH_CUR_VAL || defaults;
    // Masters set in the same call decide for the controls they govern, the last
    // one given counting, as the UVC driver checks them.
    std::map<uint32_t, int32_t> pending;
    // Every value in the call is collected first, so a master set in the same call decides for the
    // controls it governs. If an id appears twice, the later value counts.
    for (uint32_t i = 0; i < controls->count; ++i)
        pending[controls->controls[i].id] = controls->controls[i].value;

    // Nothing is applied until every entry passes, so S_EXT_CTRLS changes all its controls or
    // none. On failure error_idx is the failing index for G and TRY, and the count for S, as V4L2
    // reports a failure found before applying.
    for (uint32_t i = 0; i < controls->count; ++i) {
        v4l2_ext_control &entry = controls->controls[i];
        const Control *control = findControl(entry.id);
        if (!control || (!anyClass && V4L2_CTRL_ID2WHICH(entry.id) != controls->which)) {
            controls->error_idx = request == VIDIOC_G_EXT_CTRLS ? i : controls->count;
            return -EINVAL;
        }
        if (request == VIDIOC_G_EXT_CTRLS) {
            entry.value = defaults ? control->defaultValue : control->value;
            continue;
        }
        int32_t value = entry.value;
        const int result = setControlValue(entry.id, &value, pending, false);
        if (result != 0) {
            controls->error_idx = request == VIDIOC_TRY_EXT_CTRLS ? i : controls->count;
            // Applying the failing entry again changes nothing, since it fails the same way, but
            // it writes its refusal to the log; entries before it are neither applied nor logged.
            if (request == VIDIOC_S_EXT_CTRLS)
                setControlValue(entry.id, &value, pending, true); // to record the refusal
            return result;
        }
    }
    // The apply pass writes each control's taken value, after clamping and rounding to the step,
    // back into the caller's entry.
    if (request == VIDIOC_S_EXT_CTRLS) {
        for (uint32_t i = 0; i < controls->count; ++i) {
            int32_t value = controls->controls[i].value;
            setControlValue(controls->controls[i].id, &value, pending, true);
            controls->controls[i].value = value;
        }
    }
    return 0;
}

// Refusals come in order: read-only gives EACCES, then a described errno, then EACCES when the
// master (its pending value if given, else its current one) is not at its manual value. apply
// false only checks. apply true logs "id name requested result" and stores the value only on
// success.
int FakeCamera::setControlValue(uint32_t id, int32_t *value, const std::map<uint32_t, int32_t> &pending,
                                bool apply)
{
    Control *control = findControl(id);
    if (!control)
        return -EINVAL;
    const int32_t requested = *value;
    int result = 0;
    int32_t taken = requested;
    if (control->readOnly) {
        result = -EACCES;
    } else if (control->refuseErrno) {
        result = -control->refuseErrno;
    } else if (control->known->master) {
        for (const Control &master : m_controls) {
            if (std::strcmp(master.known->name, control->known->master) != 0)
                continue;
            const auto given = pending.find(master.known->id);
            const int32_t masterValue = given != pending.end() ? given->second : master.value;
            if (masterValue != control->known->masterManual)
                result = -EACCES;
        }
    }
    if (result == 0) {
        switch (control->known->type) {
        case ControlType::Integer: {
            const int64_t clamped = std::clamp<int64_t>(requested, control->minimum, control->maximum);
            // Rounds to the nearest step, then caps at the maximum. With minimum -64, maximum 64
            // and step 3, asking 10 gives (74 + 1) / 3 = 25 steps, so 11. Asking 64 gives (128 +
            // 1) / 3 = 43 steps, so 65, capped to 64.
            const int64_t steps = (clamped - control->minimum + control->step / 2) / control->step;
            taken = int32_t(std::min<int64_t>(control->minimum + steps * control->step, control->maximum));
            break;
        }
        case ControlType::Boolean:
            // Any nonzero request above 1 becomes 1, and any negative one 0.
            taken = std::clamp<int32_t>(requested, 0, 1);
            break;
        case ControlType::Menu:
            // A menu value outside minimum to maximum gives ERANGE, and a gap inside the range
            // gives EINVAL; a valid item is taken as asked.
            if (requested < control->minimum || requested > control->maximum)
                result = -ERANGE;
            else if (!control->menu.count(requested))
                result = -EINVAL;
            break;
        }
    }
    if (!apply)
        return result;
    ControlLog::instance().append(m_description.id + " " + control->known->name + " " + std::to_string(requested)
                                  + " " + (result ? errnoName(-result) : std::to_string(taken)));
    if (result == 0) {
        control->value = taken;
        *value = taken;
    }
    return result;
}

// A control reads as inactive when its description says so, or when its master's current value is
// not the one that hands it over. Pending values in a call are not seen here.
uint32_t FakeCamera::controlFlags(const Control &control) const
{
    uint32_t flags = 0;
    if (control.readOnly)
        flags |= V4L2_CTRL_FLAG_READ_ONLY;
    if (control.inactive)
        flags |= V4L2_CTRL_FLAG_INACTIVE;
    if (control.known->master) {
        for (const Control &master : m_controls) {
            if (std::strcmp(master.known->name, control.known->master) == 0
                && master.value != control.known->masterManual)
                flags |= V4L2_CTRL_FLAG_INACTIVE;
        }
    }
    return flags;
}

// A linear search by V4L2 id. Class control ids, which are in no camera's list, give null.
Control *FakeCamera::findControl(uint32_t id)
{
    for (Control &control : m_controls) {
        if (control.known->id == id)
            return &control;
    }
    return nullptr;
}

const Control *FakeCamera::findControl(uint32_t id) const
{
    for (const Control &control : m_controls) {
        if (control.known->id == id)
            return &control;
    }
    return nullptr;
}
