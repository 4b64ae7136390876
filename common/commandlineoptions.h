#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the command line asks for. Parsed before any application object exists,
// so that --help, --version and headless capture never need a display.
struct CommandLineOptions
{
    bool help = false;
    bool version = false;
    bool demo = false;            // use the built-in virtual microscope camera
    QString cameraSource;         // a video file or GStreamer pipeline in place of the camera
    QSize resolution;             // headless capture: requested frame size (invalid = stored size)
    QString photoFile;            // headless capture: save one JPEG here
    QString recordFile;           // headless capture: record into this MP4
    double recordSeconds = 0.0;
    QString timeLapseFile;        // headless capture: a time-lapse into this MP4
    double timeLapseInterval = 0.0; // seconds between its frames
    double timeLapseSeconds = 0.0;  // how long it runs; 0: until interrupted
    bool dateTime = false;        // headless capture: stamp date and time
    bool verbose = false;         // headless capture: also the diagnostic messages
    QString focusStackFile;       // focus stacking: the stacked picture goes here
    QStringList focusStackInputs; // focus stacking: the photos, in the order of the sweep
    QString depthMapFile;         // focus stacking: the sharpest photo's number per pixel goes here
    QString error;                // non-empty when the arguments could not be understood

    // True when the run takes a photo, records or takes a time-lapse without opening a window.
    bool headless() const { return !photoFile.isEmpty() || !recordFile.isEmpty() || !timeLapseFile.isEmpty(); }
    // True when the run stacks photo files, without a window or a camera.
    bool focusStack() const { return !focusStackFile.isEmpty(); }

    // Parses the arguments (the first is the program name).
    static CommandLineOptions parse(const QStringList &arguments);
    // The text printed for --help.
    static QString helpText(const QString &programName);
};
