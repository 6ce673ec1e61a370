/*
 * Puts a recorder in place of the link launcher, so openLink is tested without starting a program:
 * an accepted address appears as an argument list, a refused one leaves no entry, and a launcher
 * that fails makes the result false.
 */
#include "platform/links/LinkOpener.h"

#include <gtest/gtest.h>

using platform::LinkLauncher;
using platform::openLink;
using platform::setLinkLauncher;

namespace {

class Links : public ::testing::Test {
protected:
    std::vector<std::vector<std::string>> launched;
    bool launcherSucceeds = true;
    void SetUp() override {
        // The lambda holds this, so it must not stay installed after the fixture is gone; TearDown
        // puts the returned launcher back.
        previous = setLinkLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launcherSucceeds;
        });
    }
    void TearDown() override { setLinkLauncher(previous); }

private:
    LinkLauncher previous;
};

} // namespace

TEST_F(Links, HttpsAddressesGoToXdgOpenAsOneArgument) {
    // A shell would act on the ampersand, semicolon, pipe and $( ); the exact two-element match
    // shows the address arrives whole.
    const std::string url = "https://example.org/channel?a=1&b=$(two);three|four";
    EXPECT_TRUE(openLink(url));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));

    EXPECT_TRUE(openLink("HTTPS://Example.org"));
    EXPECT_EQ(launched.size(), 2u);
}

TEST_F(Links, EverythingElseIsRefusedWithoutLaunching) {
    for (const char* url :
         {"", "https://", "http://example.org", "file:///etc/passwd", "javascript:alert(1)",
          "-https://example.org", " https://example.org", "https:///path", "https://exa mple.org",
          "https://example.org/\nsecond", "https://example.org/\t", "ftp://example.org", "example.org"}) {
        EXPECT_FALSE(openLink(url)) << url;
    }
    // 3020 characters, each harmless by itself, so length is the ground for refusal here.
    EXPECT_FALSE(openLink("https://example.org/" + std::string(3000, 'a')));
    EXPECT_TRUE(launched.empty());
}

TEST_F(Links, ALauncherFailureIsReportedAndNothingThrows) {
    launcherSucceeds = false;
    EXPECT_FALSE(openLink("https://example.org"));
    EXPECT_EQ(launched.size(), 1u);
}
