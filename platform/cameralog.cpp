/*
 * Defines the camera logging category declared in the header.
 */
#include "platform/cameralog.h"

Q_LOGGING_CATEGORY(logCameraDevice, "brennic.camera")
