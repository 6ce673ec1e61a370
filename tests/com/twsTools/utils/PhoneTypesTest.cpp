/*
 * Feeds made-up device facts to PhoneTypes and checks which device class it picks and how its
 * mobile, iOS and Android tests answer. The device facts and the current class are static state,
 * so each case installs its facts first and then assigns the class. Assigning DEVICE_DETECT is
 * what starts the classification, while assigning another value sets the class directly.
 */
#include "com/twsTools/utils/PhoneTypes.h"

#include <gtest/gtest.h>

namespace {
platform::DeviceInfo facts(const char* maker, bool installed, int x, int y) {
    platform::DeviceInfo d;
    d.manufacturer = maker;
    d.osName = "os";
    d.installedApplication = installed;
    d.screenResolutionX = x;
    d.screenResolutionY = y;
    return d;
}

struct DetectCase {
    const char* maker;
    bool installed;
    int x, y;
    const char* previous;
    // A reference, so a row points at the PhoneTypes constant itself, which must outlive the
    // table.
    const std::string& expected;
};

TEST(PhoneTypes, DetectionClassifiesFromManufacturerScreenAndInstall) {
    // On mobile systems the product of width and height decides, not one side alone: 800 x 501 =
    // 400800 passes 400000 and gives a tablet, and so does 400001 x 1. The limit itself still
    // counts as a phone, and iOS has its own limit of 780000.
    const DetectCase cases[] = {
        {"Linux", true, 1920, 1080, "", PhoneTypes::DEVICE_APP_PC},
        {"Windows SDK", true, 1920, 1080, "", PhoneTypes::DEVICE_APP_PC},
        {"Macintosh", true, 2560, 1600, "", PhoneTypes::DEVICE_APP_MAC},
        {"Linux", false, 1920, 1080, "", PhoneTypes::DEVICE_WEB},
        {"Plan9", true, 800, 600, "deviceAppMac",
         PhoneTypes::DEVICE_APP_MAC}, // unknown system keeps its class
        {"Android Linux", true, 800, 500, "", PhoneTypes::DEVICE_ANDROID_PHONE},  // exactly 400000
        {"Android Linux", true, 800, 501, "", PhoneTypes::DEVICE_ANDROID_TABLET}, // 400800
        {"Android Linux", true, 400001, 1, "", PhoneTypes::DEVICE_ANDROID_TABLET},
        {"ANDROID", false, 320, 480, "", PhoneTypes::DEVICE_ANDROID_PHONE},
        {"iOS", true, 1000, 780, "", PhoneTypes::DEVICE_IOS_PHONE}, // exactly 780000
        {"iOS", true, 780001, 1, "", PhoneTypes::DEVICE_IOS_TABLET},
        {"iOS", true, 2048, 1536, "", PhoneTypes::DEVICE_IOS_TABLET},
        {"Android iOS", true, 800, 600, "", PhoneTypes::DEVICE_IOS_PHONE}, // iOS is tested last and wins
    };
    for (const auto& c : cases) {
        PhoneTypes::setDevice(facts(c.maker, c.installed, c.x, c.y));
        // The earlier class has to be in place before detection, because a maker that matches no
        // known system leaves it standing, as the Plan9 row shows.
        PhoneTypes::CURRENT_DEVICE = std::string(c.previous);
        PhoneTypes::CURRENT_DEVICE = PhoneTypes::DEVICE_DETECT;
        EXPECT_EQ(PhoneTypes::CURRENT_DEVICE.str(), c.expected) << c.maker << " " << c.x << "x" << c.y;
    }
}

TEST(PhoneTypes, MobileAndPlatformTests) {
    struct Case {
        const char* maker;
        const std::string& cls;
        bool mobile, ios, android;
    } cases[] = {
        {"Linux", PhoneTypes::DEVICE_APP_PC, false, false, false},
        {"iOS", PhoneTypes::DEVICE_WEB, false, false, false}, // not a mobile class
        {"Android Linux", PhoneTypes::DEVICE_ANDROID_TABLET, true, false, true},
        {"iOS", PhoneTypes::DEVICE_IOS_PHONE, true, true, false},
        // Either the string or the class name is enough.
        {"Linux", PhoneTypes::DEVICE_IOS_TABLET, true, true, false},
        {"Linux", PhoneTypes::DEVICE_ANDROID_PHONE, true, false, true},
        {"Android iOS", PhoneTypes::DEVICE_IOS_PHONE, true, true, true},
    };
    for (const auto& c : cases) {
        PhoneTypes::setDevice(facts(c.maker, true, 100, 100));
        // Skips detection, so a maker and a class that disagree can be paired.
        PhoneTypes::CURRENT_DEVICE = c.cls;
        EXPECT_EQ(PhoneTypes::mobile(), c.mobile) << c.maker << " " << c.cls;
        EXPECT_EQ(PhoneTypes::isIOS(), c.ios) << c.maker << " " << c.cls;
        EXPECT_EQ(PhoneTypes::isAndroid(), c.android) << c.maker << " " << c.cls;
    }
    // Without this the facts and class of the last case would carry over into later tests in the
    // same process.
    PhoneTypes::CURRENT_DEVICE = std::string();
    PhoneTypes::setDevice({});
}
} // namespace
