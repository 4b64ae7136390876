/*
 * Keeps flat-field calibrations as compact JSON files, one for each camera key and frame size,
 * each named from the lower-cased key and the size. save() encodes the smoothed field as a base64
 * PNG and writes the file through AtomicFile. load() and entries() read it back through
 * readEntry(), which checks its fields, and accept it only when the camera and size it holds match
 * its file name. Each public call first checks the key against the hexadecimal pattern, which
 * keeps file names inside the folder.
 */
#include "capture/flatfieldstore.h"

#include "common/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <vector>

namespace {

// Far larger than the field of any camera's calibration; a larger file is damaged.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

const QString filePrefix = "FlatField-";

QString sizeText(const QSize &size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// The calibration in the file at path, checked against what its name promises.
bool readEntry(const QString &path, FlatFieldStore::Entry &entry, cv::Mat *field)
{
    QFile file(path);
    // A file over the limit is refused before anything is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return false;
    // Malformed JSON gives an empty object, and its missing values then fail the key, size and
    // date checks below.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    entry.camera = object.value("camera").toString();
    entry.frameSize = QSize(object.value("width").toInt(), object.value("height").toInt());
    entry.made = QDateTime::fromString(object.value("made").toString(), Qt::ISODateWithMs);
    if (!FlatFieldStore::isCameraKey(entry.camera) || entry.frameSize.isEmpty() || !entry.made.isValid())
        return false;
    // entries() passes no field: it only needs the field to be present, not decoded.
    if (!field)
        return object.value("field").isString();
    const QByteArray png = QByteArray::fromBase64(object.value("field").toString().toLatin1());
    if (png.isEmpty())
        return false;
    *field = cv::imdecode(std::vector<uchar>(png.begin(), png.end()), cv::IMREAD_UNCHANGED);
    return !field->empty();
}

} // namespace

FlatFieldStore::FlatFieldStore(const QString &folder)
    : m_folder(folder)
{
}

QString FlatFieldStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/FlatFields";
}

bool FlatFieldStore::isCameraKey(const QString &camera)
{
    static const QRegularExpression key("^[0-9a-fA-F]{4}:[0-9a-fA-F]{4}$");
    return key.match(camera).hasMatch();
}

QString FlatFieldStore::filePath(const QString &camera, const QSize &frameSize) const
{
    // Only a checked key reaches here, so the name cannot leave the folder.
    return m_folder + "/" + filePrefix + camera.toLower().replace(':', '-') + "-" + sizeText(frameSize) + ".json";
}

bool FlatFieldStore::save(const QString &camera, const FlatField &field, const QDateTime &made, QString *reason) const
{
    if (!isCameraKey(camera) || field.isNull()) {
        if (reason)
            *reason = QString("no calibration to keep for camera \"%1\"").arg(camera);
        return false;
    }
    std::vector<uchar> png;
    if (!cv::imencode(".png", field.storedField(), png)) {
        if (reason)
            *reason = "the field could not be encoded";
        return false;
    }
    QJsonObject object;
    // The key is stored lower-cased because load() and entries() compare it with the lower-cased
    // key.
    object.insert("camera", camera.toLower());
    object.insert("width", field.frameSize().width);
    object.insert("height", field.frameSize().height);
    object.insert("made", made.toString(Qt::ISODateWithMs));
    object.insert("field", QString::fromLatin1(
                               QByteArray(reinterpret_cast<const char *>(png.data()), int(png.size())).toBase64()));
    if (!QDir().mkpath(m_folder)) {
        if (reason)
            *reason = QString("cannot make the folder \"%1\"").arg(m_folder);
        return false;
    }
    // The name comes from the field's own frame size, so saving again at that size replaces the
    // earlier calibration.
    const QString path = filePath(camera, QSize(field.frameSize().width, field.frameSize().height));
    return AtomicFile::write(QJsonDocument(object).toJson(QJsonDocument::Compact), path, reason);
}

FlatField FlatFieldStore::load(const QString &camera, const QSize &frameSize, Entry *entry) const
{
    if (!isCameraKey(camera) || frameSize.isEmpty())
        return FlatField();
    Entry read;
    cv::Mat field;
    // A file whose contents name another camera or size than its name is treated as if there were
    // none.
    if (!readEntry(filePath(camera, frameSize), read, &field) || read.camera != camera.toLower()
        || read.frameSize != frameSize)
        return FlatField();
    FlatField result = FlatField::fromStoredField(field, cv::Size(frameSize.width(), frameSize.height()));
    // entry is written only when a usable correction comes back, so on failure the caller's entry
    // is left as it was.
    if (entry && !result.isNull())
        *entry = read;
    return result;
}

QList<FlatFieldStore::Entry> FlatFieldStore::entries(const QString &camera) const
{
    QList<Entry> result;
    if (!isCameraKey(camera))
        return result;
    const QString prefix = filePrefix + camera.toLower().replace(':', '-') + "-";
    // The pattern only narrows the list; each file is still read and its name rebuilt from its
    // contents, so a renamed file holding another size is skipped.
    const QStringList names = QDir(m_folder).entryList({prefix + "*.json"}, QDir::Files);
    for (const QString &name : names) {
        Entry entry;
        if (readEntry(m_folder + "/" + name, entry, nullptr) && entry.camera == camera.toLower()
            && name == QFileInfo(filePath(camera, entry.frameSize)).fileName())
            result.append(entry);
    }
    // Newest first, by the time stored in the file rather than the file's own dates.
    std::sort(result.begin(), result.end(), [](const Entry &a, const Entry &b) { return a.made > b.made; });
    return result;
}

bool FlatFieldStore::remove(const QString &camera, const QSize &frameSize) const
{
    // An invalid key or an empty size returns false without touching the disk.
    return isCameraKey(camera) && !frameSize.isEmpty() && QFile::remove(filePath(camera, frameSize));
}
