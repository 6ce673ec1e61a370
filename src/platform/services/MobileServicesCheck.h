#pragma once

namespace platform {

// The outcome of asking whether the phone's mobile services (which the adverts
// need) are there and usable.
enum class MobileServicesStatus { Success, ServiceMissing, UpdateRequired, ServiceDisabled, NotSupported };

// The mobile-services availability check. On the desktop the answer is
// NotSupported. On the mobile profiles it is a stand-in whose answer tests set,
// and which records whether the platform's error dialog was asked for.
class MobileServicesCheck {
public:
    static MobileServicesCheck desktop() {
        return MobileServicesCheck(MobileServicesStatus::NotSupported, false);
    }
    static MobileServicesCheck mobileStandIn(MobileServicesStatus status = MobileServicesStatus::Success,
                                             bool userResolvable = false) {
        return MobileServicesCheck(status, userResolvable);
    }

    MobileServicesStatus availability() const { return status_; }
    // Whether the player could fix the problem (install, update or enable).
    bool isUserResolvable() const { return status_ != MobileServicesStatus::Success && userResolvable_; }
    // The platform's own dialog for a problem the player can fix; nothing otherwise.
    void showErrorDialog();

    int errorDialogsShown() const { return errorDialogs_; }

private:
    MobileServicesCheck(MobileServicesStatus status, bool userResolvable)
        : status_(status), userResolvable_(userResolvable) {}

    MobileServicesStatus status_;
    bool userResolvable_;
    int errorDialogs_ = 0;
};

} // namespace platform
