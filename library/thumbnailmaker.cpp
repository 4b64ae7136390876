#include "library/thumbnailmaker.h"

#include <QThread>

ThumbnailMaker::ThumbnailMaker(const ThumbnailStore &store, QObject *parent)
    : QObject(parent)
    , thread(new QThread(this))
    , worker(new QObject)
    , store(store)
{
    thread->setObjectName("ThumbnailMaker");
    worker->moveToThread(thread);
    thread->start(QThread::LowPriority);
}

ThumbnailMaker::~ThumbnailMaker()
{
    // The thread's loop would work through every queued request before it ends.
    stopping = true;
    thread->quit();
    thread->wait();
    // The thread has ended, so the worker goes from here, with the requests left.
}

void ThumbnailMaker::request(const QString &mediaPath)
{
    // Runs on the worker's thread; the answer is queued back to this object's thread.
    QMetaObject::invokeMethod(worker.get(), [this, mediaPath] {
        if (stopping)
            return;
        store.make(mediaPath);
        emit ready(mediaPath, store.load(mediaPath));
    }, Qt::QueuedConnection);
}
