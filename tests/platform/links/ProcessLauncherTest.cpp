#include "platform/links/ProcessLauncher.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using platform::launchDetached;
namespace fs = std::filesystem;

TEST(ProcessLauncher, StartsAProgramWithItsArgumentsUntouched) {
    fs::path marker =
        fs::temp_directory_path() / ("brassmoor launch 'test' $HOME " + std::to_string(::getpid()));
    fs::remove(marker);
    ASSERT_TRUE(launchDetached({"touch", marker.string()}));
    // The program runs on its own; give it a moment to do its one job.
    for (int i = 0; i < 500 && !fs::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(marker));
    fs::remove(marker);
}

TEST(ProcessLauncher, AProgramThatCannotBeStartedIsReported) {
    EXPECT_FALSE(launchDetached({}));
    EXPECT_FALSE(launchDetached({""}));
    EXPECT_FALSE(launchDetached({"brassmoor-no-such-program"}));
    EXPECT_FALSE(launchDetached({"/nonexistent/folder/program"}));
    // Found but not executable as a program.
    EXPECT_FALSE(launchDetached({"/dev/null"}));
}
