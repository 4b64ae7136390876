/*
 * Gathers the helpers the benchmarks share: mode lists are parsed from text, CPU time comes from
 * getrusage, resident memory from /proc/self/status, a recording's figures from an ffprobe child
 * process's JSON output, and waiting is done by spinning a local event loop.
 */
#include "benchtools.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <algorithm>

#include <sys/resource.h>

QList<BenchTools::Mode> BenchTools::parseModes(const QString &text)
{
    QList<Mode> modes;
    for (const QString &item : text.split(',', Qt::SkipEmptyParts)) {
        const QStringList sizeAndRate = item.split('@');
        const QStringList sides = sizeAndRate.first().split('x');
        // An item without '@' or 'x' is dropped, but non-numeric sides or rates still pass this
        // check and become 0 through toInt.
        if (sizeAndRate.size() == 2 && sides.size() == 2)
            modes.append({QSize(sides.at(0).toInt(), sides.at(1).toInt()), sizeAndRate.at(1).toInt()});
    }
    return modes;
}

double BenchTools::processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

qint64 BenchTools::residentBytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmRSS:     12345 kB"
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

BenchTools::FileFigures BenchTools::probeFile(const QString &file)
{
    FileFigures figures;
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_read_frames,r_frame_rate:format=duration", "-of", "json", file});
    // Counting frames decodes the whole stream, hence the long wait. If ffprobe is missing or
    // times out, the output is empty and every figure stays zero.
    ffprobe.waitForFinished(120000);
    const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    // ffprobe's JSON writes these numbers as strings, so they are read as text first.
    figures.seconds = root.value("format").toObject().value("duration").toString().toDouble();
    const QJsonArray streams = root.value("streams").toArray();
    if (!streams.isEmpty()) {
        figures.rate = streams.first().toObject().value("r_frame_rate").toString();
        figures.frames = streams.first().toObject().value("nb_read_frames").toString().toInt();
    }
    return figures;
}

void BenchTools::runEvents(qint64 ms)
{
    QEventLoop loop;
    // Precise: a coarse timer may come 5 % late, which a timed recording would take in.
    QTimer::singleShot(int(std::max<qint64>(0, ms)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
