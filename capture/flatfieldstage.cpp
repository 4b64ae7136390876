/*
 * Holds the current correction behind a shared pointer guarded by a mutex, and counts each frame
 * as corrected or passed.
 */
#include "capture/flatfieldstage.h"

void FlatFieldStage::setField(const FlatField &field)
{
    std::shared_ptr<const FlatField> replacement;
    if (!field.isNull())
        replacement = std::make_shared<const FlatField>(field);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_field = std::move(replacement);
}

FlatField FlatFieldStage::field() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_field ? *m_field : FlatField();
}

void FlatFieldStage::apply(cv::Mat &frame)
{
    // The pointer is copied under the lock and the correction runs outside it, so setField() never
    // waits on a frame, and the copy keeps a replaced field alive until this frame is done.
    std::shared_ptr<const FlatField> field;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        field = m_field;
    }
    if (field && field->apply(frame, frame))
        ++m_corrected;
    else
        ++m_passed;
}
