#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

class CameraSession;

// Photos and recordings of a camera session for whoever asks (the main window, its
// timed series, headless capture): the photo is the camera's newest frame at its
// full size with the stamp and scale bar that are on (never what the screen shows),
// written atomically with the calibration it was taken with; files are named from
// the time they are taken ("yyMMddhhmmsszzz"), and every video gets its still
// picture beside it. It also says, in one place, why a camera did not open or a
// photo or recording failed: in the user's language for the window, in English for
// the terminal.
class CaptureService : public QObject
{
    Q_OBJECT
public:
    // A photo as it was taken.
    struct Photo
    {
        QString fileName; // the file written; empty when nothing was
        QSize size;       // the picture's size
        QString error;    // why it could not be written (the system's words); empty otherwise
    };

    // Works on session, which must outlive it.
    explicit CaptureService(CameraSession *session, QObject *parent = nullptr);

    // The base name (no suffix) of a capture made now in folder, which is created
    // with its parents: the folder, "/", and the local time as "yyMMddhhmmsszzz".
    static QString baseNameIn(const QString &folder);
    // Half a dots-per-metre value, rounded with halves going up (photos are tagged so).
    static int halvedDotsPerMeter(int dotsPerMeter);

    // True while the open camera's newest frame is there to be taken.
    bool hasPicture() const;

    // Writes the newest frame as savePhoto() writes a picture. Nothing (and no
    // report) before the first frame.
    Photo takePhoto(const QString &fileName = QString());
    // Writes picture (8-bit BGR: the camera's frame, or one made from frames, such as
    // a stacked or stitched picture) as a JPEG at quality 95, tagged with half its
    // density, into fileName (a new date-time name in the photo folder when empty),
    // through a temporary file, and records the camera's current calibration with it
    // when the calibration fits its shape; photoSaved() then lists it. A failure is
    // reported by failed() and in the result.
    Photo savePhoto(const cv::Mat &picture, const QString &fileName = QString());

    // Names a new video in the video folder and writes its still picture (the newest
    // frame) beside it; the video's file name, or empty when no frame has come or
    // the still could not be written (reported by failed()).
    QString prepareVideo();
    // Asks for a recording into fileName (captureStatus() reports its start and end).
    void startRecording(const QString &fileName);
    // Asks for the running recording to end with the next frame.
    void stopRecording();
    // Starts a video as the Video command does (still picture and recording), or
    // stops the running one: what a timed series asks for.
    void setRecording(bool on);
    // Recordings asked for whose end has not been reported yet; while there are any,
    // the frame size must not change.
    int recordingsPending() const;

    // Why the session's camera did not open, in the user's language, for the window;
    // a stream source's name longer than longestName characters is cut (0: never).
    // lasting, when given, says whether the reason stays until the user acts (a
    // camera without permission, a source that does not open), rather than a camera
    // busy for a moment.
    QString cameraOpenFailure(int longestName, bool *lasting = nullptr) const;
    // The same in one English line for the terminal.
    QString cameraOpenFailureLine() const;
    // A file that could not be written, in one English line for the terminal.
    static QString writeFailureLine(const QString &fileName, const QString &reason);

signals:
    // A photo was written (and its calibration recorded when it fits).
    void photoSaved(const QString &fileName);
    // Recording reports, as CameraSession::captureStatus(), after the pending count
    // has followed them.
    void captureStatus(QString fileName, int status);
    // What went wrong, in the user's language, to be shown to them.
    void failed(const QString &text);
    // recordingsPending() changed.
    void recordingsPendingChanged(int pending);

private:
    void onCaptureStatus(const QString &fileName, int status);
    // Writes image atomically; false after reporting why.
    bool save(const QImage &image, const QString &fileName, int quality, QString *reason);
    void setPending(int pending);

    CameraSession *const session;
    int pending = 0;
};
