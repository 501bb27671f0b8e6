/*
 * Tells the ending as a state machine driven by taps. Show reads the story into Strings, one list
 * of text ids per scene, and enters phase 1 through NextState. Each OnClick then either pushes the
 * next line, where textIndex counts the lines shown, or moves on to the next phase; WaitingTime
 * holds taps back after a line. OnUpdate runs that timer down and shows which of the two a tap
 * will do. In phase 4 a tap asks the restart question, and confirming it starts the new game.
 */
#include "game/screens/week/UIEndingTransition.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "game/widgets/ClickEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "game/core/GameRestart.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/UITextPopUp.h"
#include "game/story/InkManager.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace game {

namespace {

constexpr std::int32_t kRestartQuestion = 10007;
// Same order as kDefaultScenes: index 1 pairs EndingScene_Pack with row 203.
constexpr std::array<const char*, UIEndingTransition::kSceneCount> kSceneVariables{"EndingScene_Mirror", "EndingScene_Pack",
                                                                                   "EndingScene_Trip"};

// Reports a missing variable, or one of another type, and returns nothing, so callers can use
// asBool or asInt on what they get. A null ink counts as missing.
std::optional<ink::Value> Variable(const InkManager* ink, const char* name, ink::Value::Type type) {
    std::optional<ink::Value> value = ink ? ink->GetStoryVariable(name) : std::nullopt;
    if (!value) {
        engine::Log::Error(fmt::format("Ending: the story does not define \"{}\"", name));
        return std::nullopt;
    }
    if (value->type() != type) {
        engine::Log::Error(fmt::format("Ending: the story variable \"{}\" is not {}", name,
                                       type == ink::Value::Type::Bool ? "a bool" : "an integer"));
        return std::nullopt;
    }
    return value;
}

bool Flag(const InkManager* ink, const char* name) {
    std::optional<ink::Value> v = Variable(ink, name, ink::Value::Type::Bool);
    return v && v->asBool();
}

}  // namespace

void UIEndingTransition::Bind(const ScreenParts& parts) {
    TransitionAnimation = &parts.Get<engine::ui::Animator>("");
    parts.Get<ClickEvent>("TapArea").EndCallBackFunction.AddListener([this] { OnClick(); });
    engine::Object& texts = parts.Object("Texts");
    // The child order is the line order: PushText writes line i of a scene into Texts[i]. Children
    // without a label are skipped.
    for (std::size_t i = 0; i < texts.childCount(); ++i) {
        if (auto* label = texts.child(i)->GetComponent<engine::ui::Label>()) Texts.push_back(label);
    }
    if (Texts.empty()) parts.Fail("Texts", "has no line labels");
    NextLabel = &parts.Object("NextLabel");
    NextLabelAnimator = &parts.Get<engine::ui::Animator>("NextLabel");
    TextArrow = &parts.Object("TextArrow");
    BlackImage = &parts.Get<engine::ui::Image>("BlackImage");
    keepsakes_ = {{"TavoToken_Headphone", &parts.Object("BagpackScene/Keepsakes/Headphone")},
                  {"WembleToken_Shrimp", &parts.Object("BagpackScene/Keepsakes/Shrimp")},
                  {"RellToken_Rabbit", &parts.Object("BagpackScene/Keepsakes/Rabbit")},
                  {"DaskToken_Wallet", &parts.Object("BagpackScene/Keepsakes/Wallet")},
                  {"MibToken_Cup", &parts.Object("BagpackScene/Keepsakes/Cup")},
                  {"ZorboToken_Capybara", &parts.Object("BagpackScene/Keepsakes/Capybara")}};
    companions_ = {{"DateLoveConfirmed_Tavo", &parts.Object("PhotoScene/Companions/Tavo")},
                   {"DateLoveConfirmed_Wemble", &parts.Object("PhotoScene/Companions/Wemble")},
                   {"DateLoveConfirmed_Rell", &parts.Object("PhotoScene/Companions/Rell")},
                   {"DateLoveConfirmed_Dask", &parts.Object("PhotoScene/Companions/Dask")},
                   {"DateLoveConfirmed_Mib", &parts.Object("PhotoScene/Companions/Mib")}};
    Family = &parts.Object("PhotoScene/Companions/Family");
}

void UIEndingTransition::ReadStory(const InkManager* ink, const TableController* tables) {
    // The keepsakes and companions.
    for (const Flagged& k : keepsakes_) k.picture->SetActive(Flag(ink, k.variable));
    bool anyLove = false;
    for (const Flagged& c : companions_) {
        const bool love = Flag(ink, c.variable);
        c.picture->SetActive(love);
        anyLove = anyLove || love;
    }
    // The family stands in when none of the companions' flags is true, which includes flags that
    // could not be read.
    Family->SetActive(!anyLove);

    // The lines of the three scenes.
    Strings.clear();
    for (int scene = 0; scene < kSceneCount; ++scene) {
        std::optional<ink::Value> key = Variable(ink, kSceneVariables[scene], ink::Value::Type::Int);
        // The default covers a variable that is missing or no integer, such as 203 for the second
        // scene. A number without a table row gets no default and leaves the scene empty.
        const std::int32_t row = key ? key->asInt() : kDefaultScenes[scene];
        const EndingTableData* data = tables ? tables->_EndingTable.Find(row) : nullptr;
        std::vector<std::int32_t> lines;
        if (!data) {
            engine::Log::Error(fmt::format("Ending: CSV/Ending has no row {} (story variable \"{}\"); the scene has no lines", row,
                                           kSceneVariables[scene]));
        } else {
            lines = data->EndingText;
        }
        if (lines.size() > Texts.size()) {
            engine::Log::Error(fmt::format("Ending: row {} has {} lines, the screen shows {}; the rest are left out", row, lines.size(),
                                           Texts.size()));
            lines.resize(Texts.size());
        }
        // Pushed even when empty, so that phases 1-3 find their scene at Strings[phase - 1].
        Strings.push_back(std::move(lines));
    }
}

void UIEndingTransition::Show() {
    UIControllerBasic::Show();
    CleanText();
    ReadStory(InkManager::Instance(), TableController::Instance());
    phase = 0;
    WaitingTime = 0;
    NextState();
    gameObject().SetAsLastSibling();
}

void UIEndingTransition::CleanText() {
    for (engine::ui::Label* label : Texts) label->color = engine::ui::Color{1, 1, 1, 0};
}

// Returns -1 when no scene is being told, as in phase 4 (index 3 of 3 lists), which differs from 0
// for a scene without lines.
std::int32_t UIEndingTransition::SceneLines() const {
    const std::int32_t scene = phase - 1;
    if (scene < 0 || scene >= static_cast<std::int32_t>(Strings.size())) return -1;
    return static_cast<std::int32_t>(Strings[scene].size());
}

void UIEndingTransition::NextState() {
    // phase stays at 4 here, so a later tap can ask the question again.
    if (phase > kSceneCount) {
        UIController* ui = UIController::Instance();
        if (auto* box = ui ? ui->GetController<UITextPopUp>(UITAG::TextPopup) : nullptr) {
            const TableController* tables = TableController::Instance();
            box->Show(tables ? tables->GetLocaliztionText(kRestartQuestion) : std::string(), [this] { OnConfirmRestart(); }, nullptr,
                      true, false, true);
        }
        return;
    }
    textIndex = 0;
    CleanText();
    // The trigger belongs to the phase being left: was 0 plays none on the way to phase 1, was 3
    // plays PlayTripTran on the way to 4.
    const std::int32_t was = phase++;
    switch (was) {
        case 1: TransitionAnimation->SetTrigger("PlayMirrowTran"); break;
        case 2: TransitionAnimation->SetTrigger("PlayBagTran"); break;
        case 3:
            TransitionAnimation->SetTrigger("PlayTripTran");
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlayBGM("Velmora_vocal", false, true);
                audio->AddBGM("Velmora_BGM", true);
            }
            break;
        default: break;
    }
}

void UIEndingTransition::OnClick() {
    const std::int32_t lines = SceneLines();
    if (lines >= 0 && textIndex < lines && WaitingTime <= 0) {
        PushText();
        WaitingTime = kLineGap;
        NextLabelAnimator->SetTrigger("Play");
        return;
    }
    // Reached with lines left when the wait is not over; then the tap is dropped. With the wait
    // over there are no lines left, so the scene changes.
    if (WaitingTime <= 0) {
        NextState();
        NextLabelAnimator->SetTrigger("Play");
    }
}

void UIEndingTransition::PushText() {
    engine::Log::Info(fmt::format("{} {}", phase, textIndex));
    engine::ui::Label* label = Texts[static_cast<std::size_t>(textIndex)];
    const TableController* tables = TableController::Instance();
    label->SetText(tables ? tables->GetLocaliztionText(Strings[static_cast<std::size_t>(phase - 1)][static_cast<std::size_t>(textIndex)])
                          : std::string());
    // Earlier scrolling also moved this label while it was unseen, so it must start from the
    // origin again.
    engine::ui::SetLocalPosition(label->gameObject(), {0, 0});
    StartRoutine(TextUp(label));
    ++textIndex;
}

engine::Routine UIEndingTransition::TextUp(engine::ui::Label* label) {
    // The new line's own height, as wrapped at its width, and the space above it; the earlier lines
    // move up by exactly that.
    const float height = label->preferredHeight() + kLineSpacing;
    engine::ui::SetSizeWithCurrentAnchors(label->gameObject(), 1, height);
    // With a text 60 high, height is 90 and each of the 30 steps lifts by 3. The steps wait 0.9
    // seconds in all, well under kLineGap, and the fade is full after about 25 of them.
    for (int step = 0; step < kScrollSteps; ++step) {
        co_await engine::Wait{kScrollStepTime};
        for (engine::ui::Label* line : Texts) {
            engine::Object& o = line->gameObject();
            engine::ui::SetLocalPosition(o, engine::ui::GetLocalPosition(o) + engine::Vec2{0, height / static_cast<float>(kScrollSteps)});
        }
        label->color.a = std::min(1.0f, label->color.a + kFadeStep);
    }
}

void UIEndingTransition::OnUpdate(float dt) {
    // Copies _Level to _Edges at each update, so both follow whatever changes the level.
    BlackImageLevel = BlackImage->GetFloat("_Level", BlackImageLevel);
    BlackImage->SetFloat("_Level", BlackImageLevel);
    BlackImage->SetFloat("_Edges", BlackImageLevel);
    WaitingTime -= dt;
    const std::int32_t lines = SceneLines();
    // The two conditions are exact opposites, so one of the two hints is shown at a time.
    NextLabel->SetActive(Strings.empty() || lines < 0 || textIndex >= lines);
    TextArrow->SetActive(!Strings.empty() && lines >= 0 && textIndex < lines);
}

void UIEndingTransition::OnConfirmRestart() {
    UIControllerBasic::Close();
    GameRestart::NewGame();
}

}  // namespace game
