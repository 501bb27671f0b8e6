/*
 * Checks three promises of Platform: OpenURL takes http and https addresses and warns about the
 * ones it refuses, locale names map to fixed language numbers, and equal seeds give equal random
 * sequences.
 */
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformTest, OpensOnlyWebAddresses) {
    engine::LogCapture log;
    engine::Platform p;
    EXPECT_TRUE(p.OpenURL("https://example.org/form"));
    EXPECT_TRUE(p.OpenURL("HTTP://example.org"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x", "", "mailto:a@b",
                            "https://a\nb"}) {
        EXPECT_FALSE(p.OpenURL(bad)) << bad;
    }
    EXPECT_EQ(p.openedUrls().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 7u);
}

TEST(PlatformTest, MapsLocalesToLanguageNumbers) {
    // Chinese is split by region or script: zh_TW and zh-Hant-HK give 41, zh_CN gives 40 and a
    // bare zh gives 6.
    struct Case {
        const char* locale;
        int code;
    } cases[] = {{"en_US", 10}, {"en", 10},    {"zh_TW", 41}, {"zh-Hant-HK", 41}, {"zh_CN", 40},
                 {"zh", 6},     {"ja_JP", 22}, {"fr", 14},    {"xx", 42}};
    for (const auto& c : cases) EXPECT_EQ(engine::Platform::LanguageFromLocale(c.locale), c.code) << c.locale;
}

TEST(PlatformTest, SeededRandomIsRepeatable) {
    engine::Platform a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        const int x = a.random().Range(0, 5);
        EXPECT_EQ(x, b.random().Range(0, 5));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 5);
    }
    // The upper end is exclusive, so this range is empty; it gives its lower end.
    EXPECT_EQ(a.random().Range(3, 3), 3);
}

}  // namespace
