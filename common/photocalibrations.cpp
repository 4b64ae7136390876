#include "common/photocalibrations.h"

#include "common/atomicfile.h"
#include "common/jsonlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// A damaged file is read no further than this; one record takes a few hundred bytes.
const qint64 kMaxFileBytes = 64 * 1024 * 1024;

QJsonObject recordOf(const QString &photoPath, const std::optional<Calibration> &calibration)
{
    return QJsonObject{{"photo", photoPath},
                       {"calibration", calibration ? QJsonValue(calibration->toJson()) : QJsonValue()}};
}

} // namespace

std::unique_ptr<PhotoCalibrations> PhotoCalibrations::s_shared;

PhotoCalibrations::PhotoCalibrations(const QString &path)
    : m_path(path)
{
    load();
}

PhotoCalibrations *PhotoCalibrations::shared()
{
    if (!s_shared)
        s_shared = std::make_unique<PhotoCalibrations>(defaultPath());
    return s_shared.get();
}

void PhotoCalibrations::resetShared()
{
    s_shared.reset();
}

QString PhotoCalibrations::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/PhotoCalibrations.jsonl";
}

void PhotoCalibrations::load()
{
    const QList<QJsonObject> records = JsonLines::read(m_path, kMaxFileBytes);
    m_lines = records.size();
    for (const QJsonObject &record : records) {
        const QString photo = record.value("photo").toString();
        const QJsonValue calibration = record.value("calibration");
        if (photo.isEmpty())
            continue;
        if (calibration.isNull()) {
            m_records.insert(photo, std::nullopt);
        } else if (const std::optional<Calibration> parsed = Calibration::fromJson(calibration.toObject())) {
            m_records.insert(photo, parsed);
        }
    }
    if (m_lines > 2 * m_records.size() + 100)
        compact();
}

bool PhotoCalibrations::compact()
{
    QList<QJsonObject> records;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        records.append(recordOf(it.key(), it.value()));
    if (!JsonLines::write(m_path, records, &m_error))
        return false;
    m_lines = m_records.size();
    m_error.clear();
    return true;
}

bool PhotoCalibrations::updateCalibration(const Calibration &calibration)
{
    bool changed = false;
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if (it.value() && it.value()->id == calibration.id) {
            it.value() = calibration;
            changed = true;
        }
    }
    return !changed || compact();
}

bool PhotoCalibrations::hasRecord(const QString &photoPath) const
{
    return m_records.contains(photoPath);
}

std::optional<Calibration> PhotoCalibrations::calibrationOf(const QString &photoPath) const
{
    return m_records.value(photoPath, std::nullopt);
}

bool PhotoCalibrations::remember(const QString &photoPath, const std::optional<Calibration> &calibration)
{
    m_records.insert(photoPath, calibration);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    const QByteArray line = JsonLines::line(recordOf(photoPath, calibration));
    // A line cut off by a full disk is skipped when read, and the next one stands alone.
    // Unbuffered, so a write the disk refuses fails here and leaves nothing to write later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_error = file.errorString();
        return false;
    }
    // A file that ends inside a line (an earlier write cut short) gets its own line end first.
    QByteArray write = line;
    const qint64 oldSize = file.size();
    if (oldSize > 0) {
        QFile reader(m_path);
        if (reader.open(QIODevice::ReadOnly) && reader.seek(oldSize - 1) && reader.read(1) != "\n")
            write.prepend('\n');
    }
    if (!AtomicFile::writeAll(file, write)) {
        m_error = file.errorString();
        // What part of the record did reach the file goes again, so the file holds
        // exactly the records it held before.
        file.resize(oldSize);
        return false;
    }
    ++m_lines;
    m_error.clear();
    return true;
}
