#pragma once

#include "common/calibration.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

// Which calibration each photo was taken with, so that it is measured with the right
// scale however the calibrations change later. Kept in a file of its own beside the
// photo list's catalogue, whose layout stays as it is. Each record holds a copy of
// the calibration, so deleting a calibration does not take the photos' scale with it.
// Records are appended one a line (the last one for a photo counts), so a damaged
// line costs that record only and a photo's record is on disk as soon as it is made.
class PhotoCalibrations
{
public:
    // Reads the records at path; a missing or unreadable file gives no records.
    explicit PhotoCalibrations(const QString &path);

    // The process-wide records at defaultPath(), read on first use.
    static PhotoCalibrations *shared();
    // Forgets the process-wide records, so the next shared() reads the file again.
    static void resetShared();
    // "PhotoCalibrations.jsonl" in the folder of the thumbnail lists' catalogues.
    static QString defaultPath();

    // True when a record exists for the photo (also one that says "no calibration").
    bool hasRecord(const QString &photoPath) const;
    // The calibration the photo was taken or measured with; none when it has none.
    std::optional<Calibration> calibrationOf(const QString &photoPath) const;
    // Records the photo's calibration (none: measured in pixels) and appends the record
    // to the file. Returns false, with the reason in errorString(), when it could not
    // be written; the record then holds for this run only.
    bool remember(const QString &photoPath, const std::optional<Calibration> &calibration);

    // Gives every record of this calibration (same id) its new state, a new name for
    // example, and rewrites the file. Returns false when it could not be written.
    bool updateCalibration(const Calibration &calibration);

    QString errorString() const { return m_error; }

private:
    void load();
    // Rewrites the file with one line per photo; false when it could not be written.
    bool compact();

    QString m_path;
    QHash<QString, std::optional<Calibration>> m_records;
    int m_lines = 0;
    QString m_error;

    static std::unique_ptr<PhotoCalibrations> s_shared;
};
