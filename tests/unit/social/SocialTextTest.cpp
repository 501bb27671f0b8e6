/*
 * Checks the text helpers of the social screens: cutting markup to a number of visible characters,
 * folding a text behind a link, choosing a reaction's word and writing short dates. Each helper is
 * called with plain values and compared with its exact result.
 */
#include "game/screens/social/SocialText.h"

#include "game/base/DateTime.h"

#include <gtest/gtest.h>

using namespace game::social;

TEST(SocialText, TheCutKeepsTagsAndCountsSpritesAsOneCharacter) {
    struct Case {
        const char* markup;
        int visible;
        const char* expected;
    };
    // Tags count for nothing, and a closing tag that is reached is kept: P, i, m and the space
    // make the four of the second case. An unknown tag counts as plain text, so "a <n" is four
    // characters.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"<color=#0c85a8>Pim</color> is here", 4, "<color=#0c85a8>Pim</color> "},
        {"a<sprite name=EM10>bc", 2, "a<sprite name=EM10>"},
        {"a<sprite name=EM10>bc", 1, "a"},
        {"台南今天很熱", 2, "台南"},
        {"a <notatag> b", 4, "a <n"},
        {"line one\nline two", 9, "line one"},  // a cut after a line break keeps no empty line
        {"short", 20, "short"},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkupBeforeCharacter(c.markup, c.visible), c.expected) << c.markup;
}

TEST(SocialText, AFoldedTextEndsInTheReadMoreLink) {
    EXPECT_EQ(FoldedText("one two three", 4, "See more"), "one \n...<color=#0c85a8>See more</color>");
}

TEST(SocialText, ReactionWordsDependOnWhereTheReactionCameFrom) {
    EXPECT_EQ(ReactionWord("Default", ReactionSource::EmojiChoice), "like");
    EXPECT_EQ(ReactionWord("EM10", ReactionSource::LikeButton), "happy");
    EXPECT_EQ(ReactionWord("EM20", ReactionSource::EmojiChoice), "angry");
    EXPECT_EQ(ReactionWord("EM18", ReactionSource::EmojiChoice), "sad");
    // EM02 has no word of its own: the like button falls back to "like", an emoji choice gives an
    // empty string.
    EXPECT_EQ(ReactionWord("EM02", ReactionSource::LikeButton), "like");
    EXPECT_EQ(ReactionWord("EM02", ReactionSource::EmojiChoice), "");
    EXPECT_EQ(ReactionWord("", ReactionSource::LikeButton), "like");
}

TEST(SocialText, ShortDatesFollowTheLanguage) {
    const auto date = game::DateTime::Date(2021, 8, 14, 19, 58);
    EXPECT_EQ(ShortDate(date, 10), "8/14/2021");
    EXPECT_EQ(ShortDate(date, 41), "2021/8/14");
}
