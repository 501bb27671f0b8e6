/*
 * Checks how a picture name or number becomes a resource. The search goes from the English
 * variant, when the language calls for it, to the common picture and then to the folder's Default;
 * without a Default the result is empty. The loader's functions are static and reach the tables
 * through the session, so the fixture keeps one alive during each test.
 */
#include "TablesSession.h"

#include "game/core/ImageLoader.h"

#include <gtest/gtest.h>

using namespace game;
using game::GameSession;
using game::test::TablesSession;

namespace {

// Maps an empty result to "none" so that expectations can be plain strings.
std::string Path(const std::optional<PictureResource>& picture) { return picture ? picture->path : "none"; }

struct ImageLoaderTest : ::testing::Test {
    GameSession run{TablesSession(std::filesystem::path(VELMORA_FIXTURES) / "tables" / "images")};
};

TEST_F(ImageLoaderTest, EnglishVariantThenCommonPictureThenDefault) {
    struct Case {
        const char* name;
        std::int32_t language;
        const char* post;     // what LoadPostImage finds
        const char* message;  // what LoadMessageImage finds
    } cases[] = {
        {"Both", 10, "Post/Both_EN", "MessageImage/Both_EN"},
        {"Both", 41, "Post/Both", "MessageImage/Both"},
        {"Common", 10, "Post/Common", "MessageImage/Default"},  // no English variant: the common one
        {"OnlyEN", 41, "Post/Default", "MessageImage/Default"},  // Chinese never looks at _EN
        {"OnlyEN", 10, "Post/OnlyEN_EN", "MessageImage/Default"},
        {"Missing", 10, "Post/Default", "MessageImage/Default"},
        {"both", 10, "Post/both_EN", "MessageImage/both_EN"},  // names without regard to letter case
    };
    // The two folders are searched separately: OnlyEN in language 10 has a post picture but falls
    // to the default among message pictures. The path keeps the letter case of the request, hence
    // "Post/both_EN".
    for (const auto& c : cases) {
        EXPECT_EQ(Path(ImageLoader::LoadPostImage(c.name, c.language)), c.post) << c.name << " " << c.language;
        EXPECT_EQ(Path(ImageLoader::LoadMessageImage(c.name, c.language)), c.message) << c.name << " " << c.language;
    }
    const auto chinese = run.tables().SetLanguageSource([] { return 41; });
    EXPECT_EQ(Path(ImageLoader::LoadPostImage("Both")), "Post/Both") << "the player's language";
}

TEST_F(ImageLoaderTest, NumberedPicturesAndTheirDefaults) {
    EXPECT_EQ(Path(ImageLoader::GetAvatarByID(5)), "AvatarIcon/Avatar5");
    EXPECT_EQ(Path(ImageLoader::GetAvatarByID(6)), "AvatarIcon/Default");
    EXPECT_EQ(Path(ImageLoader::GetPlayerAvatar()), "AvatarIcon/Default");
    // Achievement numbers are padded to three digits, so 5 becomes 005, while avatars and dating
    // pictures use the bare number.
    EXPECT_EQ(Path(ImageLoader::GetAchievementByID(5)), "Achievement/Achievement005");
    EXPECT_EQ(Path(ImageLoader::GetAchievementByID(1234)), "Achievement/Default");
    EXPECT_EQ(Path(ImageLoader::GetDatingAppImage(5)), "DatingAppImage/5");
    EXPECT_EQ(Path(ImageLoader::LoadEmojiImage("RedHeart")), "Emoji/RedHeart");
    EXPECT_EQ(Path(ImageLoader::LoadEmojiImage("Nope")), "none") << "no Default either: nothing to show";
    auto avatar = ImageLoader::GetAvatarByID(5);
    ASSERT_TRUE(avatar);
    // The path carries no extension; the file does.
    EXPECT_EQ(avatar->file.filename(), "Avatar5.png");
}

}  // namespace
