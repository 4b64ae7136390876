#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <sys/resource.h>

// Random damage for fuzz tests, from a fixed seed so that a failure can be
// replayed: bit flips, absurd 32-bit counts, cuts, inserted, repeated and dropped
// stretches of bytes.
class FileMutator
{
public:
    explicit FileMutator(quint32 seed)
        : random(seed)
    {
    }

    // One to four mutations of the given bytes.
    QByteArray mutate(QByteArray bytes)
    {
        const int count = 1 + int(random.bounded(4));
        for (int i = 0; i < count; ++i)
            bytes = mutateOnce(bytes);
        return bytes;
    }

private:
    int position(const QByteArray &bytes) { return bytes.isEmpty() ? 0 : int(random.bounded(bytes.size())); }

    QByteArray mutateOnce(QByteArray bytes)
    {
        switch (random.bounded(7)) {
        case 0: // flip a bit
            if (!bytes.isEmpty()) {
                const int at = position(bytes);
                bytes[at] = char(bytes.at(at) ^ (1 << random.bounded(8)));
            }
            break;
        case 1: { // an absurd count
            static const quint32 absurd[] = {0xffffffffu, 0xfffffffeu, 0x7fffffffu, 0x80000000u, 0x40000000u,
                                             0x00ffffffu, 0x0000ffffu};
            const quint32 value = random.bounded(2) ? absurd[random.bounded(7)] : random.generate();
            const int at = position(bytes);
            QByteArray word(4, '\0');
            for (int i = 0; i < 4; ++i)
                word[i] = char(value >> (24 - 8 * i));
            bytes.replace(at, qMin(4, bytes.size() - at), word);
            break;
        }
        case 2: // cut short
            bytes.truncate(position(bytes));
            break;
        case 3: { // insert random bytes
            QByteArray noise(1 + int(random.bounded(32)), Qt::Uninitialized);
            for (char &c : noise)
                c = char(random.bounded(256));
            bytes.insert(position(bytes), noise);
            break;
        }
        case 4: { // repeat a stretch
            const int at = position(bytes);
            bytes.insert(at, bytes.mid(at, 1 + int(random.bounded(64))));
            break;
        }
        case 5: // drop a stretch
            bytes.remove(position(bytes), 1 + int(random.bounded(16)));
            break;
        default: // overwrite with one repeated byte
            bytes.replace(position(bytes), 1 + int(random.bounded(16)), QByteArray(8, char(random.bounded(256))));
            break;
        }
        return bytes;
    }

    QRandomGenerator random;
};

// Makes every allocation beyond a budget fail while it lives, so that a reader that
// asks for memory because a file says so fails the test even where memory abounds.
class AllocationLimit
{
public:
    explicit AllocationLimit(qint64 budgetBytes)
    {
        getrlimit(RLIMIT_DATA, &saved);
        rlimit limit = saved;
        limit.rlim_cur = rlim_t(dataSize() + budgetBytes);
        active = setrlimit(RLIMIT_DATA, &limit) == 0;
    }
    ~AllocationLimit() { setrlimit(RLIMIT_DATA, &saved); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;
    bool isActive() const { return active; }

private:
    // The private writable memory mapped so far, as the limit counts it.
    static qint64 dataSize()
    {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmData:"))
                return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return 0;
    }

    rlimit saved{};
    bool active = false;
};
