// The JSON reader and writer, and the number texts of the runtime.
#include "ink/runtime/Json.h"
#include "ink/runtime/Number.h"

#include <gtest/gtest.h>

using namespace ink::detail;

TEST(InkJson, ReadsValuesInOrderWithEscapes) {
    JsonDoc doc = JsonDoc::Parse(R"({"b": [1, 2.0, -3e2, true, null], "a": "x\n\u00e9\ud83d\ude00\"", "e": {}})");
    Json root = doc.root();
    ASSERT_EQ(root.memberCount(), 3u);
    EXPECT_EQ(root.keyAt(0), "b"); // file order, not sorted
    Json b = root.get("b");
    EXPECT_TRUE(b[0].isInt());
    EXPECT_TRUE(b[1].isFloat()); // "2.0" stays a float
    EXPECT_DOUBLE_EQ(b[2].asDouble(), -300.0);
    EXPECT_TRUE(b[3].asBool());
    EXPECT_TRUE(b[4].isNull());
    EXPECT_EQ(root.get("a").asString(), "x\n\xC3\xA9\xF0\x9F\x98\x80\"");
    // An absent key gives an invalid value to test with valid(); it does not throw.
    EXPECT_FALSE(root.get("missing").valid());
}

TEST(InkJson, ReportsLineAndColumnOfFaults) {
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\" 2}", "line 2, column 6"},
        {"[1, 2", "unterminated array"},
        {"\"abc", "unterminated string"},
        {"{} x", "unexpected text after the end"},
        {"[tru]", "unknown literal"},
    };
    // ADD_FAILURE does not stop the test, so one text that is wrongly accepted still lets the
    // remaining cases run.
    for (const auto& c : cases) {
        try {
            JsonDoc::Parse(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    std::string deep(100000, '[');
    EXPECT_THROW(JsonDoc::Parse(deep), JsonError); // no stack overflow
}

TEST(InkJson, WritesWholeFloatsWithAFraction) {
    JsonWriter w;
    w.arrayStart();
    w.floating(2.0f);
    w.floating(2.5f);
    w.integer(-7);
    // The prefix goes inside the quotes ahead of the escaped text: '^' with a"b and a line break
    // becomes "^a\"b\n".
    w.stringWithPrefix('^', "a\"b\n");
    w.arrayEnd();
    EXPECT_EQ(w.text(), "[2.0,2.5,-7,\"^a\\\"b\\n\"]");
}

TEST(InkNumber, FloatsPrintAsTheShortestTextOfTheir32Bits) {
    // Size alone does not choose the exponent form: 1e7 prints as 1E+07 while the larger 12345678
    // stays plain. The exponent has a sign and at least two digits.
    const std::pair<float, const char*> cases[] = {
        {7.0f / 3.0f, "2.3333333"}, {2.0f / 3.0f, "0.6666667"}, {2.0f, "2"}, {2.5f, "2.5"}, {-0.5f, "-0.5"},
        {0.0001f, "0.0001"}, {1e-5f, "1E-05"}, {1e15f, "1E+15"}, {1e7f, "1E+07"}, {1234567.0f, "1234567"},
        {12345678.0f, "12345678"}, {123456.7f, "123456.7"}, {0.1f, "0.1"},
    };
    for (auto& [v, text] : cases) EXPECT_EQ(floatToText(v), text);
}
