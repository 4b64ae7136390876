/*
 * Keeps the user's calibrations in memory and mirrors every change to a JSON-lines file. The
 * constructor loads the file once. Each of add, rename, remove and setCurrent edits m_calibrations
 * or m_currentId, rewrites the whole file with save(), emits changed() even when the write failed,
 * and reports NotSaved in that case. The file holds an optional line with the current id, followed
 * by one object per calibration. shared() creates one store at defaultPath() on first use.
 */
#include "common/calibrationstore.h"

#include "common/jsonlines.h"

#include <QStandardPaths>
#include <QUuid>

#include <cmath>

namespace {

// Far more than anyone keeps; a larger file is damaged, and only its start is read.
const qint64 kMaxStoreBytes = 4 * 1024 * 1024;

} // namespace

// Owns the process-wide store; after resetShared() destroys it, pointers from earlier shared()
// calls no longer point to a live store.
std::unique_ptr<CalibrationStore> CalibrationStore::s_shared;

CalibrationStore::CalibrationStore(const QString &path, QObject *parent)
    : QObject(parent), m_path(path)
{
    load();
}

CalibrationStore::~CalibrationStore() = default;

CalibrationStore *CalibrationStore::shared()
{
    if (!s_shared)
        s_shared = std::make_unique<CalibrationStore>(defaultPath());
    return s_shared.get();
}

void CalibrationStore::resetShared()
{
    s_shared.reset();
}

QString CalibrationStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/Calibrations.jsonl";
}

void CalibrationStore::load()
{
    for (const QJsonObject &object : JsonLines::read(m_path, kMaxStoreBytes)) {
        // Any object with a "current" key is read as the current-id line and not as a calibration;
        // a later such line replaces an earlier one.
        if (object.contains("current")) {
            m_currentId = object.value("current").toString();
            continue;
        }
        // fromJson() gives none for a damaged entry, which is then skipped while the lines after
        // it are still read.
        const std::optional<Calibration> calibration = Calibration::fromJson(object);
        // A repeated id or name is a damaged copy of an earlier entry.
        if (calibration && indexOf(calibration->id) < 0 && !nameTaken(calibration->name, QString()))
            m_calibrations.append(*calibration);
    }
    // The current id is checked only after every entry is read, so it may name an entry further
    // down the file. It is cleared when no surviving entry has that id.
    if (indexOf(m_currentId) < 0)
        m_currentId.clear();
}

bool CalibrationStore::save()
{
    // Written beside the old file and renamed over it: a full disk keeps the old store.
    QList<QJsonObject> entries;
    // The current-id line is written first, and only when a calibration is current.
    if (!m_currentId.isEmpty())
        entries.append(QJsonObject{{"current", m_currentId}});
    for (const Calibration &calibration : qAsConst(m_calibrations))
        entries.append(calibration.toJson());
    // On failure m_saveError keeps the reason, and the in-memory change stays as it is.
    if (!JsonLines::write(m_path, entries, &m_saveError))
        return false;
    m_saveError.clear();
    return true;
}

int CalibrationStore::indexOf(const QString &id) const
{
    // An empty id never matches, so find() and current() give none when no calibration is current.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < m_calibrations.size(); ++i) {
        if (m_calibrations.at(i).id == id)
            return i;
    }
    return -1;
}

bool CalibrationStore::nameTaken(const QString &name, const QString &exceptId) const
{
    const QString wanted = name.trimmed();
    for (const Calibration &calibration : m_calibrations) {
        // Both names are trimmed and compared without case, so "10x " and "10X" clash. exceptId
        // lets a calibration keep its own name when renamed; an empty exceptId compares with all
        // of them.
        if (calibration.id != exceptId && calibration.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<Calibration> CalibrationStore::find(const QString &id) const
{
    const int index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_calibrations.at(index);
}

std::optional<Calibration> CalibrationStore::current() const
{
    return find(m_currentId);
}

QList<Calibration> CalibrationStore::fitting(const QSize &picture) const
{
    QList<Calibration> result;
    for (const Calibration &calibration : m_calibrations) {
        if (calibration.fits(picture))
            result.append(calibration);
    }
    return result;
}

CalibrationRefusal CalibrationStore::add(const CalibrationRequest &request, Calibration *made)
{
    // The order of the checks decides which refusal is reported: a short line with an empty name
    // gives LineTooShort.
    if (!request.pictureSize.isValid() || request.pictureSize.isEmpty())
        return CalibrationRefusal::PictureUnknown;
    if (!std::isfinite(request.linePixels) || request.linePixels < Calibration::minimumLinePixels)
        return CalibrationRefusal::LineTooShort;
    const std::optional<double> length = Calibration::parseLength(request.lengthText);
    if (!length)
        return CalibrationRefusal::LengthNotANumber;
    if (*length <= 0.0)
        return CalibrationRefusal::LengthNotPositive;
    if (request.unit == LengthUnit::Pixel)
        return CalibrationRefusal::UnitNotPhysical;
    // The length converted to metres must be at most maximumLengthMetres.
    if (*length * metresPerUnit(request.unit) > Calibration::maximumLengthMetres)
        return CalibrationRefusal::LengthTooLarge;
    const QString name = request.name.trimmed();
    if (name.isEmpty())
        return CalibrationRefusal::NameEmpty;
    if (nameTaken(name, QString()))
        return CalibrationRefusal::NameTaken;

    Calibration calibration;
    calibration.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    calibration.name = name;
    calibration.unit = request.unit;
    // Worked example: 100 units over a 200-pixel line gives 0.5 units per pixel.
    calibration.unitsPerPixel = *length / request.linePixels;
    calibration.referenceSize = request.pictureSize;
    const bool typed = std::isfinite(request.magnification) && request.magnification > 0.0;
    // A typed magnification wins; otherwise a name such as "40X oil" gives 40, and a name without
    // a number gives 0.
    calibration.magnification = typed ? request.magnification : Calibration::magnificationFromName(name);
    // The checks above already keep unitsPerPixel within isSound()'s bound, so this mostly catches
    // a picture side above the stored limit. That case is reported as PictureUnknown.
    if (!calibration.isSound())
        return CalibrationRefusal::PictureUnknown;

    // The calibration is kept and handed out before saving, so the caller has it even when the
    // result is NotSaved.
    m_calibrations.append(calibration);
    m_currentId = calibration.id;
    if (made)
        *made = calibration;
    const bool saved = save();
    emit changed();
    return saved ? CalibrationRefusal::None : CalibrationRefusal::NotSaved;
}

CalibrationRefusal CalibrationStore::rename(const QString &id, const QString &name)
{
    const int index = indexOf(id);
    const QString trimmed = name.trimmed();
    // The name is checked before the id is looked up. An unknown id with an empty name still gives
    // NameEmpty, while an unknown id with a free name returns None and changes nothing.
    if (trimmed.isEmpty())
        return CalibrationRefusal::NameEmpty;
    if (nameTaken(trimmed, id))
        return CalibrationRefusal::NameTaken;
    // An unchanged name neither writes the file nor emits changed(). A change in case only, "10x"
    // to "10X", passes nameTaken() because the calibration's own id is excepted, and it is saved.
    if (index < 0 || m_calibrations.at(index).name == trimmed)
        return CalibrationRefusal::None;
    m_calibrations[index].name = trimmed;
    const bool saved = save();
    emit changed();
    return saved ? CalibrationRefusal::None : CalibrationRefusal::NotSaved;
}

CalibrationRefusal CalibrationStore::remove(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0)
        return CalibrationRefusal::None;
    m_calibrations.removeAt(index);
    // Deleting the current calibration leaves none current instead of picking another.
    if (m_currentId == id)
        m_currentId.clear();
    const bool saved = save();
    emit changed();
    return saved ? CalibrationRefusal::None : CalibrationRefusal::NotSaved;
}

CalibrationRefusal CalibrationStore::setCurrent(const QString &id)
{
    // An unknown id is mapped to empty, so it clears the current calibration. When none is current
    // already, it does nothing.
    const QString wanted = indexOf(id) >= 0 ? id : QString();
    if (wanted == m_currentId)
        return CalibrationRefusal::None;
    m_currentId = wanted;
    const bool saved = save();
    emit changed();
    return saved ? CalibrationRefusal::None : CalibrationRefusal::NotSaved;
}
