#pragma once

#include "capture/camerasource.h"

#include <QSize>

#include <memory>

class MainWindow;

// The main window on the built-in virtual camera, as the window tests set it up.
class DemoWindow
{
public:
    // A first run: camera plugged in, empty HOME, settings loaded afresh.
    static void freshStart();
    // Builds and shows the window on source (the virtual camera unless given) with
    // the stored model and size, connects the camera and waits for the first
    // picture; the test fails (check currentTestFailed) if not.
    static void connect(std::unique_ptr<MainWindow> &window, int storedType = 1,
                        const QSize &storedSize = QSize(1280, 1024),
                        const CameraSource &source = CameraSource::demo());
};
