/*
 * Sorts the device into a class by its manufacturer text, its pixel count and whether it runs as
 * an installed application. setDevice stores these facts, and assigning DEVICE_DETECT to
 * CURRENT_DEVICE runs classify on them. The facts must be set first, as a later setDevice leaves
 * the class alone until the next detection.
 */
#include "com/twsTools/utils/PhoneTypes.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
} // namespace

platform::DeviceInfo& PhoneTypes::facts() {
    static platform::DeviceInfo f;
    return f;
}

void PhoneTypes::setDevice(const platform::DeviceInfo& f) {
    facts() = f;
}
const platform::DeviceInfo& PhoneTypes::device() {
    return facts();
}

PhoneTypes::DeviceClass& PhoneTypes::DeviceClass::operator=(const std::string& value) {
    value_ = (value == DEVICE_DETECT) ? classify(facts(), value_) : value;
    return *this;
}

// Later tests override earlier ones: an installed "Android Linux" first becomes DEVICE_APP_PC
// through "linux", then an Android class. A screen of 800 x 480 has 384000 pixels and so makes it
// a phone.
std::string PhoneTypes::classify(const platform::DeviceInfo& f, const std::string& previous) {
    std::string maker = lower(f.manufacturer);
    std::string cls = previous;
    if (f.installedApplication) {
        if (contains(maker, "windows") || contains(maker, "linux"))
            cls = DEVICE_APP_PC;
        else if (contains(maker, "macintosh"))
            cls = DEVICE_APP_MAC;
    } else {
        cls = DEVICE_WEB;
    }
    long pixels = static_cast<long>(f.screenResolutionX) * f.screenResolutionY;
    if (contains(maker, "android"))
        cls = pixels > ANDROID_PHONE_MAX_PIXELS ? DEVICE_ANDROID_TABLET : DEVICE_ANDROID_PHONE;
    // Tested last, so it wins over the Android test.
    if (contains(maker, "ios")) cls = pixels > IOS_PHONE_MAX_PIXELS ? DEVICE_IOS_TABLET : DEVICE_IOS_PHONE;
    return cls;
}

bool PhoneTypes::mobile() {
    const std::string& c = CURRENT_DEVICE;
    return c == DEVICE_ANDROID_PHONE || c == DEVICE_ANDROID_TABLET || c == DEVICE_IOS_PHONE ||
           c == DEVICE_IOS_TABLET;
}

// A class that is not mobile gives false whatever the manufacturer says; otherwise either the
// manufacturer or the class name is enough.
bool PhoneTypes::isIOS() {
    return mobile() &&
           (contains(lower(facts().manufacturer), "ios") || contains(CURRENT_DEVICE.str(), "IOS"));
}

bool PhoneTypes::isAndroid() {
    return mobile() &&
           (contains(lower(facts().manufacturer), "android") || contains(CURRENT_DEVICE.str(), "Android"));
}
