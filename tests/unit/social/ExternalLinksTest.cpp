/*
 * Checks which web addresses the game may open and where a post's address comes from. IsAllowed()
 * is the gate: https in either case, a host, and no blank, quote or control character. FromText()
 * looks up the post's id in a JSON text and falls back to the default address when the entry is
 * missing, malformed or refused by that gate.
 */
#include "game/screens/social/ExternalLinks.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

using game::ExternalLinks;

TEST(ExternalLinks, OnlyHttpsAddressesWithAHostAreAllowed) {
    EXPECT_TRUE(ExternalLinks::IsAllowed("https://velmora.example/feedback"));
    EXPECT_TRUE(ExternalLinks::IsAllowed("HTTPS://velmora.example"));
    // These fail for different reasons: another scheme or none, an empty host, or a character that
    // could split the address into further header lines or command arguments.
    for (const char* refused : {"http://velmora.example", "https://", "javascript:alert(1)", "file:///etc/passwd",
                                "https:///path", "https://a b.example", "https://velmora.example/\nSet-Cookie",
                                "https://velmora.example\" --flag", "ftp://velmora.example", "velmora.example"}) {
        EXPECT_FALSE(ExternalLinks::IsAllowed(refused)) << refused;
    }
}

TEST(ExternalLinks, TheConfiguredAddressOrTheDefault) {
    const std::string fallback(ExternalLinks::kDefaultAddress);
    EXPECT_EQ(ExternalLinks::FromText(R"({"posts": {"3901400": "https://forms.velmora.example/q"}})", 3901400, "links.json"),
              "https://forms.velmora.example/q");
    // missing, refused and malformed settings all lead to our own page
    EXPECT_EQ(ExternalLinks::FromText(R"({"posts": {}})", 3901400, "links.json"), fallback);
    // This text parses and has the entry, so the fallback comes from the address being refused.
    EXPECT_EQ(ExternalLinks::FromText(R"({"posts": {"3901400": "http://plain.example"}})", 3901400, "links.json"), fallback);
    // The entry exists but is a number, not a text.
    EXPECT_EQ(ExternalLinks::FromText(R"({"posts": {"3901400": 7}})", 3901400, "links.json"), fallback);
    // The JSON breaks off, so there is no object to look in.
    EXPECT_EQ(ExternalLinks::FromText(R"({"posts": )", 3901400, "links.json"), fallback);
    EXPECT_EQ(ExternalLinks::FromText("[]", 3901400, "links.json"), fallback);
}

TEST(ExternalLinks, TheShippedSettingIsAnAllowedAddress) {
    engine::Resources resources(VELMORA_RESOURCES);
    ASSERT_TRUE(resources.Exists(ExternalLinks::kConfigPath));
    EXPECT_TRUE(ExternalLinks::IsAllowed(ExternalLinks::ForPost(resources, 3901400)));
}
