/*
 * Gives the abstract device registry its out-of-line virtual destructor.
 */
#include "platform/deviceregistry.h"

DeviceRegistry::~DeviceRegistry() = default;
