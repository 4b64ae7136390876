#pragma once

#include <mutex>
#include <string>

// The record of every control a client set on the test cameras of this process,
// one line per S_CTRL or S_EXT_CTRLS entry: "camera control requested result",
// the result being the value the camera took or the name of the error it gave.
class ControlLog
{
public:
    // The process's log.
    static ControlLog &instance();
    // Appends one line (without its newline).
    void append(const std::string &line);
    // Every line so far, each ended by a newline.
    std::string text() const;
    // Forgets every line.
    void clear();

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};
