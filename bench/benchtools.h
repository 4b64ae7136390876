#pragma once

#include <QList>
#include <QSize>
#include <QString>

// What the benchmarks share: the camera modes they are asked for, the CPU time
// the process has used, and what ffprobe reads of a recording.
class BenchTools
{
public:
    // A frame size at a frame rate, written "1280x720@30".
    struct Mode
    {
        QSize size;
        int fps = 0;
    };

    // What ffprobe reads of a recording's video stream.
    struct FileFigures
    {
        int frames = 0;        // frames counted by decoding
        double seconds = 0.0;  // the file's duration
        QString rate;          // the rate the stream states, as "30/1"
    };

    // The modes of a comma-separated list such as "1280x720@30,2592x1944@15";
    // malformed items are left out.
    static QList<Mode> parseModes(const QString &text);
    // CPU seconds this process has used so far, all threads, user and system.
    static double processCpuSeconds();
    // The memory this process holds now (its resident set), in bytes; -1 when unknown.
    static qint64 residentBytes();
    // ffprobe's reading of file (zeros when it cannot read it).
    static FileFigures probeFile(const QString &file);
    // Runs the event loop for ms, so that the live view's pictures are taken as a
    // window takes them.
    static void runEvents(qint64 ms);
};
