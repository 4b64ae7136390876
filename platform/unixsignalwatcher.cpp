/*
 * Uses a socket pair as a self-pipe. The signal handler writes the signal number as one byte into
 * one end, and a QSocketNotifier on the other end wakes the owner's event loop. There readSignal
 * reads the byte and emits terminationRequested. The pair is process-wide and made by the first
 * watcher. The destructor restores default handling only when the constructor got as far as
 * installing handlers.
 */
#include "platform/unixsignalwatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalFds[2] = {-1, -1};

// Only async-signal-safe work here: hand the number to the event loop.
void forwardSignal(int signalNumber)
{
    // write may change errno, which the interrupted code could be reading.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &number, 1);
    errno = saved;
}

} // namespace

UnixSignalWatcher::UnixSignalWatcher(QObject *parent)
    : QObject(parent)
{
    if (g_signalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalWatcher::readSignal);

    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    if (!m_notifier)
        return;
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
}

void UnixSignalWatcher::readSignal()
{
    unsigned char number = 0;
    if (::read(g_signalFds[1], &number, 1) == 1)
        emit terminationRequested(number);
}
