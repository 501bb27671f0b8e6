/*
 * Checks that Resources finds files under a root from a loosely written path, and that MappedFile
 * gives either a file's bytes or a reason. Each fixture test gets a small tree of real files,
 * written by SetUp and removed by TearDown. Resources knows the files that were there when it was
 * made; later ones appear after Rescan().
 */
#include "engine/resources/MappedFile.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct ResourcesTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("velmora-res-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(root);
        Write("csv/account.csv", "Account");
        Write("InkStory/Week01.json", "{}");
        // The same name with two extensions lets the tests see which one a lookup chooses.
        Write("Image/Post/P1.png", "png");
        Write("Image/Post/P1.svg", "svg");
        Write("Image/Post/Sub/P2.PNG", "png2");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) {
        // An ofstream creates no directories, so they are made first. The temporary stream closes
        // at the end of its statement, which puts the text in the file before anything reads it.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
};

TEST_F(ResourcesTest, FindsByPathWithoutRegardToCaseOrExtension) {
    engine::Resources res(root);
    // The rows vary case, extension, a leading slash and backslashes. The last one names a folder,
    // which does not count as a file.
    struct Case {
        const char* path;
        const char* found;  // relative to the root, or null
    } cases[] = {
        {"CSV/Account", "csv/account.csv"},
        {"csv/ACCOUNT.CSV", "csv/account.csv"},
        {"/inkstory/week01", "InkStory/Week01.json"},
        {"InkStory\\Week01", "InkStory/Week01.json"},
        {"image/post/sub/p2", "Image/Post/Sub/P2.PNG"},
        {"CSV/Missing", nullptr},
        {"CSV", nullptr},
    };
    for (const auto& c : cases) {
        auto file = res.Find(c.path);
        if (!c.found) {
            EXPECT_FALSE(file) << c.path;
        } else {
            ASSERT_TRUE(file) << c.path;
            EXPECT_EQ(fs::relative(*file, root).generic_string(), c.found) << c.path;
        }
    }
    EXPECT_EQ(res.LoadText("csv/Account").value_or(""), "Account");
}

TEST_F(ResourcesTest, ExtensionListChoosesAndFilters) {
    engine::Resources res(root);
    // The order of the list is the order of preference, so swapping it changes the result.
    EXPECT_EQ(res.Find("Image/Post/P1", {".svg", ".png"})->extension(), ".svg");
    EXPECT_EQ(res.Find("Image/Post/P1", {".png", ".svg"})->extension(), ".png");
    EXPECT_FALSE(res.Find("Image/Post/P1", {".jpg"}));
    // The list also filters a path that spells out its own extension.
    EXPECT_FALSE(res.Find("csv/account.csv", {".json"}));
    // The listing goes into subfolders: P1.png, P1.svg and Sub/P2.PNG.
    EXPECT_EQ(res.List("image/post").size(), 3u);
}

TEST_F(ResourcesTest, RescanSeesNewFilesAndAMissingRootIsEmpty) {
    engine::Resources res(root);
    Write("CSV/Post.csv", "Post");
    EXPECT_FALSE(res.Exists("CSV/Post"));
    res.Rescan();
    EXPECT_TRUE(res.Exists("csv/post"));
    engine::Resources none(root / "nothing-here");
    EXPECT_FALSE(none.LoadText("CSV/Account"));
}

TEST_F(ResourcesTest, AMappedFileReadsAsTheFileAndAFileThatCannotBeMappedSaysWhy) {
    engine::MappedFile csv((root / "csv/account.csv").string());
    ASSERT_TRUE(csv) << csv.error();
    ASSERT_EQ(csv.size(), 7u);
    EXPECT_EQ(std::memcmp(csv.data(), "Account", 7), 0);
    // The mapping goes over to the new object, and the old one then tests false.
    engine::MappedFile moved = std::move(csv);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(csv);

    Write("empty.bin", "");
    for (const char* rel : {"missing.ttf", "empty.bin"}) {
        const engine::MappedFile none((root / rel).string());
        EXPECT_FALSE(none) << rel;
        EXPECT_FALSE(none.error().empty()) << rel;
    }
}

}  // namespace
