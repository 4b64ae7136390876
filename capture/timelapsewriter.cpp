#include "capture/timelapsewriter.h"

#include "capture/framefit.h"
#include "common/logcategories.h"

#include <QFile>
#include <QFileInfo>

#include <opencv2/imgproc.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <cmath>

// The libav state of one open file; frees all of it when destroyed.
struct TimeLapseWriter::Encoder
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
    bool headerWritten = false;

    ~Encoder()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

} // namespace

TimeLapseWriter::TimeLapseWriter() = default;

TimeLapseWriter::~TimeLapseWriter()
{
    release();
}

bool TimeLapseWriter::fail(const QString &what, int code)
{
    m_error = code < 0 ? QString("%1: %2").arg(what, avError(code)) : what;
    qCDebug(logRecording).noquote() << "ERROR: time-lapse" << m_fileName << m_error;
    return false;
}

bool TimeLapseWriter::open(const QString &fileName, const cv::Size &frameSize, double playbackRate)
{
    release();
    m_fileName = fileName;
    m_error.clear();
    m_written = 0;
    // H.264 in 4:2:0 needs even sides.
    m_size = cv::Size(frameSize.width & ~1, frameSize.height & ~1);
    m_rate = playbackRate;
    if (fileName.isEmpty() || m_size.width <= 0 || m_size.height <= 0 || !(playbackRate > 0.0)
        || playbackRate > 1000.0)
        return fail(QString("cannot write \"%1\": no frame size or playback rate").arg(fileName), 0);

    // libav reports on the terminal only what went wrong, as OpenCV's FFmpeg writer
    // has it: a headless run promises one line of result.
    av_log_set_level(AV_LOG_ERROR);
    auto encoder = std::make_unique<Encoder>();
    int code = avformat_alloc_output_context2(&encoder->format, nullptr, "mp4", nullptr);
    if (code < 0)
        return fail("no MPEG-4 writer", code);
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return fail("no H.264 encoder (libx264)", 0);
    encoder->stream = avformat_new_stream(encoder->format, nullptr);
    encoder->codec = avcodec_alloc_context3(codec);
    encoder->frame = av_frame_alloc();
    encoder->packet = av_packet_alloc();
    if (!encoder->stream || !encoder->codec || !encoder->frame || !encoder->packet)
        return fail("out of memory", AVERROR(ENOMEM));

    AVCodecContext *context = encoder->codec;
    const AVRational rate = av_d2q(playbackRate, 100000);
    context->width = m_size.width;
    context->height = m_size.height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    context->time_base = av_inv_q(rate);
    context->framerate = rate;
    // A key frame every second of play, for seeking; no B-frames, so no frame waits.
    context->gop_size = std::max(1, int(std::lround(playbackRate)));
    context->max_b_frames = 0;
    // OpenCV's I420 conversion is BT.601 at video range.
    context->color_range = AVCOL_RANGE_MPEG;
    context->colorspace = AVCOL_SPC_SMPTE170M;
    context->color_primaries = AVCOL_PRI_SMPTE170M;
    context->color_trc = AVCOL_TRC_SMPTE170M;
    if (encoder->format->oformat->flags & AVFMT_GLOBALHEADER)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "preset", "veryfast", 0);
    // No look-ahead and no frame threads: each frame comes out as it goes in.
    av_dict_set(&options, "tune", "zerolatency", 0);
    av_dict_set(&options, "crf", QByteArray::number(constantRateFactor).constData(), 0);
    code = avcodec_open2(context, codec, &options);
    av_dict_free(&options);
    if (code < 0)
        return fail("the H.264 encoder did not open", code);
    code = avcodec_parameters_from_context(encoder->stream->codecpar, context);
    if (code < 0)
        return fail("the H.264 encoder did not open", code);
    encoder->stream->time_base = context->time_base;
    encoder->stream->avg_frame_rate = rate;

    // "file:" keeps a name such as "pipe:1" from being read as a protocol.
    const QByteArray path = "file:" + QFile::encodeName(QFileInfo(fileName).absoluteFilePath());
    code = avio_open(&encoder->format->pb, path.constData(), AVIO_FLAG_WRITE);
    if (code < 0)
        return fail(QString("cannot write \"%1\"").arg(fileName), code);
    // The header goes out at once without samples; each frame is then flushed as a
    // fragment of its own (frag_custom), which is what makes the file crash-safe.
    AVDictionary *muxing = nullptr;
    av_dict_set(&muxing, "movflags", "frag_custom+empty_moov+default_base_moof", 0);
    code = avformat_write_header(encoder->format, &muxing);
    av_dict_free(&muxing);
    if (code < 0) {
        encoder.reset();
        QFile::remove(fileName);
        return fail(QString("cannot write \"%1\"").arg(fileName), code);
    }
    avio_flush(encoder->format->pb);
    encoder->headerWritten = true;
    m_encoder = std::move(encoder);
    qCDebug(logRecording).noquote() << QString("Time-lapse writer opened for \"%1\", %2x%3 played at %4 fps")
                                       .arg(fileName)
                                       .arg(m_size.width)
                                       .arg(m_size.height)
                                       .arg(playbackRate);
    return true;
}

bool TimeLapseWriter::isOpened() const
{
    return m_encoder != nullptr;
}

bool TimeLapseWriter::write(const cv::Mat &frame)
{
    if (!m_encoder)
        return fail("no time-lapse file is open", 0);
    if (frame.empty() || frame.type() != CV_8UC3)
        return fail("not an 8-bit colour frame", 0);
    cv::cvtColor(FrameFit::into(frame, m_size, m_cropped, m_fitted), m_planes, cv::COLOR_BGR2YUV_I420);
    AVFrame *picture = m_encoder->frame;
    const int area = m_size.width * m_size.height;
    // The planes lie one after the other in m_planes; the encoder copies them.
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = m_size.width;
    picture->height = m_size.height;
    picture->data[0] = m_planes.data;
    picture->data[1] = m_planes.data + area;
    picture->data[2] = m_planes.data + area + area / 4;
    picture->linesize[0] = m_size.width;
    picture->linesize[1] = picture->linesize[2] = m_size.width / 2;
    picture->pts = m_written;
    const int code = avcodec_send_frame(m_encoder->codec, picture);
    if (code < 0) {
        close();
        return fail("the frame could not be encoded", code);
    }
    if (!drain())
        return false;
    ++m_written;
    return true;
}

bool TimeLapseWriter::drain()
{
    AVPacket *packet = m_encoder->packet;
    for (;;) {
        int code = avcodec_receive_packet(m_encoder->codec, packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0) {
            close();
            return fail("the frame could not be encoded", code);
        }
        // Each frame lasts one frame of the playback rate.
        if (packet->duration <= 0)
            packet->duration = 1;
        av_packet_rescale_ts(packet, m_encoder->codec->time_base, m_encoder->stream->time_base);
        packet->stream_index = m_encoder->stream->index;
        code = av_write_frame(m_encoder->format, packet);
        av_packet_unref(packet);
        // A null packet closes the fragment: moof and mdat are written out whole now.
        if (code >= 0)
            code = av_write_frame(m_encoder->format, nullptr);
        if (code >= 0) {
            avio_flush(m_encoder->format->pb);
            code = m_encoder->format->pb->error;
        }
        if (code < 0) {
            close();
            return fail(QString("cannot write \"%1\"").arg(m_fileName), code);
        }
    }
}

bool TimeLapseWriter::release()
{
    if (!m_encoder)
        return true;
    bool ok = true;
    // Frames the encoder still holds (none without look-ahead), then the index.
    if (avcodec_send_frame(m_encoder->codec, nullptr) >= 0)
        ok = drain();
    if (ok && m_encoder) {
        const int code = av_write_trailer(m_encoder->format);
        if (code >= 0)
            avio_flush(m_encoder->format->pb);
        if (code < 0 || m_encoder->format->pb->error < 0)
            ok = fail(QString("cannot finish \"%1\"").arg(m_fileName), code < 0 ? code : m_encoder->format->pb->error);
    }
    close();
    if (ok)
        qCDebug(logRecording).noquote()
            << QString("Time-lapse finished: \"%1\", %2 frames").arg(m_fileName).arg(m_written);
    return ok;
}

void TimeLapseWriter::close()
{
    m_encoder.reset();
    m_planes.release();
    m_cropped.release();
    m_fitted.release();
}
