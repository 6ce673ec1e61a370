/*
 * Counts and logs an error-dialog request, provided the current status is one the player can
 * resolve.
 */
#include "platform/services/MobileServicesCheck.h"

#include "platform/runtime/Log.h"

namespace platform {

void MobileServicesCheck::showErrorDialog() {
    if (!isUserResolvable()) return;
    ++errorDialogs_;
    logInfo("mobile services: the platform's error dialog would show here");
}

} // namespace platform
