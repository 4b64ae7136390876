/*
 * Each RealLibc function forwards to the C library definition of its own name, skipping the
 * interposing library. The first call looks the definition up with dlsym(RTLD_NEXT) and keeps it
 * in a function-local atomic slot, and later calls reuse that pointer. The interposed functions
 * call these for every descriptor and path that is not a test camera's, so they never call
 * themselves. Two threads that both make a first call look up the same definition and store the
 * same pointer.
 */
#include "tests/v4l2/reallibc.h"

#include <atomic>

#include <dlfcn.h>

namespace {

// Resolves the next definition of name once; the pointer is then read lock-free.
template<typename Function>
Function next(std::atomic<Function> &slot, const char *name)
{
    // The acquire load pairs with the release store below, so a thread that sees a non-null
    // pointer sees the value that was stored.
    Function function = slot.load(std::memory_order_acquire);
    if (!function) {
        // RTLD_NEXT searches the objects loaded after this one, so the definitions this library
        // exports are passed over and the C library's own definition is found.
        function = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
        slot.store(function, std::memory_order_release);
    }
    return function;
}


} // namespace

// The C library's open is variadic, so it is called through a variadic pointer type. The mode is
// always passed, and open reads it only when the flags create a file.
int RealLibc::open(const char *path, int flags, mode_t mode)
{
    using Function = int (*)(const char *, int, ...);
    static std::atomic<Function> slot{nullptr};
    const Function real_open = next(slot, "open");
    return real_open(path, flags, mode);
}

// The same variadic call as open, with dirfd passed through unchanged.
int RealLibc::openat(int dirfd, const char *path, int flags, mode_t mode)
{
    using Function = int (*)(int, const char *, int, ...);
    static std::atomic<Function> slot{nullptr};
    const Function real_openat = next(slot, "openat");
    return real_openat(dirfd, path, flags, mode);
}

FILE *RealLibc::fopen(const char *path, const char *mode)
{
    using Function = FILE *(*)(const char *, const char *);
    static std::atomic<Function> slot{nullptr};
    const Function real_fopen = next(slot, "fopen");
    return real_fopen(path, mode);
}

int RealLibc::close(int fd)
{
    using Function = int (*)(int);
    static std::atomic<Function> slot{nullptr};
    const Function real_close = next(slot, "close");
    return real_close(fd);
}

// ioctl is variadic in the C library, so the single pointer argument is passed through a variadic
// pointer type.
int RealLibc::ioctl(int fd, unsigned long request, void *arg)
{
    using Function = int (*)(int, unsigned long, ...);
    static std::atomic<Function> slot{nullptr};
    const Function real_ioctl = next(slot, "ioctl");
    return real_ioctl(fd, request, arg);
}

// mmap is not variadic, so the pointer type matches the declaration exactly.
void *RealLibc::mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset)
{
    using Function = void *(*)(void *, size_t, int, int, int, off_t);
    static std::atomic<Function> slot{nullptr};
    const Function real_mmap = next(slot, "mmap");
    return real_mmap(address, length, protection, flags, fd, offset);
}

int RealLibc::munmap(void *address, size_t length)
{
    using Function = int (*)(void *, size_t);
    static std::atomic<Function> slot{nullptr};
    const Function real_munmap = next(slot, "munmap");
    return real_munmap(address, length);
}

// The event descriptors that stand in for camera nodes are waited on through this call.
int RealLibc::ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask)
{
    using Function = int (*)(struct pollfd *, nfds_t, const struct timespec *, const sigset_t *);
    static std::atomic<Function> slot{nullptr};
    const Function real_ppoll = next(slot, "ppoll");
    return real_ppoll(fds, count, timeout, mask);
}

int RealLibc::select(int count, fd_set *read, fd_set *write, fd_set *except, struct timeval *timeout)
{
    using Function = int (*)(int, fd_set *, fd_set *, fd_set *, struct timeval *);
    static std::atomic<Function> slot{nullptr};
    const Function real_select = next(slot, "select");
    return real_select(count, read, write, except, timeout);
}

ssize_t RealLibc::read(int fd, void *buffer, size_t size)
{
    using Function = ssize_t (*)(int, void *, size_t);
    static std::atomic<Function> slot{nullptr};
    const Function real_read = next(slot, "read");
    return real_read(fd, buffer, size);
}

ssize_t RealLibc::write(int fd, const void *buffer, size_t size)
{
    using Function = ssize_t (*)(int, const void *, size_t);
    static std::atomic<Function> slot{nullptr};
    const Function real_write = next(slot, "write");
    return real_write(fd, buffer, size);
}

int RealLibc::stat(const char *path, struct stat *result)
{
    using Function = int (*)(const char *, struct stat *);
    static std::atomic<Function> slot{nullptr};
    const Function real_stat = next(slot, "stat");
    return real_stat(path, result);
}

int RealLibc::lstat(const char *path, struct stat *result)
{
    using Function = int (*)(const char *, struct stat *);
    static std::atomic<Function> slot{nullptr};
    const Function real_lstat = next(slot, "lstat");
    return real_lstat(path, result);
}

int RealLibc::fstat(int fd, struct stat *result)
{
    using Function = int (*)(int, struct stat *);
    static std::atomic<Function> slot{nullptr};
    const Function real_fstat = next(slot, "fstat");
    return real_fstat(fd, result);
}
