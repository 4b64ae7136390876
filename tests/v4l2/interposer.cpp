// The C library functions that a V4L2 client calls on a device node, put in
// place for the whole process by LD_PRELOAD. Each asks the fixture whether the
// path or descriptor is a test camera's; everything else goes straight on to the
// C library, so the rest of the process runs as without the library.

#include "tests/v4l2/fixture.h"
#include "tests/v4l2/reallibc.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Maps the V4L2 requests that the trace knows to their macro names, so a trace line reads
// VIDIOC_DQBUF rather than a number. Any other request gives nullptr, and ioctl() then prints it
// in hex.
const char *requestName(unsigned long request)
{
    switch (request) {
#define NAME(r) \
    case r: return #r
        NAME(VIDIOC_QUERYCAP); NAME(VIDIOC_ENUM_FMT); NAME(VIDIOC_G_FMT); NAME(VIDIOC_S_FMT);
        NAME(VIDIOC_TRY_FMT); NAME(VIDIOC_REQBUFS); NAME(VIDIOC_QUERYBUF); NAME(VIDIOC_QBUF);
        NAME(VIDIOC_DQBUF); NAME(VIDIOC_STREAMON); NAME(VIDIOC_STREAMOFF); NAME(VIDIOC_G_PARM);
        NAME(VIDIOC_S_PARM); NAME(VIDIOC_ENUM_FRAMESIZES); NAME(VIDIOC_ENUM_FRAMEINTERVALS);
        NAME(VIDIOC_QUERYCTRL); NAME(VIDIOC_QUERY_EXT_CTRL); NAME(VIDIOC_QUERYMENU); NAME(VIDIOC_G_CTRL);
        NAME(VIDIOC_S_CTRL); NAME(VIDIOC_G_EXT_CTRLS); NAME(VIDIOC_S_EXT_CTRLS); NAME(VIDIOC_TRY_EXT_CTRLS);
        NAME(VIDIOC_ENUMINPUT); NAME(VIDIOC_G_INPUT); NAME(VIDIOC_S_INPUT); NAME(VIDIOC_G_PRIORITY);
        NAME(VIDIOC_S_PRIORITY); NAME(VIDIOC_SUBSCRIBE_EVENT); NAME(VIDIOC_UNSUBSCRIBE_EVENT);
        NAME(VIDIOC_DQEVENT);
#undef NAME
    default:
        return nullptr;
    }
}

// Writes one line to stderr only while a fixture is active and tracing. errno is saved and
// restored so that tracing never changes the errno a caller sees. Text past 255 characters is cut
// off by vsnprintf.
void trace(const char *format, ...)
{
    const Fixture *fixture = Fixture::active();
    if (!fixture || !fixture->tracing())
        return;
    const int saved = errno;
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "v4l2fixture: %s\n", line);
    errno = saved;
}

// Opens a test camera node or, when path is none, lets the C library open it.
template<typename Real>
int openPath(const char *path, int flags, Real real)
{
    // With no active fixture, every open goes to the C library.
    Fixture *fixture = Fixture::active();
    if (!fixture)
        return real();
    // A non-negative descriptor from openUevent is returned directly, without tracing.
    const int uevent = fixture->openUevent(path);
    if (uevent >= 0)
        return uevent;
    // nodeOf gives a non-negative number only for a test camera path. fixture->open then returns
    // an empty optional to send the path to the C library, a descriptor, or a negated errno value.
    // For example, -ENOENT becomes errno ENOENT and a return of -1, as open() reports it.
    const int node = Fixture::nodeOf(path);
    if (node >= 0) {
        if (const std::optional<int> result = fixture->open(node, flags)) {
            trace("open(%s, 0x%x) = %d%s%s", path, flags, *result, *result < 0 ? " " : "",
                  *result < 0 ? std::strerror(-*result) : "");
            if (*result < 0) {
                errno = -*result;
                return -1;
            }
            return *result;
        }
    }
    return real();
}

// The mode argument exists only when open may create a file. That is with O_CREAT, or with
// O_TMPFILE, whose value includes O_DIRECTORY, so all of its bits must match. The mode is read as
// int, the type a variadic argument is promoted to.
mode_t modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

// Returns the open test file behind fd, or nullptr when no fixture is active or fd is not a test
// camera's. Every interposed call uses this to choose between the camera and the C library.
std::shared_ptr<OpenFile> testFile(int fd)
{
    const Fixture *fixture = Fixture::active();
    return fixture ? fixture->file(fd) : nullptr;
}

// Returns true when the fixture answers for this camera node. errno then takes the fixture's error
// and outcome becomes -1 or 0, as stat() returns. A false return sends the call on to the C
// library.
bool statPath(const char *path, struct stat *result, int *outcome)
{
    const Fixture *fixture = Fixture::active();
    const int node = Fixture::nodeOf(path);
    int error = 0;
    if (!fixture || node < 0 || !fixture->statNode(node, result, &error))
        return false;
    errno = error;
    *outcome = error ? -1 : 0;
    return true;
}

// Called only for a descriptor the active fixture owns. The node's own stat is used only when
// statNode succeeds with no error, so fstat on a test descriptor always succeeds, even after the
// node is gone.
void statFile(struct stat *result, int node)
{
    int error = 0;
    struct stat plugged = {};
    if (Fixture::active()->statNode(node, &plugged, &error) && error == 0) {
        *result = plugged;
        return;
    }
    // An unplugged node's descriptor still describes a character device.
    std::memset(result, 0, sizeof *result);
    result->st_mode = S_IFCHR | 0660;
    result->st_nlink = 1;
}

// A metadata file reports the camera's metadata node; any other file reports the capture node.
int nodeOfFile(const OpenFile &file)
{
    return file.metadata ? file.camera->description().metadataNode : file.camera->description().captureNode;
}

// Uses the monotonic clock, so a deadline does not move when the wall clock is set.
timespec now()
{
    timespec time = {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time;
}

// Waits as ppoll() does, with the test camera nodes' readiness in place of what
// their stand-in descriptors report. Each node's event descriptor is readable
// exactly while its node has something to report, so the C library does the
// waiting; the events themselves are then asked of the camera.
int pollFiles(struct pollfd *fds, nfds_t count, const timespec *timeout, const sigset_t *mask)
{
    // Finds the test file for each entry. If no entry is a test camera's, the call goes to the C
    // library unchanged.
    std::vector<std::shared_ptr<OpenFile>> files(count);
    bool any = false;
    for (nfds_t i = 0; i < count; ++i) {
        files[i] = testFile(fds[i].fd);
        any = any || files[i];
    }
    if (!any)
        return RealLibc::ppoll(fds, count, timeout, mask);

    // The C library waits on a copy, so the caller's events stay intact for masking the camera's
    // answer. Entries that are not cameras take their revents from this copy.
    std::vector<pollfd> waited(fds, fds + count);
    for (nfds_t i = 0; i < count; ++i) {
        // Waiting for events alone would wake at every frame; no event is ever raised.
        if (files[i])
            waited[i].events = (fds[i].events & (POLLIN | POLLRDNORM)) ? POLLIN : 0;
    }
    // The deadline is now plus the timeout, with nanoseconds carried: 5.7 s plus 0.5 s gives 6 s
    // and 200000000 ns. The loop may wait more than once, and each wait gets only what is left of
    // this one deadline.
    timespec deadline = {};
    if (timeout) {
        deadline = now();
        deadline.tv_sec += timeout->tv_sec;
        deadline.tv_nsec += timeout->tv_nsec;
        if (deadline.tv_nsec >= 1000000000) {
            deadline.tv_sec += 1;
            deadline.tv_nsec -= 1000000000;
        }
    }
    for (;;) {
        timespec left = {};
        if (timeout) {
            const timespec current = now();
            // The time left is clamped at zero. Past the deadline, ppoll checks once without
            // waiting and returns 0 if nothing is ready, which ends the loop.
            const long long ns = (deadline.tv_sec - current.tv_sec) * 1000000000LL + deadline.tv_nsec - current.tv_nsec;
            left.tv_sec = ns > 0 ? ns / 1000000000 : 0;
            left.tv_nsec = ns > 0 ? ns % 1000000000 : 0;
        }
        // With no timeout, a null pointer is passed and each wait has no limit.
        const int woken = RealLibc::ppoll(waited.data(), count, timeout ? &left : nullptr, mask);
        // A failed wait, for example one interrupted by a signal, returns at once with the C
        // library's errno.
        if (woken < 0)
            return woken;
        // For a camera entry, pollEvents is masked to the requested events plus POLLERR and
        // POLLHUP, which poll always reports whether asked for or not.
        int ready = 0;
        for (nfds_t i = 0; i < count; ++i) {
            if (files[i])
                fds[i].revents = short(files[i]->camera->pollEvents(*files[i])
                                       & (fds[i].events | POLLERR | POLLHUP));
            else
                fds[i].revents = waited[i].revents;
            if (fds[i].revents)
                ++ready;
        }
        // A node can stop being ready between the wake and the question (another
        // thread took the frame): then the wait goes on for the time left.
        if (ready > 0 || woken == 0)
            return ready;
    }
}

} // namespace

// Default visibility exports these definitions from the preloaded library, so the program's calls
// bind to them before they reach the C library.
#define INTERPOSED __attribute__((visibility("default")))

extern "C" {

// The mode is taken from the variadic arguments only when the flags call for it. It reaches the C
// library only when the fixture does not take the path.
INTERPOSED int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(path, flags, [&] { return RealLibc::open(path, flags, mode); });
}

// O_LARGEFILE is added only for the C library; the fixture sees the caller's flags unchanged.
INTERPOSED int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(path, flags, [&] { return RealLibc::open(path, flags | O_LARGEFILE, mode); });
}

// This is glibc's fortified entry point for open with no mode argument, so the file is never
// created and the mode is 0.
INTERPOSED int __open_2(const char *path, int flags)
{
    return openPath(path, flags, [&] { return RealLibc::open(path, flags, 0); });
}

INTERPOSED int __open64_2(const char *path, int flags)
{
    return openPath(path, flags, [&] { return RealLibc::open(path, flags | O_LARGEFILE, 0); });
}

// dirfd reaches only the C library; the fixture is asked about path exactly as written.
INTERPOSED int openat(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(path, flags, [&] { return RealLibc::openat(dirfd, path, flags, mode); });
}

INTERPOSED int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(path, flags, [&] { return RealLibc::openat(dirfd, path, flags | O_LARGEFILE, mode); });
}

INTERPOSED int __openat_2(int dirfd, const char *path, int flags)
{
    return openPath(path, flags, [&] { return RealLibc::openat(dirfd, path, flags, 0); });
}

INTERPOSED int __openat64_2(int dirfd, const char *path, int flags)
{
    return openPath(path, flags, [&] { return RealLibc::openat(dirfd, path, flags | O_LARGEFILE, 0); });
}

// The fixture serves only uevent files here, as a read stream whatever mode was asked for. Every
// other path, camera nodes included, goes to the C library's fopen.
INTERPOSED FILE *fopen(const char *path, const char *mode)
{
    const Fixture *fixture = Fixture::active();
    const int uevent = fixture ? fixture->openUevent(path) : -1;
    return uevent >= 0 ? fdopen(uevent, "r") : RealLibc::fopen(path, mode);
}

// Goes through the interposed fopen, so uevent files are served the same way.
INTERPOSED FILE *fopen64(const char *path, const char *mode)
{
    return fopen(path, mode);
}

// The fixture closes test descriptors and returns its own result; every other descriptor goes to
// the C library.
INTERPOSED int close(int fd)
{
    if (const std::shared_ptr<OpenFile> file = testFile(fd)) {
        trace("close(%d)", fd);
        return Fixture::active()->close(file);
    }
    return RealLibc::close(fd);
}

// The single variadic argument is read as a pointer and passed on as one, both to the camera and
// to the C library.
INTERPOSED int ioctl(int fd, unsigned long request, ...) noexcept
{
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    const std::shared_ptr<OpenFile> file = testFile(fd);
    if (!file)
        return RealLibc::ioctl(fd, request, argument);
    // The camera returns 0 or more on success, or a negated errno value, which becomes errno and a
    // return of -1 below.
    const int result = file->camera->ioctl(*file, request, argument);
    const char *name = requestName(request);
    if (name)
        trace("ioctl(%d, %s) = %s", fd, name, result ? std::strerror(-result) : "0");
    else
        trace("ioctl(%d, 0x%lx) = %s", fd, request, result ? std::strerror(-result) : "0");
    if (result < 0) {
        errno = -result;
        return -1;
    }
    return result;
}

// Only non-negative descriptors are looked up, so anonymous mappings with fd -1 go straight to the
// C library. protection is not passed to the fixture, and whatever map returns is given back,
// failure included.
INTERPOSED void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset) noexcept
{
    if (fd >= 0) {
        if (const std::shared_ptr<OpenFile> file = testFile(fd)) {
            void *mapped = Fixture::active()->map(*file, length, flags, offset);
            trace("mmap(%d, %zu, offset %lld) = %p", fd, length, (long long)offset, mapped);
            return mapped;
        }
    }
    return RealLibc::mmap(address, length, protection, flags, fd, offset);
}

// Goes through the interposed mmap, so test descriptors are recognised the same way.
INTERPOSED void *mmap64(void *address, size_t length, int protection, int flags, int fd, off64_t offset) noexcept
{
    return mmap(address, length, protection, flags, fd, off_t(offset));
}

// The fixture is asked by address alone. A mapping it made is released with a return of 0; any
// other region goes to the C library.
INTERPOSED int munmap(void *address, size_t length) noexcept
{
    Fixture *fixture = Fixture::active();
    if (fixture && fixture->unmap(address))
        return 0;
    return RealLibc::munmap(address, length);
}

INTERPOSED int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask)
{
    return pollFiles(fds, count, timeout, mask);
}

// Milliseconds become a timespec: 1500 gives 1 s and 500000000 ns. A negative timeout waits with
// no limit, and 0 checks once.
INTERPOSED int poll(struct pollfd *fds, nfds_t count, int timeout)
{
    if (timeout < 0)
        return pollFiles(fds, count, nullptr, nullptr);
    const timespec limit = {timeout / 1000, (timeout % 1000) * 1000000L};
    return pollFiles(fds, count, &limit, nullptr);
}

// The scan stops at the first test descriptor among the set bits. If none is found, the C library
// handles the call untouched.
INTERPOSED int select(int count, fd_set *read, fd_set *write, fd_set *except, struct timeval *timeout)
{
    bool any = false;
    for (int fd = 0; fd < count && !any; ++fd) {
        if ((read && FD_ISSET(fd, read)) || (write && FD_ISSET(fd, write)) || (except && FD_ISSET(fd, except)))
            any = testFile(fd) != nullptr;
    }
    if (!any)
        return RealLibc::select(count, read, write, except, timeout);

    // As the kernel does, through poll: the same events fill the three sets.
    std::vector<pollfd> fds;
    // Each descriptor in any set becomes one pollfd that carries the events of every set it
    // appears in.
    for (int fd = 0; fd < count; ++fd) {
        short events = 0;
        if (read && FD_ISSET(fd, read))
            events |= POLLIN | POLLRDNORM;
        if (write && FD_ISSET(fd, write))
            events |= POLLOUT | POLLWRNORM;
        if (except && FD_ISSET(fd, except))
            events |= POLLPRI;
        if (events)
            fds.push_back({fd, events, 0});
    }
    // The start time lets the timeout be written back with the time left, as Linux select does.
    const timespec start = now();
    timespec limit = {};
    if (timeout) {
        limit.tv_sec = timeout->tv_sec;
        limit.tv_nsec = timeout->tv_usec * 1000L;
    }
    const int ready = pollFiles(fds.data(), fds.size(), timeout ? &limit : nullptr, nullptr);
    if (ready < 0)
        return ready;
    if (timeout) {
        const timespec end = now();
        // The time left is the limit minus the time spent, in microseconds, clamped at zero. A 2 s
        // limit after 0.75 s leaves 1250000 µs, written back as 1 s and 250000 µs.
        long long left = (limit.tv_sec - (end.tv_sec - start.tv_sec)) * 1000000LL
                         + (limit.tv_nsec - (end.tv_nsec - start.tv_nsec)) / 1000;
        left = left > 0 ? left : 0;
        timeout->tv_sec = left / 1000000;
        timeout->tv_usec = left % 1000000;
    }
    int bits = 0;
    for (const pollfd &entry : fds) {
        // Any POLLNVAL fails the whole call with EBADF before the sets are touched.
        if (entry.revents & POLLNVAL) {
            errno = EBADF;
            return -1;
        }
    }
    // The sets are cleared and then refilled only with ready descriptors. bits counts each set
    // bit, so a descriptor ready for both reading and writing counts twice.
    if (read)
        FD_ZERO(read);
    if (write)
        FD_ZERO(write);
    if (except)
        FD_ZERO(except);
    for (const pollfd &entry : fds) {
        // POLLHUP and POLLERR also mark a descriptor readable, so the reader wakes and meets the
        // error.
        if (read && (entry.events & POLLIN) && (entry.revents & (POLLIN | POLLRDNORM | POLLHUP | POLLERR))) {
            FD_SET(entry.fd, read);
            ++bits;
        }
        if (write && (entry.events & POLLOUT) && (entry.revents & (POLLOUT | POLLWRNORM | POLLERR))) {
            FD_SET(entry.fd, write);
            ++bits;
        }
        if (except && (entry.events & POLLPRI) && (entry.revents & POLLPRI)) {
            FD_SET(entry.fd, except);
            ++bits;
        }
    }
    return bits;
}

INTERPOSED ssize_t read(int fd, void *buffer, size_t size)
{
    // The UVC driver offers no read() I/O: the V4L2 core answers EINVAL.
    if (const std::shared_ptr<OpenFile> file = testFile(fd)) {
        trace("read(%d) = EINVAL", fd);
        errno = EINVAL;
        return -1;
    }
    return RealLibc::read(fd, buffer, size);
}

// The fixture answers for camera nodes with its own outcome; every other path goes to the C
// library.
INTERPOSED int stat(const char *path, struct stat *result) noexcept
{
    int outcome = 0;
    if (statPath(path, result, &outcome))
        return outcome;
    return RealLibc::stat(path, result);
}

// Camera nodes are answered exactly as stat answers them, since they are never links.
INTERPOSED int lstat(const char *path, struct stat *result) noexcept
{
    int outcome = 0;
    if (statPath(path, result, &outcome))
        return outcome;
    return RealLibc::lstat(path, result);
}

// A test descriptor reports the stat of the node chosen by nodeOfFile and always returns 0.
INTERPOSED int fstat(int fd, struct stat *result) noexcept
{
    if (const std::shared_ptr<OpenFile> file = testFile(fd)) {
        statFile(result, nodeOfFile(*file));
        return 0;
    }
    return RealLibc::fstat(fd, result);
}

// This relies on struct stat64 having the same layout as struct stat, as on 64-bit Linux; the same
// holds for lstat64 and fstat64 below.
INTERPOSED int stat64(const char *path, struct stat64 *result) noexcept
{
    return stat(path, reinterpret_cast<struct stat *>(result));
}

INTERPOSED int lstat64(const char *path, struct stat64 *result) noexcept
{
    return lstat(path, reinterpret_cast<struct stat *>(result));
}

INTERPOSED int fstat64(int fd, struct stat64 *result) noexcept
{
    return fstat(fd, reinterpret_cast<struct stat *>(result));
}

} // extern "C"

// Sets the fixture up as soon as the library is loaded, before the program's main().
__attribute__((constructor)) static void startFixture()
{
    Fixture::start();
}
