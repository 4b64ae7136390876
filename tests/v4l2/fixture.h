#pragma once

#include "tests/v4l2/fakecamera.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

// The V4L2 test camera of one process: the cameras loaded from their
// descriptions, the device nodes they make under /dev for this process only,
// the descriptors open on them and their mapped buffers, and the plug state,
// mirrored into a sysfs tree of our own and steered in-process or through a
// control file. The C library functions the library puts in place ask it first.
class Fixture
{
public:
    // The process's fixture, null until the library has set it up. Lock-free.
    static Fixture *active();
    // Sets the fixture up from the environment (see v4l2fixtureapi.h); called
    // once when the library is loaded.
    static void start();

    // N for a path "/dev/videoN", else -1.
    static int nodeOf(const char *path);
    // Opens node N of a test camera: the descriptor, or -errno. Nothing when no
    // test camera has that node (the real file system answers then).
    std::optional<int> open(int node, int flags);
    // The open test camera file behind fd, or null. Cheap for other descriptors.
    std::shared_ptr<OpenFile> file(int fd) const;
    // Closes a test camera descriptor.
    int close(const std::shared_ptr<OpenFile> &file);
    // Maps a buffer of file; MAP_FAILED with errno set on failure.
    void *map(OpenFile &file, size_t length, int flags, off_t offset);
    // Forgets one mapping of a test camera buffer at address; false when address
    // is none (the real munmap answers then).
    bool unmap(void *address);
    // Fills *result as stat() of node N does; false when no test camera has it.
    bool statNode(int node, struct stat *result, int *error) const;
    // A descriptor to read for path when it is "/sys/dev/char/81:N/uevent" of a
    // plugged test camera node, which V4L2 tools read to learn what the node is;
    // -1 otherwise (the real file system answers then).
    int openUevent(const char *path) const;
    // True when every call is to be logged to the error output.
    bool tracing() const;

    // See v4l2fixtureapi.h.
    bool load(const std::string &paths);
    const std::string &lastError() const;
    bool setPlugged(const char *camera, bool plugged);
    bool setStalled(const char *camera, bool stalled);
    int isPlugged(const char *camera) const;
    bool controlValue(const char *camera, const char *control, int *value) const;
    bool stats(const char *camera, FakeCameraStats *result) const;
    bool format(const char *camera, FakeCameraFormat *result) const;
    bool setStage(const char *camera, double x, double y);
    bool setStagePath(const char *camera, const std::vector<std::pair<double, double>> &path, double speed);
    bool stage(const char *camera, FakeCameraStage *result) const;

private:
    Fixture();

    std::shared_ptr<FakeCamera> cameraOfNode(int node) const;
    std::vector<std::shared_ptr<FakeCamera>> camerasNamed(const char *camera) const;
    // camerasNamed(camera); when there is none, the error says so.
    std::vector<std::shared_ptr<FakeCamera>> camerasToSteer(const char *camera);
    void plug(FakeCamera &camera, bool plugged);
    void watchControlFile();
    void applyControl(const std::string &text);
    bool applyStage(const char *camera, const std::vector<std::string> &words);
    void noStage(const char *camera);

    static constexpr int maxDescriptor = 65536;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<FakeCamera>> m_cameras;
    std::unordered_map<int, std::shared_ptr<OpenFile>> m_files;
    std::atomic<uint64_t> m_descriptorBits[maxDescriptor / 64] = {};
    std::multimap<void *, std::shared_ptr<BufferMemory>> m_mappings;
    std::atomic<int> m_mappingCount{0};
    std::string m_sysfsRoot;
    std::string m_controlPath;
    std::string m_error;
    bool m_trace = false;
    std::thread m_watcher;
};
