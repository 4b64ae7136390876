#pragma once

#include <QElapsedTimer>
#include <QString>

// Watches the file of a running recording and the disk it lies on, so that a
// recording ends in good order, with a reason for the user, before or as soon as
// its file can no longer be written: the disk is (nearly) full, the file or its
// folder was removed, or the writer stopped writing (an I/O error, a pulled disk).
class RecordingGuard
{
public:
    // Free space kept back on the disk besides three seconds of the recording's own
    // data rate, so that finishing the file still fits.
    static constexpr qint64 reserveBytes = 2 * 1024 * 1024;
    // A file that has not grown for this long while frames went in has failed.
    static constexpr int stallLimitMs = 5000;
    // The checks run at most this often.
    static constexpr int checkIntervalMs = 250;

    RecordingGuard();
    ~RecordingGuard();
    RecordingGuard(const RecordingGuard &) = delete;
    RecordingGuard &operator=(const RecordingGuard &) = delete;

    // Starts watching fileName, just opened by a writer. growsSteadily says that the
    // writer puts its data out at least once a second (a fragmented file), so that a
    // file that stops growing can be told from a writer that is still buffering.
    void start(const QString &fileName, bool growsSteadily);
    // Stops watching; nothing when not watching.
    void stop();
    bool isWatching() const;

    // Called after frames were appended (framesWritten in all so far): empty while
    // the recording can go on, otherwise why it cannot. Cheap between checks.
    QString check(qint64 framesWritten);

    // Free bytes for an unprivileged user on the disk of the open file; -1 when unknown.
    qint64 freeBytes() const;

private:
    int fileDescriptor = -1;
    bool steady = false;
    QElapsedTimer clock;
    qint64 lastCheckMs = -1;
    qint64 lastSize = 0;
    qint64 lastGrowthMs = 0;
    qint64 framesAtLastGrowth = 0;
};
