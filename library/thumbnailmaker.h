#pragma once

#include "library/thumbnailstore.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

// Makes and reads the thumbnails of a store on a thread of its own, so that a list of
// thousands of pictures never decodes them on the window thread. Requests are done in
// the order they come; the answers arrive on the thread the maker lives in.
class ThumbnailMaker : public QObject
{
    Q_OBJECT
public:
    // A maker for the thumbnails kept in store (copied).
    explicit ThumbnailMaker(const ThumbnailStore &store, QObject *parent = nullptr);
    // Stops the thread after the thumbnail in hand; requests not yet done are dropped.
    ~ThumbnailMaker() override;

    // Asks for the thumbnail of mediaPath, made first when it is not stored yet.
    void request(const QString &mediaPath);

signals:
    // The thumbnail of mediaPath; null when none could be made or read.
    void ready(const QString &mediaPath, const QImage &thumbnail);

private:
    QThread *thread;
    // Lives on the thread; owned here, since an object moved to another thread has no parent.
    std::unique_ptr<QObject> worker;
    ThumbnailStore store;
    // Set when the maker goes, so that the requests still queued end at once.
    std::atomic_bool stopping{false};
};
