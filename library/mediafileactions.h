#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class Prompts;
class QWidget;
class ThumbnailStore;

// What a media list does with the files of its entries: open a video, copy a picture,
// delete files, and export them under another name or into another folder. The list
// keeps its entries itself; these act on disk and ask the user through the prompts.
class MediaFileActions
{
    Q_DECLARE_TR_FUNCTIONS(MediaFileActions)

public:
    // Dialogs and players open over owner; deleting a file also deletes from thumbnails.
    // Both must outlive the actions.
    MediaFileActions(QWidget *owner, const ThumbnailStore &thumbnails);

    // The prompts asked from now on, also by the players opened; null for the standard dialogs.
    void setPrompts(std::shared_ptr<Prompts> prompts);

    // Plays the video at path in a new player window, a child of the owner.
    void openVideo(const QString &path) const;
    // Puts the picture stored at path (without annotations) on the clipboard; nothing
    // when it cannot be read.
    void copyPicture(const QString &path) const;
    // Moves the files at paths to the desktop trash, each video with its still picture,
    // and deletes the stored thumbnails named like them. Files that cannot go to the
    // trash are deleted for good only when the user agrees, asked once for all of them.
    void deleteFiles(const QStringList &paths) const;
    // Asks for a folder and copies every file into it under its own name, replacing a
    // file of that name, then asks the desktop to open the folder. A file already in
    // that folder is left as it is; files that could not be copied are reported.
    void saveAll(const QStringList &paths) const;
    // Asks for a name and writes the file at path there: a photo copied when the last
    // three characters of both names agree, otherwise converted as a picture at quality
    // 90; a video copied, under an MP4 name only. A bare name takes the extension of the
    // type chosen. Naming the file at path itself changes nothing; a refused or failed
    // save is reported and leaves no partial file.
    void saveAs(const QString &path) const;

private:
    QWidget *m_owner;
    const ThumbnailStore &m_thumbnails;
    std::shared_ptr<Prompts> m_prompts;
};
