/*
 * Stands in for V4L2 device nodes inside one process. A single Fixture holds the fake cameras
 * loaded from description files and maps /dev/videoN numbers to them. Opens return eventfd
 * descriptors, tracked in a map guarded by m_mutex plus an atomic bitmap that lets lookups of
 * unrelated descriptors skip the lock. Buffer mappings sit in an address-keyed multimap with a
 * counter, so a munmap of other memory returns at once. Plugging flips a camera's node state and
 * then writes or removes entries under a private sysfs root. An optional watcher thread polls a
 * control file whose lines go through the same setters the exported API uses.
 */
#include "tests/v4l2/fixture.h"

#include "tests/v4l2/reallibc.h"
#include "tests/v4l2/sysfstree.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits.h>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>
#include <sys/sysmacros.h>

namespace {

// Stored with release in start and read with acquire in active, so a thread that sees the pointer
// also sees the constructed fixture.
std::atomic<Fixture *> activeFixture{nullptr};

constexpr int v4l2Major = 81;
constexpr gid_t videoGroup = 44; // Debian's "video" group

// An unset variable reads as the empty string, so callers treat unset and empty alike.
std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Where the sysfs entries go: $BRENNIC_SYSFS_ROOT, never the system's own /sys.
std::string sysfsRoot()
{
    // realpath resolves relative paths and links, so "/sys/" or a link to /sys is caught too; when
    // realpath fails the root is kept as given. An empty return turns sysfs writing off in plug.
    const std::string root = environment("BRENNIC_SYSFS_ROOT");
    char resolved[PATH_MAX];
    if (!root.empty() && realpath(root.c_str(), resolved) && std::strcmp(resolved, "/sys") == 0) {
        std::fprintf(stderr, "v4l2fixture: BRENNIC_SYSFS_ROOT is the system's /sys; no sysfs entries written\n");
        return std::string();
    }
    return root;
}

} // namespace

Fixture *Fixture::active()
{
    return activeFixture.load(std::memory_order_acquire);
}

void Fixture::start()
{
    // The function-local static is built only once even if two threads pass this check together,
    // so both store the same pointer.
    if (active())
        return;
    // Lives as long as the process: the C library calls it stands in for may
    // come from any thread until the very end, exit handlers included.
    static Fixture *const fixture = new Fixture;
    activeFixture.store(fixture, std::memory_order_release);
}

Fixture::Fixture()
{
    // Any non-empty value turns tracing on, "0" included.
    m_trace = !environment("BRENNIC_V4L2_TRACE").empty();
    const std::string cameras = environment("BRENNIC_V4L2_CAMERAS");
    // A failed load at start leaves the camera list empty and only prints the error.
    if (!cameras.empty() && !load(cameras))
        std::fprintf(stderr, "v4l2fixture: %s\n", m_error.c_str());
    m_controlPath = environment("BRENNIC_V4L2_CONTROL");
    // The watcher runs for the rest of the process, since the fixture is never deleted.
    if (!m_controlPath.empty())
        m_watcher = std::thread(&Fixture::watchControlFile, this);
}

int Fixture::nodeOf(const char *path)
{
    static const char prefix[] = "/dev/video";
    // Example: "/dev/video3" gives 3, while "/dev/video", "/dev/video-1", "/dev/video3x" and
    // "/dev/video256" give -1; the first-digit check rules out the signs and spaces strtol would
    // accept.
    if (!path || std::strncmp(path, prefix, sizeof prefix - 1) != 0)
        return -1;
    const char *digits = path + sizeof prefix - 1;
    if (*digits < '0' || *digits > '9')
        return -1;
    char *end = nullptr;
    const long node = std::strtol(digits, &end, 10);
    return *end == '\0' && node < 256 ? int(node) : -1;
}

std::optional<int> Fixture::open(int node, int flags)
{
    // std::nullopt rather than an error means the node belongs to no test camera, so the caller
    // falls through to the real open.
    const std::shared_ptr<FakeCamera> camera = cameraOfNode(node);
    if (!camera)
        return std::nullopt;
    const int refused = camera->checkOpen(node, flags);
    if (refused)
        return refused;
    // The eventfd supplies a real descriptor number for the fake file; only the nonblocking and
    // close-on-exec flags carry over to it.
    const int fd = eventfd(0, ((flags & O_NONBLOCK) ? EFD_NONBLOCK : 0) | ((flags & O_CLOEXEC) ? EFD_CLOEXEC : 0));
    if (fd < 0)
        return -errno;
    // Descriptors of 65536 or more would fall outside the bitmap, so they are closed and refused
    // with EMFILE.
    if (fd >= maxDescriptor) {
        RealLibc::close(fd);
        return -EMFILE;
    }
    auto file = std::make_shared<OpenFile>();
    file->fd = fd;
    file->camera = camera;
    file->metadata = node == camera->description().metadataNode;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Map entry and bitmap bit are set together under the lock. Example: fd 70 sets bit 6 of
        // word 1.
        m_files[fd] = file;
        m_descriptorBits[fd / 64].fetch_or(uint64_t(1) << (fd % 64));
    }
    camera->attach(file);
    return fd;
}

std::shared_ptr<OpenFile> Fixture::file(int fd) const
{
    // A clear bit answers most descriptors without the mutex; a set bit is still confirmed in the
    // map under the lock, since close may clear it meanwhile.
    if (fd < 0 || fd >= maxDescriptor || !(m_descriptorBits[fd / 64].load() & (uint64_t(1) << (fd % 64))))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_files.find(fd);
    return found == m_files.end() ? nullptr : found->second;
}

int Fixture::close(const std::shared_ptr<OpenFile> &file)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The descriptor is forgotten before the real close, so a number the kernel hands out
        // again right afterwards is not taken for the old camera file.
        m_files.erase(file->fd);
        m_descriptorBits[file->fd / 64].fetch_and(~(uint64_t(1) << (file->fd % 64)));
    }
    file->camera->release(file);
    return RealLibc::close(file->fd);
}

void *Fixture::map(OpenFile &file, size_t length, int flags, off_t offset)
{
    int error = 0;
    // The camera chooses the buffer from length, flags and offset and reports why it failed
    // through error, which becomes errno.
    const std::shared_ptr<BufferMemory> memory = file.camera->bufferAt(file, length, flags, offset, &error);
    if (!memory) {
        errno = error;
        return MAP_FAILED;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // A multimap, because each map of the same buffer returns the same address; each mapping is
    // one entry and one count.
    m_mappings.emplace(memory->data, memory);
    ++memory->mappings;
    ++m_mappingCount;
    return memory->data;
}

bool Fixture::unmap(void *address)
{
    // Lock-free shortcut: with no test mappings, real munmap calls never touch the mutex.
    if (m_mappingCount.load() == 0)
        return false;
    std::shared_ptr<BufferMemory> memory;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mappings.find(address);
        if (found == m_mappings.end())
            return false;
        memory = found->second;
        // Only one entry goes per call, matching one earlier map of that address.
        m_mappings.erase(found);
        --m_mappingCount;
        --memory->mappings;
    }
    // The memory itself goes here when this was its last holder, outside the lock.
    return true;
}

bool Fixture::statNode(int node, struct stat *result, int *error) const
{
    const std::shared_ptr<FakeCamera> camera = cameraOfNode(node);
    if (!camera)
        return false;
    // An unplugged camera's node is reported missing with ENOENT while still returning true, so
    // the caller does not fall back to a real stat.
    if (!camera->isPlugged()) {
        *error = ENOENT;
        return true;
    }
    std::memset(result, 0, sizeof *result);
    // A character device readable and writable by owner and group, with device number 81:N.
    result->st_mode = S_IFCHR | 0660;
    result->st_rdev = makedev(v4l2Major, unsigned(node));
    result->st_gid = videoGroup;
    result->st_nlink = 1;
    result->st_blksize = 4096;
    *error = 0;
    return true;
}

int Fixture::openUevent(const char *path) const
{
    static const char prefix[] = "/sys/dev/char/81:";
    if (!path || std::strncmp(path, prefix, sizeof prefix - 1) != 0)
        return -1;
    int node = -1;
    char rest[16] = {};
    // Example: "/sys/dev/char/81:2/uevent" reads node 2 and rest "/uevent"; a bare "81:2" or
    // "81:2/uevent/x" does not match.
    if (std::sscanf(path + sizeof prefix - 1, "%d%15s", &node, rest) != 2 || std::strcmp(rest, "/uevent") != 0)
        return -1;
    const std::shared_ptr<FakeCamera> camera = cameraOfNode(node);
    if (!camera || !camera->isPlugged())
        return -1;
    // Example for node 2: "MAJOR=81\nMINOR=2\nDEVNAME=video2\n".
    const std::string text = "MAJOR=" + std::to_string(v4l2Major) + "\nMINOR=" + std::to_string(node)
                             + "\nDEVNAME=video" + std::to_string(node) + "\n";
    // An in-memory file gives the caller a real descriptor to read and close as usual; the offset
    // is rewound so reading starts at the top.
    const int fd = memfd_create("uevent", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    if (RealLibc::write(fd, text.data(), text.size()) != ssize_t(text.size()) || lseek(fd, 0, SEEK_SET) != 0) {
        RealLibc::close(fd);
        return -1;
    }
    return fd;
}

bool Fixture::tracing() const
{
    return m_trace;
}

bool Fixture::load(const std::string &paths)
{
    std::string error;
    const std::optional<std::vector<CameraDescription>> descriptions = CameraDescription::loadList(paths, &error);
    // A list that fails to load keeps the current cameras and plug state; only the error changes.
    if (!descriptions) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_error = error;
        return false;
    }
    std::vector<std::shared_ptr<FakeCamera>> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The old cameras leave the list first so node lookups stop finding them; they are
        // unplugged outside the lock because plug takes the mutex itself and touches files.
        old.swap(m_cameras);
    }
    // Unplugging still uses the previous sysfs root, so entries written under it are removed
    // before the root is read again.
    for (const std::shared_ptr<FakeCamera> &camera : old)
        plug(*camera, false);
    {
        // Read at every load, so that a test can point each set of cameras elsewhere.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sysfsRoot = sysfsRoot();
    }
    std::vector<std::shared_ptr<FakeCamera>> cameras;
    for (const CameraDescription &description : *descriptions)
        cameras.push_back(std::make_shared<FakeCamera>(description));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The new list is published before any camera is plugged, so its nodes can be found once
        // its sysfs entries appear.
        m_cameras = cameras;
    }
    for (const std::shared_ptr<FakeCamera> &camera : cameras)
        plug(*camera, true);
    return true;
}

const std::string &Fixture::lastError() const
{
    return m_error;
}

bool Fixture::setPlugged(const char *camera, bool plugged)
{
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasToSteer(camera);
    // The control file is read on the first poll too, and again whenever it is
    // touched: a camera already in the state asked for keeps its sysfs entries
    // rather than having them taken away and written again under a reader.
    for (const std::shared_ptr<FakeCamera> &each : cameras) {
        if (each->isPlugged() != plugged)
            plug(*each, plugged);
    }
    // True when the name matched at least one camera, even if none changed state.
    return !cameras.empty();
}

bool Fixture::setStalled(const char *camera, bool stalled)
{
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasToSteer(camera);
    for (const std::shared_ptr<FakeCamera> &each : cameras)
        each->setStalled(stalled);
    return !cameras.empty();
}

std::vector<std::shared_ptr<FakeCamera>> Fixture::camerasToSteer(const char *camera)
{
    std::vector<std::shared_ptr<FakeCamera>> cameras = camerasNamed(camera);
    if (cameras.empty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The message starts "no test camera", which noStage checks so that this error is kept.
        m_error = std::string("no test camera ") + (camera ? camera : "at all");
    }
    return cameras;
}

int Fixture::isPlugged(const char *camera) const
{
    // -1 for an unknown name or no cameras, 0 when any matched camera is unplugged, 1 only when
    // all are.
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasNamed(camera);
    if (cameras.empty())
        return -1;
    for (const std::shared_ptr<FakeCamera> &each : cameras) {
        if (!each->isPlugged())
            return 0;
    }
    return 1;
}

bool Fixture::controlValue(const char *camera, const char *control, int *value) const
{
    if (!camera || !control)
        return false;
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasNamed(camera);
    int32_t held = 0;
    // A name matches at most one camera, so front() is that camera; *value is written only on
    // success.
    if (cameras.empty() || !cameras.front()->controlValue(control, &held))
        return false;
    *value = held;
    return true;
}

bool Fixture::stats(const char *camera, FakeCameraStats *result) const
{
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasNamed(camera);
    // A null name sums over every camera and succeeds even with none loaded, leaving all counts at
    // zero.
    if (camera && cameras.empty())
        return false;
    *result = FakeCameraStats();
    for (const std::shared_ptr<FakeCamera> &each : cameras) {
        const FakeCameraStats one = each->stats();
        result->framesDelivered += one.framesDelivered;
        result->framesDropped += one.framesDropped;
        result->framesLate += one.framesLate;
        result->renderCpuNs += one.renderCpuNs;
    }
    return true;
}

bool Fixture::format(const char *camera, FakeCameraFormat *result) const
{
    if (!camera)
        return false;
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasNamed(camera);
    if (cameras.empty())
        return false;
    *result = cameras.front()->format();
    return true;
}

bool Fixture::setStage(const char *camera, double x, double y)
{
    bool done = false;
    // setStage runs before the ||, so every matched camera is moved even after one succeeds; done
    // is true if any accepted.
    for (const std::shared_ptr<FakeCamera> &each : camerasToSteer(camera))
        done = each->setStage(x, y) || done;
    if (!done)
        noStage(camera);
    return done;
}

bool Fixture::setStagePath(const char *camera, const std::vector<std::pair<double, double>> &path, double speed)
{
    bool done = false;
    for (const std::shared_ptr<FakeCamera> &each : camerasToSteer(camera))
        done = each->setStagePath(path, speed) || done;
    if (!done)
        noStage(camera);
    return done;
}

bool Fixture::stage(const char *camera, FakeCameraStage *result) const
{
    if (!camera)
        return false;
    const std::vector<std::shared_ptr<FakeCamera>> cameras = camerasNamed(camera);
    // A camera whose scene has no stage fields reports failure rather than a position.
    if (cameras.empty() || cameras.front()->description().scene.stageFields <= 0)
        return false;
    *result = cameras.front()->stage();
    return true;
}

void Fixture::noStage(const char *camera)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // rfind with position 0 is a prefix test, so an unknown-camera error is not overwritten.
    if (m_error.rfind("no test camera", 0) != 0)
        m_error = std::string("no stage, or no path and speed, for ") + (camera ? camera : "any camera");
}

std::shared_ptr<FakeCamera> Fixture::cameraOfNode(int node) const
{
    if (node < 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first camera whose capture or metadata node matches wins.
    for (const std::shared_ptr<FakeCamera> &camera : m_cameras) {
        if (camera->description().captureNode == node || camera->description().metadataNode == node)
            return camera;
    }
    return nullptr;
}

std::vector<std::shared_ptr<FakeCamera>> Fixture::camerasNamed(const char *camera) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A null name means every camera, returned as a copy of the list.
    if (!camera)
        return m_cameras;
    for (const std::shared_ptr<FakeCamera> &each : m_cameras) {
        if (each->description().id == camera)
            return {each};
    }
    return {};
}

void Fixture::plug(FakeCamera &camera, bool plugged)
{
    // The nodes answer before sysfs shows the camera and stop answering before
    // its entries go, so whoever finds it in sysfs can open it.
    camera.setPlugged(plugged);
    std::string root;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The root is copied under the lock since load may replace it from another thread.
        root = m_sysfsRoot;
    }
    if (root.empty())
        return;
    if (plugged) {
        std::string error;
        if (!SysfsTree::plug(root, camera.description(), &error))
            std::fprintf(stderr, "v4l2fixture: %s\n", error.c_str());
    } else {
        SysfsTree::unplug(root, camera.description());
    }
}

void Fixture::watchControlFile()
{
    // Polled rather than watched with inotify: a script's "echo unplugged > file"
    // is seen within a tenth of a second either way, and this needs no descriptor
    // that a client could trip over.
    struct timespec seenTime = {};
    // -1 matches no real size, so the first successful stat always reads the file.
    off_t seenSize = -1;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        struct stat info = {};
        // A missing control file is simply tried again next round.
        if (RealLibc::stat(m_controlPath.c_str(), &info) != 0)
            continue;
        if (info.st_mtim.tv_sec == seenTime.tv_sec && info.st_mtim.tv_nsec == seenTime.tv_nsec
            && info.st_size == seenSize)
            continue;
        seenTime = info.st_mtim;
        seenSize = info.st_size;
        std::ifstream file(m_controlPath);
        std::stringstream text;
        text << file.rdbuf();
        // The whole file is applied again on each change, so each line acts as a standing state.
        applyControl(text.str());
    }
}

void Fixture::applyControl(const std::string &text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream stream(line);
        std::vector<std::string> words;
        for (std::string word; stream >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        // The first word names a camera unless it is already what to do.
        static const std::set<std::string> commands = {"plugged", "unplugged", "stalled", "delivering", "stage"};
        std::string camera;
        // Example: "cam1 unplugged" steers cam1, while "unplugged" alone steers every camera.
        if (!commands.count(words.front())) {
            camera = words.front();
            words.erase(words.begin());
        }
        const char *named = camera.empty() ? nullptr : camera.c_str();
        const std::string command = words.empty() ? std::string() : words.front();
        bool done = false;
        // plugged, unplugged, stalled and delivering take no further words; any extra word makes
        // the line unreadable.
        if (words.size() == 1 && (command == "plugged" || command == "unplugged"))
            done = setPlugged(named, command == "plugged");
        else if (words.size() == 1 && (command == "stalled" || command == "delivering"))
            done = setStalled(named, command == "stalled");
        else if (command == "stage")
            done = applyStage(named, words);
        else {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_error = "cannot read '" + line + "'";
        }
        if (!done) {
            // The lock keeps m_error steady while it is printed, since other threads write it.
            std::lock_guard<std::mutex> lock(m_mutex);
            std::fprintf(stderr, "v4l2fixture: %s: %s\n", m_controlPath.c_str(), m_error.c_str());
        }
    }
}

bool Fixture::applyStage(const char *camera, const std::vector<std::string> &words)
{
    // "stage X Y", or "stage path X,Y X,Y ... speed S".
    const auto number = [](const std::string &text, double *value) {
        char *end = nullptr;
        *value = std::strtod(text.c_str(), &end);
        // A word counts only if strtod reads all of it to a finite number, so "2x", "nan" and
        // "1e999" are refused.
        return !text.empty() && *end == '\0' && std::isfinite(*value);
    };
    double x = 0.0;
    double y = 0.0;
    // Example: "stage 1.5 -2" moves the stage to (1.5, -2).
    if (words.size() == 3 && number(words[1], &x) && number(words[2], &y))
        return setStage(camera, x, y);
    std::vector<std::pair<double, double>> path;
    double speed = 0.0;
    // Example: "stage path 0,0 10,5 speed 2" is six words; the points are words 2 and 3, the last
    // two give the speed.
    bool readable = words.size() >= 5 && words[1] == "path" && words[words.size() - 2] == "speed"
                    && number(words.back(), &speed);
    for (size_t i = 2; readable && i + 2 < words.size(); ++i) {
        const size_t comma = words[i].find(',');
        readable = comma != std::string::npos && number(words[i].substr(0, comma), &x)
                   && number(words[i].substr(comma + 1), &y);
        path.emplace_back(x, y);
    }
    if (readable && !path.empty())
        return setStagePath(camera, path, speed);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_error = "stage wants X Y, or path X,Y ... speed S";
    return false;
}
