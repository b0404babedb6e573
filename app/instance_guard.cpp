/*
 * Claims the saver's mutex through the platform layer and returns its answer.
 */
#include "app/instance_guard.h"

#include "platform/Platform.h"

bool ClaimSaverInstance() { return platform::ClaimNamedMutex(kSaverMutexName); }
