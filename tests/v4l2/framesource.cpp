/*
 * Produces the bytes of each frame a test camera delivers, as MJPG or as packed YUYV, from a
 * rendered microscope scene with noise added. Frames repeat in a loop of loopFrames slots; a
 * slot's encoded bytes are kept after first use and returned for later sequences landing on it. A
 * change of focus or stage position that the scene actually depends on clears every slot. makes
 * reports whether this source matches a given fourcc, size and loop length.
 */
#include "tests/v4l2/framesource.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <linux/videodev2.h>

// loopFrames sets how many slots are kept, and frame() takes sequences modulo it, so it must be
// positive.
FrameSource::FrameSource(uint32_t fourcc, int width, int height, int64_t loopFrames, int jpegQuality,
                         const SceneSettings &scene)
    : m_fourcc(fourcc)
    , m_loopFrames(loopFrames)
    , m_jpegQuality(jpegQuality)
    , m_scene(scene, cv::Size(width, height), loopFrames)
    , m_noise(scene.noise, cv::Size(width, height), scene.seed)
    , m_frames(size_t(loopFrames))
{
    // A scene reporting an error is still used; the message is only printed.
    if (!m_scene.error().empty())
        std::fprintf(stderr, "v4l2fixture: %s; the painted specimen stands in\n", m_scene.error().c_str());
}

bool FrameSource::makes(uint32_t fourcc, int width, int height, int64_t loopFrames) const
{
    return fourcc == m_fourcc && cv::Size(width, height) == m_scene.frameSize() && loopFrames == m_loopFrames;
}

const MicroscopeScene &FrameSource::scene() const
{
    return m_scene;
}

const std::vector<uint8_t> &FrameSource::frame(int64_t sequence, const MicroscopeScene::View &view)
{
    // Only what the scene uses of the view decides whether the kept loop still shows it.
    const std::pair<double, cv::Point2d> shown(m_scene.hasDepth() ? view.focus : 0.0,
                                               m_scene.hasStage() ? view.stage : cv::Point2d());
    // Example: with depth but no stage, a stage move keeps the loop, while a focus change empties
    // every slot.
    if (m_view != shown) {
        for (std::vector<uint8_t> &bytes : m_frames)
            bytes.clear();
        m_view = shown;
    }
    // Example: sequence 25 in a loop of 10 uses slot 5.
    std::vector<uint8_t> &bytes = m_frames[size_t(sequence % m_loopFrames)];
    if (bytes.empty()) {
        MicroscopeScene::View seen = view;
        // The slot is rendered with the sequence of its first request; later sequences landing
        // there get those same bytes.
        seen.driftFrame = sequence;
        m_noise.apply(m_scene.render(seen), m_noisy);
        // Any fourcc other than MJPEG is packed as YUYV.
        bytes = m_fourcc == V4L2_PIX_FMT_MJPEG ? encodeJpeg(m_noisy) : packYuyv(m_noisy);
    }
    return bytes;
}

std::vector<uint8_t> FrameSource::encodeJpeg(const cv::Mat &bgr) const
{
    jpeg_compress_struct compressor;
    jpeg_error_mgr errors;
    // With the standard error manager a libjpeg failure ends the process rather than returning
    // here.
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char *output = nullptr;
    unsigned long outputSize = 0;
    // libjpeg allocates and grows the output; it is copied into the vector and then freed.
    jpeg_mem_dest(&compressor, &output, &outputSize);
    compressor.image_width = JDIMENSION(bgr.cols);
    compressor.image_height = JDIMENSION(bgr.rows);
    compressor.input_components = 3;
    // JCS_EXT_BGR reads OpenCV's BGR rows directly, with no channel swap.
    compressor.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, m_jpegQuality, TRUE);
    // A camera's encoder is fast rather than exact; so is this one.
    compressor.dct_method = JDCT_IFAST;
    // 4:2:2 sampling, as UVC cameras send their MJPG.
    compressor.comp_info[0].h_samp_factor = 2;
    compressor.comp_info[0].v_samp_factor = 1;
    // The sampling factors are set after jpeg_set_defaults, which would otherwise reset them.
    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        // The cast only satisfies libjpeg's non-const row type; the rows are only read.
        JSAMPROW row = const_cast<JSAMPROW>(bgr.ptr<uint8_t>(int(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    std::vector<uint8_t> bytes(output, output + outputSize);
    std::free(output);
    return bytes;
}

std::vector<uint8_t> FrameSource::packYuyv(const cv::Mat &bgr) const
{
    // BT.601 with the limited range cameras use; each pair of pixels shares its
    // averaged chroma.
    std::vector<uint8_t> bytes(size_t(bgr.cols) * size_t(bgr.rows) * 2);
    uint8_t *out = bytes.data();
    for (int y = 0; y < bgr.rows; ++y) {
        const uint8_t *in = bgr.ptr<uint8_t>(y);
        // Each step takes two BGR pixels (6 bytes) and writes 4 bytes: Y0 U Y1 V.
        for (int x = 0; x < bgr.cols; x += 2, in += 6, out += 4) {
            int u = 0;
            int v = 0;
            for (int i = 0; i < 2; ++i) {
                const int b = in[3 * i];
                const int g = in[3 * i + 1];
                const int r = in[3 * i + 2];
                // Example: white (255,255,255) gives Y = ((220*255+128)>>8)+16 = 235 and U = V =
                // 128; black gives Y = 16.
                out[2 * i] = uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
                u += ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128;
                v += ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
            }
            // Halving the two-pixel sum gives the pair's average chroma.
            out[1] = uint8_t(u / 2);
            out[3] = uint8_t(v / 2);
        }
    }
    return bytes;
}
