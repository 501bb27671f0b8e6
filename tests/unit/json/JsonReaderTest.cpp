// The project's JSON reader: escapes and surrogates, the nesting limit, where errors stop, lines.
#include "json/JsonReader.h"

#include <gtest/gtest.h>

namespace {

std::string StringOf(const std::string& literal) { return std::string(json::Doc::Parse(literal).root().asString()); }

TEST(JsonReader, SurrogatesPairUpOrBecomeReplacementCharactersKeepingWhatFollows) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},            // a pair: one code point
        {R"("\uD800\u0041")", "\xEF\xBF\xBD" "A"},            // a high one before a letter: the A stays
        {R"("\uD800A")", "\xEF\xBF\xBD" "A"},                 // a high one before plain text
        {R"("x\uD800")", "x\xEF\xBF\xBD"},                    // a high one at the end
        {R"("\uDC00\uD83D\uDE00")", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},  // a lone low one, then a pair
        {R"("\uD800\uD800\uDC00")", "\xEF\xBF\xBD\xF0\x90\x80\x80"},  // a high one, then a pair
        {R"("\uD800\n")", "\xEF\xBF\xBD\n"},                  // a high one before another escape
        {R"("\u00e9\u4e2d")", "\xC3\xA9\xE4\xB8\xAD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(StringOf(text), expected) << text;
}

TEST(JsonReader, ErrorsSayWhereReadingStopped) {
    struct Case {
        std::string text;
        int line, column;
        const char* what;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\" 2}", 2, 6, "expected ':'"},
        {"[1, 2", 1, 6, "unterminated array"},
        {"\"a\nb\"", 1, 3, "line break inside a string"},
        {"[\"\\q\"]", 1, 4, "bad escape"},
        {"[1] x", 1, 5, "unexpected text after the end"},
        {"{\"k\":" + std::string(1'000'000, '['), 1, 2006, "nesting deeper than 2000"},
        {"\n\n  \xff", 3, 3, "unexpected byte 255"},
    };
    for (const auto& c : cases) {
        try {
            json::Doc::Parse(c.text);
            ADD_FAILURE() << "no error for " << c.text.substr(0, 20);
        } catch (const json::Error& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    json::ParseOptions shallow;
    shallow.maxDepth = 2;
    EXPECT_NO_THROW(json::Doc::Parse("[[[]]]", shallow));
    EXPECT_THROW(json::Doc::Parse("[[[[]]]]", shallow), json::Error);
}

TEST(JsonReader, ValuesKnowTheirLinesWhenAsked) {
    json::ParseOptions options;
    options.keepLines = true;
    const json::Doc doc = json::Doc::Parse("{\n \"a\": [1,\n  {\"b\":\n true}],\n \"c\": null\n}", options);
    const json::Value root = doc.root();
    EXPECT_EQ(root.line(), 1);
    EXPECT_EQ(root.get("a").line(), 2);
    EXPECT_EQ(root.get("a")[1].line(), 3);
    EXPECT_EQ(root.get("a")[1].get("b").line(), 4);
    EXPECT_EQ(root.get("c").line(), 5);
    EXPECT_EQ(json::Doc::Parse("[1]").root()[0].line(), 0) << "not kept unless asked";
    EXPECT_FALSE(root.valueAt(7).valid());
    EXPECT_TRUE(root.keyAt(7).empty());
}

}  // namespace
