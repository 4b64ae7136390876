/*
 * Keeps one process-wide text log of control requests. A mutex guards it, so camera threads and
 * readers can append, copy or clear it at the same time.
 */
#include "tests/v4l2/controllog.h"

ControlLog &ControlLog::instance()
{
    static ControlLog log;
    return log;
}

void ControlLog::append(const std::string &line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text += line;
    m_text += '\n';
}

std::string ControlLog::text() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

void ControlLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text.clear();
}
