#pragma once

#include "common/commandlineoptions.h"

#include <QString>

#include <opencv2/core.hpp>

// "--focus-stack OUTPUT PHOTO...": stacks photo files into one sharp picture without
// a window or a camera, and optionally writes its depth map. Like the headless
// capture it prints one line, what it wrote or why it failed, and nothing is written
// unless the whole stack was made.
class FocusStackCommand
{
public:
    // A run of what options ask for (their focus stacking part).
    explicit FocusStackCommand(const CommandLineOptions &options);

    // Stacks, writes and prints the summary line to stdout (or "brennic: " and the
    // reason to stderr); returns the exit code: 0 when the picture (and the depth
    // map asked for) were written, 1 otherwise.
    int run();

    // The summary line of a successful run, or the error of a failed one.
    QString summary() const;
    QString errorString() const;

private:
    // Writes picture (8-bit BGR or grey) to file in the format its suffix names; false
    // with error set when it cannot.
    bool write(const cv::Mat &picture, const QString &file);
    // False with error set when file's suffix names no format that can be written.
    bool checkFormat(const QString &file);

    CommandLineOptions m_options;
    QString m_summary;
    QString m_error;
};
