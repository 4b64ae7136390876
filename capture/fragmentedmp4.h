#pragma once

#include <QString>

// The box structure of the MPEG-4 files the recorder writes: ftyp, moov, then one
// moof and mdat pair per one-second fragment (and mfra once finished). A file cut
// off while it was written (a crash, a full disk, a failed write) may end inside
// a box; some players then refuse the whole file, although every fragment before
// the cut is whole.
class FragmentedMp4
{
public:
    // The length of the file's playable part: everything up to the end of its last
    // whole box, where a fragment counts only with both its moof and its mdat.
    // -1 when the file cannot be read or does not look like such a file (its
    // start is not ftyp followed by a whole moov).
    static qint64 wholeLength(const QString &fileName);

    // Cuts an unfinished tail off the file, so that it ends after its last whole
    // fragment. Leaves files that are whole, or that it does not understand, as
    // they are. Returns the bytes cut off (0 when none), or -1 on an error.
    static qint64 trimUnfinishedTail(const QString &fileName);
};
