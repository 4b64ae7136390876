#pragma once

#include <opencv2/core.hpp>

// Flat-field correction: evens out what a camera's illumination and lens do to a
// picture (dark corners, an uneven light, a colour shading), from the picture of
// a blank, evenly lit field. The blank field is smoothed, so that dust or a speck
// on the slide is not printed into every picture, and kept small; each channel's
// gain brings the field to its own mean level, so a corrected picture keeps its
// overall brightness and colour balance. The correction runs on every frame, so
// it is an integer multiply by a fixed-point gain table. Plain OpenCV without Qt.
class FlatField
{
public:
    // Why a blank field was refused.
    enum class Refusal
    {
        None,
        Empty,   // no picture, or not 8-bit or float BGR
        Clipped, // too much of it is at the top of the range: its true level is unknown
        TooDark, // so dark that its noise would become the correction
    };

    // How many frames a calibration averages.
    static constexpr int calibrationFrames = 32;
    // A pixel at or above this level (any channel) of the averaged field is clipped.
    static constexpr double clippedLevel = 250.0;
    // The share of clipped pixels a blank field may have.
    static constexpr double maxClippedShare = 0.005;
    // The mean brightness (0-255) a blank field must have at least.
    static constexpr double minMeanLevel = 24.0;
    // The largest gain applied; corners darker than this would be mostly noise.
    static constexpr double maxGain = 8.0;
    // Fractional bits of the gain table.
    static constexpr int gainBits = 11;

    // No correction.
    FlatField() = default;

    // The correction from the mean of frames of a blank field (8-bit or 32-bit float
    // BGR); null, with *refusal saying why, when the field cannot be used.
    static FlatField fromBlankField(const cv::Mat &blankMean, Refusal *refusal = nullptr);
    // The correction from a stored smoothed field (CV_16UC3, levels times 256) for
    // frames of frameSize; null when either is unusable.
    static FlatField fromStoredField(const cv::Mat &field, const cv::Size &frameSize);

    bool isNull() const { return m_gains.empty(); }
    // The frame size the correction was made for and applies to.
    cv::Size frameSize() const { return m_frameSize; }
    // The smoothed blank field at its reduced size, CV_16UC3, levels times 256: what a
    // store keeps to make the same correction again.
    const cv::Mat &storedField() const { return m_field; }
    // The gain of each pixel and channel, CV_16UC3, in units of 2^-gainBits.
    const cv::Mat &gains() const { return m_gains; }

    // Writes the corrected source (8-bit BGR of frameSize()) into target, which may be
    // source itself. Another size or type, or a null correction, copies source as it is;
    // returns whether the correction was applied.
    bool apply(const cv::Mat &source, cv::Mat &target) const;

private:
    void makeGains();

    cv::Size m_frameSize;
    cv::Mat m_field;
    cv::Mat m_gains;
};
