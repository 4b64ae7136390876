#include "capture/pictureadjustment.h"

namespace {

// Luma weights of blue, green and red (ITU-R BT.601).
constexpr double lumaWeights[3] = {0.114, 0.587, 0.299};
constexpr double midGrey = 128.0;

} // namespace

bool PictureAdjustment::isIdentity() const
{
    return gain == 1.0 && redGain == 1.0 && blueGain == 1.0 && saturation == 1.0 && contrast == 1.0
           && brightness == 0.0;
}

void PictureAdjustment::apply(const cv::Mat &source, cv::Mat &target) const
{
    // The steps compose into one 3x4 matrix, so each pixel is touched once:
    // target = contrast * S * D * source + offset, D the channel gains and S the
    // saturation's blend with the grey.
    const double channelGain[3] = {gain * blueGain, gain, gain * redGain};
    cv::Matx34f map;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double blend = (row == column ? saturation : 0.0) + (1.0 - saturation) * lumaWeights[column];
            map(row, column) = float(contrast * blend * channelGain[column]);
        }
        map(row, 3) = float(midGrey * (1.0 - contrast) + brightness);
    }
    cv::transform(source, target, map);
}
