#pragma once

#include "capture/focusstacker.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <functional>

// Stacks photo files (JPEG, PNG, TIFF, any format Qt reads) taken at different
// focus settings into one sharp picture, for the command line and the photo list.
// The files are checked first from their headers (they exist, can be read and are
// all of one size), then read and merged one at a time, so that memory does not grow
// with their number. run() may be cancelled from another thread.
class FocusStackJob
{
public:
    // Why a stack could not be made.
    enum class Problem
    {
        None,
        TooFew,        // fewer than two photos
        Missing,       // a photo does not exist
        Unreadable,    // a photo cannot be read as a picture
        DifferentSize, // a photo is not of the first one's size
        Cancelled,
    };

    // What a check or a run came to.
    struct Outcome
    {
        Problem problem = Problem::None;
        QString file;      // the photo the problem is about
        QString reason;    // the reader's own words, for Unreadable
        QSize size;        // that photo's size, for DifferentSize
        QString firstFile; // the first photo and its size, for DifferentSize
        QSize firstSize;
        cv::Mat picture;   // the stacked picture, 8-bit BGR (after a successful run)
        cv::Mat depthMap;  // the number of the sharpest photo per pixel, 8-bit grey
        int photos = 0;    // photos read
        int merged = 0;
        int addedNothing = 0;
        int notAligned = 0;
    };

    // A job over the photos at files, in the order of the focus sweep.
    explicit FocusStackJob(const QStringList &files);

    // Checks the photos from their headers, without reading their pictures.
    Outcome check() const;
    // Checks, then reads and merges the photos; progress, when given, is called after
    // each photo with the number done and the total.
    Outcome run(const std::function<void(int done, int total)> &progress = {});
    // Makes a running or later run() stop soon with Cancelled. Safe from any thread.
    void cancel();

    // A one-line English account of a failed outcome's problem.
    static QString describe(const Outcome &outcome);

private:
    QStringList m_files;
    FocusStacker m_stacker;
};
