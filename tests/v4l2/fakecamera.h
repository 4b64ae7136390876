#pragma once

#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/framesource.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/time.h>
#include <sys/types.h>

class FakeCamera;
struct v4l2_buffer;

// Memory of one capture buffer. A client may keep it mapped after the buffers
// were freed (REQBUFS 0 or close), as V4L2 allows; it goes when the last holder does.
struct BufferMemory
{
    BufferMemory(void *data, size_t length);
    ~BufferMemory();
    BufferMemory(const BufferMemory &) = delete;
    BufferMemory &operator=(const BufferMemory &) = delete;

    void *const data;
    const size_t length;
    std::atomic<int> mappings{0};
};

// One open file description of a test camera node. Its descriptor is a real
// eventfd, so the number is the process's own and poll() can wait on it: it is
// readable exactly while poll() on the node would report something.
struct OpenFile
{
    int fd = -1;
    std::shared_ptr<FakeCamera> camera;
    bool metadata = false;
    int generation = 0;   // the plug generation it was opened in
    bool signalled = false; // the eventfd's counter is set; guarded by the camera
    bool closed = false;    // guarded by the camera
};

// What the test camera counted since it was loaded.
struct FakeCameraStats
{
    uint64_t framesDelivered = 0; // filled into a queued buffer
    uint64_t framesDropped = 0;   // due while no buffer was queued, as a driver drops them
    uint64_t framesLate = 0;      // skipped because the test camera itself fell behind
    uint64_t renderCpuNs = 0;     // CPU time spent drawing and encoding frames
};

// Where a camera's stage is, in frame pixels of its current size (see
// MicroscopeScene::View::stage), and whether it is moving along a path.
struct FakeCameraStage
{
    double x = 0.0;
    double y = 0.0;
    bool moving = false;
};

// The format a camera is set to.
struct FakeCameraFormat
{
    uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    int fps = 0;
};

// One described USB camera as the UVC driver presents it: a capture node and
// optionally a metadata node, its format, frame rate and controls, and one queue
// of mmap buffers filled at the mode's frame interval by a thread of its own.
// Every entry point answers as the V4L2 ioctl would: 0 or a negative errno.
class FakeCamera
{
public:
    explicit FakeCamera(const CameraDescription &description);
    ~FakeCamera();
    FakeCamera(const FakeCamera &) = delete;
    FakeCamera &operator=(const FakeCamera &) = delete;

    // The description the camera was made from.
    const CameraDescription &description() const;

    // 0 when node (a videoN number of this camera) may be opened with flags;
    // -ENOENT while unplugged, -EACCES when the description denies that access.
    int checkOpen(int node, int flags) const;
    // True while plugged in.
    bool isPlugged() const;
    // Unplugging ends streaming and makes every open file fail with ENODEV for
    // good; plugging in again starts a fresh device with the description's state.
    void setPlugged(bool plugged);

    // A stalled camera stays plugged in and streaming but delivers no frame, as a
    // camera whose sensor hangs; it delivers again when no longer stalled.
    void setStalled(bool stalled);

    // Registers a newly opened file and sets its generation and readiness.
    void attach(const std::shared_ptr<OpenFile> &file);
    // Forgets a file being closed: its streaming ends and its buffers are freed.
    void release(const std::shared_ptr<OpenFile> &file);

    // Handles one ioctl on file. 0 or -errno.
    int ioctl(OpenFile &file, unsigned long request, void *arg);
    // The poll() events of file now.
    short pollEvents(const OpenFile &file);
    // The buffer memory that mmap() of file at offset maps, or null with *error set.
    std::shared_ptr<BufferMemory> bufferAt(OpenFile &file, size_t length, int flags, off_t offset, int *error);

    // Moves the stage at once to x, y (frame pixels of the current size). False when
    // the camera's specimen lies on no stage.
    bool setStage(double x, double y);
    // Moves the stage from where it is along the path's points (frame pixels) at
    // speed pixels a second, starting now; it stays at the last point.
    bool setStagePath(const std::vector<std::pair<double, double>> &path, double speed);
    // Where the stage is now.
    FakeCameraStage stage() const;

    // The value the camera holds for a control, false when it has no such control.
    bool controlValue(const std::string &name, int32_t *value) const;
    // A copy of the counters.
    FakeCameraStats stats() const;
    // The format, size and rate the camera is set to now.
    FakeCameraFormat format() const;

private:
    struct Buffer
    {
        std::shared_ptr<BufferMemory> memory;
        enum class State { Dequeued, Queued, Done } state = State::Dequeued;
        uint32_t bytesUsed = 0;
        uint32_t sequence = 0;
        bool error = false;
        struct timeval timestamp = {};
    };

    bool alive(const OpenFile &file) const;
    void resetState();
    void updateReadiness();
    void signal(OpenFile &file, bool ready);
    bool ownsQueue(const OpenFile &file) const;
    void stopStreaming(std::unique_lock<std::mutex> &lock);
    void freeBuffers();
    void generate();
    MicroscopeScene::View viewAt(std::chrono::steady_clock::time_point when, const MicroscopeScene &scene);
    cv::Point2d stageAt(std::chrono::steady_clock::time_point when, const cv::Size &frame,
                        bool *moving = nullptr) const;
    const CameraDescription::FrameSize *frameSize(uint32_t fourcc, int width, int height) const;
    // The rate of size nearest to the frame interval asked for, in seconds (0: the fastest).
    static int nearestRate(const CameraDescription::FrameSize &size, double interval);

    int queryCapabilities(OpenFile &file, void *arg) const;
    int enumerateFormat(OpenFile &file, void *arg) const;
    int enumerateFrameSize(void *arg) const;
    int enumerateFrameInterval(void *arg) const;
    int format(OpenFile &file, unsigned long request, void *arg);
    int streamParameters(OpenFile &file, unsigned long request, void *arg);
    int requestBuffers(OpenFile &file, void *arg);
    int queryBuffer(OpenFile &file, void *arg) const;
    int queueBuffer(OpenFile &file, void *arg);
    int dequeueBuffer(OpenFile &file, void *arg, std::unique_lock<std::mutex> &lock);
    int streamOn(OpenFile &file, void *arg);
    int streamOff(OpenFile &file, void *arg, std::unique_lock<std::mutex> &lock);
    int queryControl(unsigned long request, void *arg) const;
    int queryMenu(void *arg) const;
    int getControl(void *arg) const;
    int setControl(void *arg);
    int extendedControls(unsigned long request, void *arg);
    int setControlValue(uint32_t id, int32_t *value, const std::map<uint32_t, int32_t> &pending, bool apply);
    uint32_t controlFlags(const CameraDescription::Control &control) const;
    CameraDescription::Control *findControl(uint32_t id);
    const CameraDescription::Control *findControl(uint32_t id) const;
    void fillBuffer(const Buffer &buffer, size_t index, struct v4l2_buffer *out) const;

    const CameraDescription m_description;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_plugged = true;
    bool m_stalled = false;
    int m_generation = 1;
    std::vector<std::weak_ptr<OpenFile>> m_files;
    std::vector<CameraDescription::Control> m_controls;

    uint32_t m_fourcc = 0;
    int m_width = 0;
    int m_height = 0;
    int m_fps = 0;

    OpenFile *m_owner = nullptr;
    std::vector<Buffer> m_buffers;
    std::deque<size_t> m_queued;
    std::deque<size_t> m_done;
    bool m_streaming = false;
    bool m_stopGenerator = false;
    std::thread m_generator;
    std::unique_ptr<FrameSource> m_source; // used by the generator thread only

    // The stage, in fractions of the field (x of its width, y of its height), so
    // that it stays in place when the frame size changes; a path starts when set.
    std::vector<cv::Point2d> m_stagePath;
    double m_stageSpeed = 0.0; // frame pixels a second
    std::chrono::steady_clock::time_point m_stageStart;
    bool m_stagePlaced = false; // false: the scene's own starting place
    FakeCameraStats m_stats;
};
