/*
 * Picks the registry: the demo one when the command-line options ask for demo mode, otherwise a
 * SysfsDeviceRegistry at its default root.
 */
#include "app/deviceregistry.h"

#include "app/commandlineoptions.h"
#include "app/demodeviceregistry.h"
#include "app/sysfsdeviceregistry.h"

DeviceRegistry::~DeviceRegistry() = default;

std::unique_ptr<DeviceRegistry> DeviceRegistry::create()
{
    if (CommandLineOptions::active().demo)
        return std::make_unique<DemoDeviceRegistry>();
    return std::make_unique<SysfsDeviceRegistry>(SysfsDeviceRegistry::defaultRoot());
}
