// The store of the current game and the autosave records, over the engine's preferences store.
#include "game/save/SaveSystem.h"

#include "SaveTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "game/save/Base64.h"
#include "game/save/SaveRecords.h"

#include <gtest/gtest.h>

namespace {

using game::GameData;
using game::SaveRecords;
using game::SaveSystem;
using game::test::SaveEngine;

// SaveGame takes the progress by reference and writes the current time into it, so the caller's
// object and the stored text agree afterwards.
TEST(SaveSystemTest, SaveGameStampsTheTimeAndLoadSaveReadsItBack) {
    SaveEngine engine;
    EXPECT_FALSE(SaveSystem::IsRecord());
    EXPECT_FALSE(SaveSystem::LoadSave());

    GameData data;
    data.Init(10);
    data.StroyDay = 4;
    const game::DateTime before = game::DateTime::Now();
    SaveSystem::SaveGame(data);
    // The stamp is bracketed by two readings of the clock, which needs no fixed time and holds
    // however long the save takes.
    EXPECT_GE(data.SaveTime, before);
    EXPECT_LE(data.SaveTime, game::DateTime::Now());
    EXPECT_TRUE(SaveSystem::IsRecord());
    // The comparison uses data after the call. The time therefore has to be set before the
    // progress is serialized, or the stored text would carry the older SaveTime.
    EXPECT_EQ(engine.prefs().GetString("Save"), SaveSystem::SerializeSaveData(data));

    auto loaded = SaveSystem::LoadSave();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->StroyDay, 4);
    EXPECT_EQ(loaded->SaveTime, data.SaveTime);
    EXPECT_TRUE(loaded->Music);

    // Here the key exists with nothing in it, unlike the first LoadSave above, where the key was
    // missing. Both have to give no progress.
    engine.prefs().SetString("Save", "");
    EXPECT_FALSE(SaveSystem::LoadSave()) << "an empty text is no saved game";
}

// A "Save" that cannot be read is kept under a key of its own before the new game's first save
// overwrites it; an error names that key. Reading it again keeps no second copy.
TEST(SaveSystemTest, AnUnreadableSaveIsKeptBeforeANewGameReplacesIt) {
    // The first text fails at the Base64 step, the second passes it and fails when its bytes are
    // read as fields. The explicit length 3 is needed because the last byte is zero, which would
    // otherwise end the string early.
    for (const std::string& text : {std::string("not Base64!"), game::Base64::Encode(std::string("\x1A\x01\x00", 3))}) {
        SaveEngine engine;
        engine::LogCapture log;
        engine.prefs().SetString("Save", text);
        EXPECT_FALSE(SaveSystem::LoadSave());
        EXPECT_FALSE(SaveSystem::LoadSave());

        std::vector<std::string> kept;
        // Keys() yields pairs of key and size. The search goes by prefix, so the test does not
        // depend on how the rest of the name is made.
        for (const auto& [key, size] : engine.prefs().Keys()) {
            if (key.starts_with("SaveUnreadable")) kept.push_back(key);
        }
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(engine.prefs().GetString(kept[0]), text);
        // Each of the two failed loads logs its error, although the copy was made once.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 2u);
        EXPECT_TRUE(log.Contains("\"" + kept[0] + "\"")) << log.Entries().front().text;

        GameData fresh;
        // This replaces the text under "Save", so the next check shows that the kept copy does not
        // depend on it.
        SaveSystem::SaveGame(fresh);  // the new game's first save
        EXPECT_EQ(engine.prefs().GetString(kept[0]), text);
        EXPECT_TRUE(SaveSystem::LoadSave());
    }
}

TEST(SaveSystemTest, DeserializeSaveDataGivesNothingForTextThatIsNotAProgress) {
    SaveEngine engine;
    GameData data;
    data.StroyDay = 7;
    const std::string text = SaveSystem::SerializeSaveData(data);
    ASSERT_TRUE(SaveSystem::DeserializeSaveData(text));
    EXPECT_EQ(SaveSystem::DeserializeSaveData(text)->StroyDay, 7);
    // Four characters are one Base64 group, so what remains still consists of whole groups. The
    // refusal has to come from the bytes missing at the end.
    EXPECT_FALSE(SaveSystem::DeserializeSaveData(text.substr(0, text.size() - 4))) << "truncated";
    // The match is strict: a line end is not trimmed here. Whoever reads a text from a pipe has to
    // take it off first, as savetool does.
    EXPECT_FALSE(SaveSystem::DeserializeSaveData(text + "\n"));
    // The length is a whole group, but '%' is outside the Base64 alphabet.
    EXPECT_FALSE(SaveSystem::DeserializeSaveData("%%%%"));
}

TEST(SaveSystemTest, RemoveRecordDeletesOnlySave) {
    SaveEngine engine;
    engine::Prefs& prefs = engine.prefs();
    GameData data;
    SaveSystem::SaveGame(data);
    prefs.SetString("Record000", "a");
    prefs.SetString("Record001", "b");
    prefs.SetString("Record002", "c");
    prefs.SetInt("RecordMax", 2);
    prefs.SetInt("Achievement007", 1);
    SaveSystem::SetDowloadState(true);
    // Taken after the last write, so the snapshot holds the download flag's key as well as the
    // records.
    const auto before = prefs.Keys();

    SaveSystem::RemoveRecord();
    EXPECT_FALSE(SaveSystem::IsRecord());
    // Dropping "Save" from the snapshot and comparing the rest catches a key that vanished,
    // appeared or changed its size. The value checks below cover a change that keeps the size.
    auto expected = before;
    std::erase_if(expected, [](const auto& k) { return k.first == "Save"; });
    EXPECT_EQ(prefs.Keys(), expected);
    EXPECT_EQ(prefs.GetString("Record002"), "c");
    EXPECT_EQ(prefs.GetInt("RecordMax"), 2);
    EXPECT_EQ(prefs.GetInt("Achievement007"), 1);
}

TEST(SaveSystemTest, TwoAutosavesInARowKeepTheFirstInRecordOne) {
    SaveEngine engine;
    // The number is padded to at least three digits and never cut: 12 becomes 012, while 1234
    // keeps its four digits.
    EXPECT_EQ(SaveRecords::RecordName(0), "Record000");
    EXPECT_EQ(SaveRecords::RecordName(12), "Record012");
    EXPECT_EQ(SaveRecords::RecordName(1234), "Record1234");

    GameData week2;
    week2.StroyDay = 2;
    week2.SaveTime = game::DateTime::Date(2026, 1, 2);
    SaveRecords::WriteAutoSave(week2);
    EXPECT_FALSE(engine.prefs().HasKey("Record001")) << "nothing to move yet";

    GameData week3;
    week3.StroyDay = 3;
    // The text in Record000 has to move to Record001 before the new one is written. In the other
    // order both records would hold day 3 and day 2 would be lost.
    SaveRecords::WriteAutoSave(week3);
    auto record0 = SaveSystem::DeserializeSaveData(engine.prefs().GetString("Record000"));
    auto record1 = SaveSystem::DeserializeSaveData(engine.prefs().GetString("Record001"));
    ASSERT_TRUE(record0 && record1);
    EXPECT_EQ(record0->StroyDay, 3);
    EXPECT_EQ(record1->StroyDay, 2);
    EXPECT_EQ(record1->SaveTime, game::DateTime::Date(2026, 1, 2)) << "the autosave leaves SaveTime as it is";
    // Nothing set this SaveTime, so it is still the minimum value after the write, whereas
    // SaveGame would have stamped it.
    EXPECT_EQ(week3.SaveTime, game::DateTime::MinValue());
    EXPECT_FALSE(SaveSystem::IsRecord()) << "the autosave does not write \"Save\"";
}

// The flag is stored as the text "True" or "False". A missing key reads as false, and switching
// the flag off writes "False" instead of deleting the key.
TEST(SaveSystemTest, TheDownloadFlag) {
    SaveEngine engine;
    EXPECT_FALSE(SaveSystem::GetDownloadState());
    SaveSystem::SetDowloadState(true);
    EXPECT_EQ(engine.prefs().GetString("DownloadAsset"), "True");
    EXPECT_TRUE(SaveSystem::GetDownloadState());
    SaveSystem::SetDowloadState(false);
    EXPECT_EQ(engine.prefs().GetString("DownloadAsset"), "False");
    EXPECT_FALSE(SaveSystem::GetDownloadState());
}

// No SaveEngine is made here, so there is no session and no store. The calls have to return
// normally, with the reason in the log.
TEST(SaveSystemTest, WithoutAnEngineNothingIsFoundAndAnErrorSaysWhy) {
    engine::LogCapture log;
    GameData data;
    SaveSystem::SaveGame(data);
    EXPECT_FALSE(SaveSystem::LoadSave());
    EXPECT_FALSE(SaveSystem::IsRecord());
    EXPECT_TRUE(log.Contains("SaveSystem.SaveGame: no engine is running"));
}

}  // namespace
