#include "capture/recordingguard.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

RecordingGuard::RecordingGuard() = default;

RecordingGuard::~RecordingGuard()
{
    stop();
}

void RecordingGuard::start(const QString &fileName, bool growsSteadily)
{
    stop();
    // A descriptor of its own follows the file the writer writes, whatever happens
    // to its name or folder afterwards.
    fileDescriptor = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    steady = growsSteadily;
    clock.start();
    lastCheckMs = -1;
    lastSize = 0;
    lastGrowthMs = 0;
    framesAtLastGrowth = 0;
}

void RecordingGuard::stop()
{
    if (fileDescriptor >= 0)
        ::close(fileDescriptor);
    fileDescriptor = -1;
}

bool RecordingGuard::isWatching() const
{
    return fileDescriptor >= 0;
}

qint64 RecordingGuard::freeBytes() const
{
    struct statvfs disk;
    if (fileDescriptor < 0 || ::fstatvfs(fileDescriptor, &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

QString RecordingGuard::check(qint64 framesWritten)
{
    if (fileDescriptor < 0)
        return QString();
    const qint64 now = clock.elapsed();
    if (lastCheckMs >= 0 && now - lastCheckMs < checkIntervalMs)
        return QString();
    lastCheckMs = now;

    struct stat file;
    if (::fstat(fileDescriptor, &file) != 0)
        return systemReason(errno);
    // Still written, but no longer reachable: the file or its folder was deleted.
    if (file.st_nlink == 0)
        return systemReason(ENOENT);

    if (qint64(file.st_size) > lastSize) {
        lastSize = file.st_size;
        lastGrowthMs = now;
        framesAtLastGrowth = framesWritten;
    }

    const qint64 available = freeBytes();
    if (available >= 0) {
        const qint64 bytesPerSecond = now > 0 ? lastSize * 1000 / now : 0;
        if (available < reserveBytes + 3 * bytesPerSecond)
            return systemReason(ENOSPC);
    }

    if (steady && now - lastGrowthMs > stallLimitMs && framesWritten > framesAtLastGrowth) {
        // The writer gave up on its own; a disk that filled up is the likely cause.
        if (available >= 0 && available < reserveBytes)
            return systemReason(ENOSPC);
        return QStringLiteral("the video writer stopped writing to the file");
    }
    return QString();
}
