/*
 * Runs `ffprobe` on a video file and keeps the first video stream's codec, size and decoded frame
 * count, together with the container's format name and duration. Everything comes from one JSON
 * reply. `ok` is set only when the tool finished with exit code 0 within 60 s and reported at
 * least one video stream; otherwise the result keeps its defaults.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// What ffprobe reads from a video file (frames counted by decoding).
struct MediaProbe
{
    bool ok = false;
    QString formatName;
    QString codecName;
    int width = 0;
    int height = 0;
    int frames = 0;
    double duration = 0.0;

    static MediaProbe probe(const QString &fileName)
    {
        MediaProbe result;
        QProcess ffprobe;
        // With `-count_frames`, ffprobe decodes the whole stream and reports the number of frames
        // it read as `nb_read_frames`.
        ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                  "stream=codec_name,width,height,nb_read_frames:format=format_name,duration",
                                  "-of", "json", fileName});
        // A timeout, a failed start or a non-zero exit returns the default result, with `ok`
        // false.
        if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
            return result;
        const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
        const QJsonArray streams = root.value("streams").toArray();
        if (streams.isEmpty())
            return result;
        const QJsonObject stream = streams.first().toObject();
        const QJsonObject format = root.value("format").toObject();
        result.formatName = format.value("format_name").toString();
        // ffprobe's JSON gives the duration and the frame count as strings, so they are read as
        // text and then converted. A missing field gives 0.
        result.duration = format.value("duration").toString().toDouble();
        result.codecName = stream.value("codec_name").toString();
        result.width = stream.value("width").toInt();
        result.height = stream.value("height").toInt();
        result.frames = stream.value("nb_read_frames").toString().toInt();
        result.ok = true;
        return result;
    }
};
