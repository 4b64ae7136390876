/*
 * Implements the test helpers: resetHome deletes and recreates the private home only after
 * checking its path, resetSettings drops the settings singleton and both shared calibration
 * stores, and the three folder getters read environment variables set by the build, giving an
 * empty string when one is unset.
 */
#include "tests/common/testenvironment.h"

#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/photocalibrations.h"

#include <QDir>
#include <QtTest>

void TestEnvironment::resetHome()
{
    const QString home = QDir::homePath();
    // Refuse to wipe anything but the private folder the build gave this test.
    if (!home.contains("/testhome/"))
        qFatal("HOME is not a test home: %s", qPrintable(home));
    QDir(home).removeRecursively();
    QDir().mkpath(home);
}

void TestEnvironment::setIdentity()
{
    GlobalSettings::setIdentity();
}

void TestEnvironment::resetSettings()
{
    GlobalSettings::_instance.reset();
    CalibrationStore::resetShared();
    PhotoCalibrations::resetShared();
}

QString TestEnvironment::sourceDir()
{
    return qEnvironmentVariable("BRENNIC_SOURCE_DIR");
}

QString TestEnvironment::binaryDir()
{
    return qEnvironmentVariable("BRENNIC_BINARY_DIR");
}

QString TestEnvironment::testDataDir()
{
    return qEnvironmentVariable("BRENNIC_TEST_DATA_DIR");
}
