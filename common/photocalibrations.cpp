#include "common/photocalibrations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A damaged file is read no further than this; one record takes a few hundred bytes.
const qint64 kMaxFileBytes = 64 * 1024 * 1024;
const int kMaxLineBytes = 64 * 1024;

QByteArray recordLine(const QString &photoPath, const std::optional<Calibration> &calibration)
{
    const QJsonObject record{{"photo", photoPath},
                             {"calibration", calibration ? QJsonValue(calibration->toJson()) : QJsonValue()}};
    return QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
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
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.read(kMaxFileBytes);
    for (const QByteArray &line : data.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        ++m_lines;
        if (line.size() > kMaxLineBytes)
            continue;
        const QJsonObject record = QJsonDocument::fromJson(line).object();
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
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
            file.write(recordLine(it.key(), it.value()));
        if (file.commit()) {
            m_lines = m_records.size();
            m_error.clear();
            return true;
        }
    }
    m_error = file.errorString();
    return false;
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
    const QByteArray line = recordLine(photoPath, calibration);
    // A line cut off by a full disk is skipped when read, and the next one stands alone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_error = file.errorString();
        return false;
    }
    // A file that ends inside a line (an earlier write cut short) gets its own line end first.
    QByteArray write = line;
    if (file.size() > 0) {
        QFile reader(m_path);
        if (reader.open(QIODevice::ReadOnly) && reader.seek(file.size() - 1) && reader.read(1) != "\n")
            write.prepend('\n');
    }
    if (file.write(write) != write.size() || !file.flush()) {
        m_error = file.errorString();
        return false;
    }
    ++m_lines;
    m_error.clear();
    return true;
}
