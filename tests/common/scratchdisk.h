#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/statvfs.h>

// A small tmpfs mounted for one test, so that a full or read-only disk can be had
// without touching the machine's own disks. Mounting needs the right to (root, or
// a namespace that allows it); tests skip when mount() says no.
class ScratchDisk
{
public:
    ScratchDisk() = default;
    ~ScratchDisk() { unmount(); }
    ScratchDisk(const ScratchDisk &) = delete;
    ScratchDisk &operator=(const ScratchDisk &) = delete;

    // Mounts a tmpfs of the given size; false, with error(), when that is not allowed.
    bool mount(qint64 bytes, bool readOnly = false)
    {
        folder = std::make_unique<QTemporaryDir>();
        if (!folder->isValid()) {
            reason = "no temporary folder";
            return false;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        const unsigned long flags = readOnly ? MS_RDONLY : 0;
        if (::mount("tmpfs", QFile::encodeName(folder->path()).constData(), "tmpfs", flags, options.constData()) != 0) {
            reason = QString("cannot mount a tmpfs for the test: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            folder.reset();
            return false;
        }
        mounted = true;
        return true;
    }

    void unmount()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder->path()).constData(), MNT_DETACH);
        mounted = false;
        folder.reset();
    }

    QString path() const { return folder ? folder->path() : QString(); }
    QString error() const { return reason; }

    qint64 freeBytes() const
    {
        struct statvfs disk;
        if (!mounted || ::statvfs(QFile::encodeName(path()).constData(), &disk) != 0)
            return -1;
        return qint64(disk.f_bavail) * qint64(disk.f_frsize);
    }

    // Writes a ballast file of recognisable bytes until at most leaveFree bytes are
    // left (0: until the disk is full). Returns the bytes written.
    qint64 fill(const QString &fileName, qint64 leaveFree)
    {
        QFile ballast(fileName);
        if (!ballast.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return 0;
        qint64 total = 0;
        for (;;) {
            const qint64 room = freeBytes() - leaveFree;
            if (room <= 0)
                break;
            const QByteArray block = ballastBlock(int(qMin<qint64>(room, 64 * 1024)));
            const qint64 written = ballast.write(block);
            if (written <= 0)
                break;
            total += written;
        }
        return total;
    }

    // The bytes fill() writes, so that a test can tell the ballast is unharmed.
    static QByteArray ballastBlock(int size)
    {
        QByteArray block(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            block[i] = char('a' + i % 26);
        return block;
    }

private:
    std::unique_ptr<QTemporaryDir> folder;
    bool mounted = false;
    QString reason;
};
