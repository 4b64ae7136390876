#pragma once

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/types.h>

// The C library's own functions behind the ones the test camera puts in their
// place, found with dlsym(RTLD_NEXT). The test camera calls these for real files
// and for the event descriptors that stand in for its device nodes.
class RealLibc
{
public:
    static int open(const char *path, int flags, mode_t mode);
    static int openat(int dirfd, const char *path, int flags, mode_t mode);
    static FILE *fopen(const char *path, const char *mode);
    static int close(int fd);
    static int ioctl(int fd, unsigned long request, void *arg);
    static void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset);
    static int munmap(void *address, size_t length);
    static int ppoll(struct pollfd *fds, nfds_t count, const struct timespec *timeout, const sigset_t *mask);
    static int select(int count, fd_set *read, fd_set *write, fd_set *except, struct timeval *timeout);
    static ssize_t read(int fd, void *buffer, size_t size);
    static ssize_t write(int fd, const void *buffer, size_t size);
    static int stat(const char *path, struct stat *result);
    static int lstat(const char *path, struct stat *result);
    static int fstat(int fd, struct stat *result);
};
