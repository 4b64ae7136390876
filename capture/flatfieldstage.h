#pragma once

#include "capture/flatfield.h"
#include "capture/framestage.h"

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <mutex>

// The flat-field correction as a correction stage of the frame pipeline, so that
// the live view, photos, recordings and everything else that takes frames get them
// corrected. Frames of another size than the correction's pass as they are. The
// correction can be replaced or taken away from any thread while frames flow.
class FlatFieldStage : public FrameStage
{
public:
    // Corrects with field from the next frame on; a null field corrects nothing.
    void setField(const FlatField &field);
    // The correction in use (null when none).
    FlatField field() const;

    // Corrects frame in place when it has the correction's size.
    void apply(cv::Mat &frame) override;

    // Frames corrected so far, and frames left alone for want of a correction of their size.
    qint64 correctedFrames() const { return m_corrected; }
    qint64 passedFrames() const { return m_passed; }

private:
    mutable std::mutex m_mutex;
    // Replaced whole, so apply() works on its own reference while a new one comes in.
    std::shared_ptr<const FlatField> m_field;
    std::atomic<qint64> m_corrected{0};
    std::atomic<qint64> m_passed{0};
};
