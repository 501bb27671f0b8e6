/*
 * Checks that trimming cuts only the ends, and that kBlanks leaves line breaks in place.
 */
#include "base/Trim.h"

#include <gtest/gtest.h>

TEST(Trim, TakesTheBlanksTheCallerNames) {
    EXPECT_EQ(base::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(base::Trim(" \n a \n ", base::kBlanks), "\n a \n");
    EXPECT_EQ(base::Trim("   "), "");
    EXPECT_EQ(base::Trim(""), "");
    EXPECT_EQ(base::Trim("\f\vx\v"), "x");
}
