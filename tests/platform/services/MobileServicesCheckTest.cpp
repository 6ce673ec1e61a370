#include "platform/services/MobileServicesCheck.h"

#include <gtest/gtest.h>

using platform::MobileServicesCheck;
using platform::MobileServicesStatus;

TEST(MobileServicesCheck, DesktopAnswersNotSupportedAndShowsNoDialog) {
    MobileServicesCheck check = MobileServicesCheck::desktop();
    EXPECT_EQ(check.availability(), MobileServicesStatus::NotSupported);
    EXPECT_FALSE(check.isUserResolvable());
    check.showErrorDialog();
    EXPECT_EQ(check.errorDialogsShown(), 0);
}

TEST(MobileServicesCheck, StandInGivesTheAnswerItWasToldAndDialogsOnlyForFixableProblems) {
    EXPECT_EQ(MobileServicesCheck::mobileStandIn().availability(), MobileServicesStatus::Success);

    MobileServicesCheck fixable =
        MobileServicesCheck::mobileStandIn(MobileServicesStatus::UpdateRequired, true);
    EXPECT_TRUE(fixable.isUserResolvable());
    fixable.showErrorDialog();
    EXPECT_EQ(fixable.errorDialogsShown(), 1);

    // Same call as above with the flag false: the status is still an error, but the count stays at
    // 0.
    MobileServicesCheck missing =
        MobileServicesCheck::mobileStandIn(MobileServicesStatus::ServiceMissing, false);
    missing.showErrorDialog();
    EXPECT_EQ(missing.errorDialogsShown(), 0);

    // A success is never a problem to fix.
    EXPECT_FALSE(MobileServicesCheck::mobileStandIn(MobileServicesStatus::Success, true).isUserResolvable());
}
