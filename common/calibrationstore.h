#pragma once

#include "common/calibration.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// What the user gives to make a calibration from a line drawn on a picture.
struct CalibrationRequest
{
    double linePixels = 0.0; // the drawn line's length in picture pixels
    QString lengthText;      // the known length, as typed
    LengthUnit unit = LengthUnit::Micrometre;
    QString name;
    double magnification = 0.0; // 0: taken from the name
    QSize pictureSize;          // the picture the line was drawn on
};

// The user's calibrations, kept in a file of their own beside the settings, one
// entry a line, so that a damaged entry costs that entry only. One of them may be
// current: it applies to the live view and to the photos taken next. Every change
// is written at once.
class CalibrationStore : public QObject
{
    Q_OBJECT
public:
    // Reads the store at path; a missing or unreadable file gives an empty store.
    explicit CalibrationStore(const QString &path, QObject *parent = nullptr);
    ~CalibrationStore() override;

    // The process-wide store at defaultPath(), read on first use.
    static CalibrationStore *shared();
    // Forgets the process-wide store, so the next shared() reads the file again.
    static void resetShared();
    // "Calibrations.jsonl" in the program's configuration folder.
    static QString defaultPath();

    QString path() const { return m_path; }
    // Every calibration, in the order they were made.
    QList<Calibration> calibrations() const { return m_calibrations; }
    // The calibration with this id; none when there is none.
    std::optional<Calibration> find(const QString &id) const;
    // The current calibration; none before the first one or after it was deleted.
    std::optional<Calibration> current() const;
    // The calibrations that apply to a picture of this size.
    QList<Calibration> fitting(const QSize &picture) const;

    // Checks the request and, when it is sound, adds the calibration, makes it current
    // and writes the store. *made receives it (also when the write failed: NotSaved).
    CalibrationRefusal add(const CalibrationRequest &request, Calibration *made = nullptr);
    // Gives the calibration another name, refused when empty or taken.
    CalibrationRefusal rename(const QString &id, const QString &name);
    // Deletes the calibration (none is current after deleting the current one); an
    // unknown id changes nothing.
    CalibrationRefusal remove(const QString &id);
    // Makes the calibration current; an empty or unknown id leaves none current.
    CalibrationRefusal setCurrent(const QString &id);

    // Why the last write failed; empty after a successful one.
    QString saveError() const { return m_saveError; }

signals:
    // Calibrations were added, renamed or deleted, or another one became current.
    void changed();

private:
    void load();
    bool save();
    bool nameTaken(const QString &name, const QString &exceptId) const;
    int indexOf(const QString &id) const;

    QString m_path;
    QList<Calibration> m_calibrations;
    QString m_currentId;
    QString m_saveError;

    static std::unique_ptr<CalibrationStore> s_shared;
};
