#pragma once
#include "platform/runtime/DeviceInfo.h"

#include <string>

// Device classes and their detection. Assigning DEVICE_DETECT to
// CURRENT_DEVICE classifies the device from the facts given to setDevice:
//     PhoneTypes::CURRENT_DEVICE = PhoneTypes::DEVICE_DETECT;
class PhoneTypes {
public:
    PhoneTypes() = delete;

    static inline const std::string DEVICE_ANDROID_PHONE = "deviceAndroidPhone";
    static inline const std::string DEVICE_ANDROID_TABLET = "deviceAndroidTablet";
    static inline const std::string DEVICE_IOS_PHONE = "deviceIOSPhone";
    static inline const std::string DEVICE_IOS_TABLET = "deviceIOSTablet";
    static inline const std::string DEVICE_APP_PC = "deviceAppPC";
    static inline const std::string DEVICE_APP_MAC = "deviceAppMac";
    static inline const std::string DEVICE_WEB = "deviceWeb";
    static inline const std::string DEVICE_DETECT = "deviceDetect";

    // Screens up to these many pixels are phones, larger ones tablets.
    static constexpr long ANDROID_PHONE_MAX_PIXELS = 400000;
    static constexpr long IOS_PHONE_MAX_PIXELS = 780000;

    // The class of the running device, "" until detection runs.
    class DeviceClass {
    public:
        DeviceClass& operator=(const std::string& value);
        operator const std::string&() const { return value_; }
        const std::string& str() const { return value_; }
        bool operator==(const std::string& other) const { return value_ == other; }

    private:
        std::string value_;
    };
    static inline DeviceClass CURRENT_DEVICE;

    // The facts detection works from; the entry object sets them from the
    // runtime, tests give their own.
    static void setDevice(const platform::DeviceInfo& facts);
    static const platform::DeviceInfo& device();

    // The class a detection gives for these facts, starting from `previous`
    // (an installed application on an unknown system keeps its class).
    static std::string classify(const platform::DeviceInfo& facts, const std::string& previous);

    // True for the four Android and iOS classes.
    static bool mobile();
    static bool isIOS();
    static bool isAndroid();

private:
    static platform::DeviceInfo& facts();
};
