/*
 * Keeps the lines on screen in step with the preferences, where each record is one string under
 * its own numbered key. A click on a line comes back here as a record number, which is kept in a
 * field until the player confirms; the matching confirm method then works on the preferences with
 * it. Adding and deleting end in UpdateUI, which throws the lines away and builds them again,
 * while reading closes the screen and hands the decoded progress to GameRestart. Bind has to run
 * before the list is first filled, because the lines are made under Content.
 */
#include "game/screens/system/UIRecorderList.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameRestart.h"
#include "game/base/LanguageCode.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/LanguageText.h"
#include "game/widgets/ScreenParts.h"
#include "game/save/SaveRecords.h"
#include "game/save/SaveSystem.h"
#include "game/screens/system/ConfirmBox.h"
#include "game/screens/system/UIRecorderListComponent.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

namespace {

// Null while no engine is current, so each caller checks the result before using it.
engine::Prefs* Store() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->prefs() : nullptr;
}

// The number of a record key ("Record012" gives 12), or nothing for any other key.
std::optional<std::int32_t> RecordNumber(std::string_view key) {
    constexpr std::string_view prefix = "Record";
    // The prefix has 6 letters, so a key needs at least 9 characters: "Record12" has 8 and is
    // refused.
    if (!key.starts_with(prefix) || key.size() < prefix.size() + 3) return std::nullopt;
    std::int32_t n = 0;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // The number is turned back into a key and compared, so only the exact spelling counts.
    // "Record0012" also parses to 12 but is refused, as it is not the name of record 12; otherwise
    // one record could be listed twice.
    if (ec != std::errc() || end != last || n < 0 || SaveRecords::RecordName(n) != key) return std::nullopt;
    return n;
}

}  // namespace

void UIRecorderList::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    RecorderPrefab = props.String("RecorderPrefab", RecorderPrefab);
}

void UIRecorderList::Bind(const ScreenParts& parts) {
    Content = &parts.Object("Scroll/Content");
    empty_ = parts.root().Find("Empty");
    parts.Get<engine::ui::Button>("Add").onClick.AddListener([this] { OnClickAddNewRecord(); });
    parts.Get<engine::ui::Button>("Header/Back").onClick.AddListener([this] { OnPressBackButton(); });
}

void UIRecorderList::Show() {
    UIControllerBasic::Show();
    UpdateUI();
}

void UIRecorderList::Clear() {
    // RecorderList holds plain pointers, so the objects are destroyed through it first and the
    // pointers are dropped right after.
    for (UIRecorderListComponent* line : RecorderList) line->gameObject().Destroy();
    RecorderList.clear();
}

std::vector<std::int32_t> UIRecorderList::ListedRecords() {
    const engine::Prefs* prefs = Store();
    if (!prefs) return {};
    // With no "RecordMax" stored the limit is 0 and no manual record passes the test below; the
    // autosaves are looked up without it.
    const auto max = prefs->GetInt(SaveRecords::RecordMaxName, 0);
    auto present = [&](std::int32_t n) { return !prefs->GetString(SaveRecords::RecordName(n)).empty(); };
    std::vector<std::int32_t> listed;
    for (std::int32_t n : {0, 1}) {
        if (present(n)) listed.push_back(n);
    }
    // The manual records are found among the stored keys rather than by counting down from
    // "RecordMax", so a damaged, huge "RecordMax" cannot stall the list.
    std::vector<std::int32_t> manual;
    for (const auto& [key, size] : prefs->Keys()) {
        if (auto n = RecordNumber(key); n && *n >= 2 && *n <= max && present(*n)) manual.push_back(*n);
    }
    // Sorting through reverse iterators puts the highest number first: 2, 5, 3 becomes 5, 3, 2.
    std::sort(manual.rbegin(), manual.rend());
    listed.insert(listed.end(), manual.begin(), manual.end());
    return listed;
}

std::string UIRecorderList::TimeText(const std::string& saveTime, std::int32_t week) {
    return saveTime + " - Week" + std::to_string(week);
}

void UIRecorderList::UpdateUI() {
    Clear();
    const engine::Prefs* prefs = Store();
    // Without preferences the list stays cleared, and the Empty object keeps the state it had.
    if (!prefs) return;
    for (std::int32_t n : ListedRecords()) AddLine(n, prefs->GetString(SaveRecords::RecordName(n)));
    if (empty_) empty_->SetActive(RecorderList.empty());
}

void UIRecorderList::AddLine(std::int32_t n, const std::string& text) {
    auto made = system_ ? system_->templates().Instantiate(RecorderPrefab, *Content) : engine::ui::InstantiateResult{};
    auto* line = made ? made.object->GetComponent<UIRecorderListComponent>() : nullptr;
    // Null when there is no UI system, when the template could not be made, or when it lacks the
    // component.
    if (!line) {
        engine::Log::Error("The record line template " + RecorderPrefab + " gives no UIRecorderListComponent");
        // Clear reaches objects only through RecorderList, so an object that never gets into it
        // has to be destroyed here.
        if (made) made.object->Destroy();
        return;
    }
    // Added before the text is decoded, so the line of an unreadable record is also destroyed by
    // Clear and also counts when UpdateUI decides whether the list is empty.
    RecorderList.push_back(line);
    auto remove = [this](std::int32_t i) { OnClickRemove(i); };
    const std::optional<GameData> progress = SaveSystem::DeserializeSaveData(text);
    if (!progress) {
        const std::string key = SaveRecords::RecordName(n);
        engine::Log::Warning("Save record " + key + " is not a readable progress; it is listed as unreadable and kept");
        const bool chinese = LanguageText::CurrentLanguage() == LanguageCode::ChineseTraditional;
        line->SetUnreadable(n, (chinese ? "無法讀取的紀錄（" : "Unreadable record (") + key + (chinese ? "）" : ")"), remove);
        return;
    }
    line->SetRecord(n, {}, 0, TimeText(progress->SaveTime.ToString(), progress->StroyDay), remove,
                    [this](std::int32_t i) { OnClickRead(i); });
}

void UIRecorderList::OnClickAddNewRecord() { AskToConfirm(AddTextID, [this] { OnConfrimAddNewRecord(); }); }

void UIRecorderList::OnConfrimAddNewRecord() {
    engine::Prefs* prefs = Store();
    const PlayerController* player = PlayerController::Instance();
    if (!prefs || !player || !player->gameData) return;
    // A missing "RecordMax" reads as 1, the number of the last autosave, so the first manual
    // record becomes 2.
    const std::int64_t max = prefs->GetInt(SaveRecords::RecordMaxName, 1);
    // Below 1 the next number would fall on an autosave: 0 + 1 would overwrite record 1. The upper
    // limit keeps max + 1 within 32 bits.
    if (max < 1 || max >= std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Error("\"RecordMax\" is " + std::to_string(max) + ": no record number is left; nothing was saved");
        return;
    }
    const auto n = static_cast<std::int32_t>(max + 1);
    prefs->SetInt(SaveRecords::RecordMaxName, n);
    prefs->SetString(SaveRecords::RecordName(n), SaveSystem::SerializeSaveData(*player->gameData));
    UpdateUI();
}

void UIRecorderList::OnClickRemove(std::int32_t index) {
    CurrentRemoveIndex = index;
    AskToConfirm(RemoveTextID, [this] { OnConfrimRemoveRecord(); });
}

void UIRecorderList::OnConfrimRemoveRecord() {
    // "RecordMax" stays as it is, so a number is not given out again: after record 5 of 5 is
    // deleted, the next one added is 6 and still sorts as the newest.
    if (engine::Prefs* prefs = Store()) prefs->DeleteKey(SaveRecords::RecordName(CurrentRemoveIndex));
    UpdateUI();
}

void UIRecorderList::OnClickRead(std::int32_t index) {
    CurrentReadIndex = index;
    AskToConfirm(ReadTextID, [this] { OnConfrimReadRecord(); });
}

void UIRecorderList::OnConfrimReadRecord() {
    // The screen closes before the record is looked at, so a record that is gone or unreadable
    // also leaves the list closed, with the running game unchanged.
    Close();
    const engine::Prefs* prefs = Store();
    if (!prefs) return;
    const std::string text = prefs->GetString(SaveRecords::RecordName(CurrentReadIndex));
    if (text.empty()) return;
    std::optional<GameData> progress = SaveSystem::DeserializeSaveData(text);
    if (!progress) {
        engine::Log::Error("Save record " + SaveRecords::RecordName(CurrentReadIndex) + " is not a readable progress; the game goes on");
        return;
    }
    GameRestart::Load(*progress);
}

// The settings take this screen's place on the stack.
void UIRecorderList::OnPressBackButton() { controller().ShowUI(UITAG::Setting); }

}  // namespace game
