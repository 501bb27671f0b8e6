/*
 * Builds the feed from the player's sorted posts and draws it through a recycled list, so a post's
 * state lives in its place and not on a card. UpdatePost rebuilds the places, the list calls back
 * to make, bind and release cards, and each card's fill state is copied back into its place.
 * Heights are remembered by a key of what shapes a card, which spares measuring again. Show, the
 * read-more button and a pull past the bottom set how many posts are wanted and lead to
 * UpdatePost. ReadProperties should precede Bind, which hands the list the system and template
 * name.
 */
#include "game/screens/social/UINewsfeed.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/social/UINewsfeed_Post.h"
#include "game/tables/TableController.h"

#include <algorithm>

namespace game {

void UINewsfeed::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    system_ = build.system();
    PostPrefab = props.String("PostPrefab", PostPrefab);
    isForwardSorting = props.Bool("isForwardSorting", false);
}

void UINewsfeed::Bind(const ScreenParts& parts) {
    MainScrollView = &parts.Get<engine::ui::ScrollRect>("Scroll");
    PostRoots = &parts.Object("Scroll/Content");
    ReadMoreButton = &parts.Get<engine::ui::Button>("Scroll/Content/ReadMore");
    ReadMoreButton->onClick.AddListener([this] { OnClickReadMorePost(); });
    if (auto* back = parts.Find<engine::ui::Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
    quitHint_ = &parts.Object("QuitHint");
    quitHintText_ = &parts.Get<engine::ui::Label>("QuitHint/Text");
    ShowQuitHint(false);
    list_ = &PostRoots->AddComponent<engine::ui::RecycledList>();
    // The list drives these three callbacks: make builds a card, bind draws a place on it, and
    // release saves the card's state before it serves another place.
    engine::ui::RecycledList::Delegate cards;
    cards.make = [this](int, engine::Object& parent) { return MakeCard(parent); };
    cards.bind = [this](engine::Object& card, std::size_t index) { DrawPlace(card, index); };
    cards.release = [this](engine::Object& card, std::size_t index) { KeepPlace(card, index); };
    list_->Setup(system_, *MainScrollView, {PostPrefab}, std::move(cards));
}

std::vector<UINewsfeed_Post*> UINewsfeed::cards() const {
    std::vector<UINewsfeed_Post*> out;
    for (const auto& [index, row] : list_->Rows()) out.push_back(row->GetComponent<UINewsfeed_Post>());
    return out;
}

engine::Object* UINewsfeed::MakeCard(engine::Object& parent) {
    if (!system_) return nullptr;
    auto made = system_->templates().Instantiate(PostPrefab, parent);
    // A card without the component is destroyed here because DrawPlace, KeepPlace and cards() use
    // the component without a null check.
    if (made && !made.object->GetComponent<UINewsfeed_Post>()) {
        engine::Log::Error("The newsfeed's card template " + PostPrefab + " gives no UINewsfeed_Post");
        made.object->Destroy();
        return nullptr;
    }
    return made ? made.object : nullptr;
}

void UINewsfeed::DrawPlace(engine::Object& card, std::size_t index) {
    if (index >= PostList.size()) return;
    auto* post = card.GetComponent<UINewsfeed_Post>();
    // Refill may change the state it was given, for instance when it folds the text, so the result
    // is read back into the place. Otherwise the next card for this place would start from old
    // values.
    post->Refill(PostList[index].post, PostList[index].fill);
    PostList[index].fill = post->fillState();
    PostList[index].folded = post->textFolded();
}

void UINewsfeed::KeepPlace(engine::Object& card, std::size_t index) {
    if (index < PostList.size()) PostList[index].fill = card.GetComponent<UINewsfeed_Post>()->fillState();
}

void UINewsfeed::KeepMadeCards() {
    for (const auto& [index, row] : list_->Rows()) KeepPlace(*row, index);
}

// The key joins what can change a card's height: language, list width, post, chosen reply and the
// fold and comment flags. Language 1, width 900, post 12, no reply and a folded fill give
// "1|900.000000|12|0|f--". A new reply or a changed width therefore leads to a fresh measurement.
std::string UINewsfeed::HeightKey(const CardPlace& place) const {
    const TableController* tables = TableController::Instance();
    const PostData& post = *place.post;
    return std::to_string(tables ? tables->PlayerLanguage() : 0) + '|' + std::to_string(engine::ui::RectSize(*PostRoots).x) + '|' +
           std::to_string(post.ID) + '|' + std::to_string(post.PlayerReplyID) + '|' + (place.fill.isFold ? 'f' : '-') +
           (post.Unfolded ? 'u' : '-') +
           (place.fill.showComment ? 'c' : '-');
}

void UINewsfeed::Show() {
    // Read before the base Show, which would otherwise make a first opening look like a repeated
    // one. A repeated opening slides to the top and rebuilds the list; a first one jumps there and
    // rebuilds if the posts are dirty or there are no places yet.
    const bool isSamePage = IsShow();
    PlayerController* player = PlayerController::Instance();
    const bool dirty = player && player->isPostDataDirty;
    ShowPostCount = kFirstPage;
    ResetScroll(isSamePage);
    UIControllerBasic::Show();
    if (isSamePage || dirty || PostList.empty()) UpdatePost();
    if (AudioManager* audio = AudioManager::Instance()) {
        // Days 5 to 10, both included, choose the sad track. Without a player or game data the day
        // counts as 1, which gives the normal track.
        const int day = player && player->gameData ? player->gameData->StroyDay : 1;
        audio->PlayBGM(day >= 5 && day <= 10 ? "Background_SadScene" : "Velmora_BGM", true, true);
    }
}

void UINewsfeed::OnPressBackButton() {
    // The remaining time doubles as the state: above zero the hint is up and this press quits,
    // otherwise the press shows the hint and starts the countdown.
    if (quitHintLeft_ > 0) {
        engine::Log::Info("Newsfeed: back pressed again, quitting");
        engine().platform().Quit();
        return;
    }
    ShowQuitHint(true);
}

void UINewsfeed::ShowQuitHint(bool visible) {
    quitHintLeft_ = visible ? kQuitHintSeconds : 0;
    if (visible) {
        const TableController* tables = TableController::Instance();
        quitHintText_->SetText(tables ? tables->GetLocaliztionText(kQuitHintTextId) : std::string());
        quitHint_->SetAsLastSibling();
    }
    quitHint_->SetActive(visible);
}

void UINewsfeed::UpdateCertainPost() { UpdateCertainPost(clickedPostID); }

void UINewsfeed::UpdateCertainPost(std::int32_t id) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    const auto post = player->GetPostByID(id);
    if (!post) return;
    // Redraw fills a card from its place, so the state held by the cards is saved first. The
    // matching place then keeps its enableClick but is set to fold, with comments closed.
    KeepMadeCards();
    for (std::size_t i = 0; i < PostList.size(); ++i) {
        CardPlace& place = PostList[i];
        if (!place.post || place.post->ID != id) continue;
        place.post = post;
        place.fill = {place.fill.enableClick, true, false, false};
        list_->Redraw(i);
    }
}

void UINewsfeed::UpdatePost() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    GameData& data = *player->gameData;
    data.SortNewsfeedList(isForwardSorting);
    const int total = static_cast<int>(data.PostList.size());
    const int shown = std::min(total, ShowPostCount);

    // The places are the cards of a pool: new ones at the end, the surplus taken from the front,
    // each keeping what its card held.
    KeepMadeCards();
    // The cards' state had to be saved before this: KeepPlace writes by index, and both clearing
    // the list and erasing places below would break the match between card and index.
    list_->Clear();
    if (static_cast<int>(PostList.size()) > shown) {
        // With 15 places and 10 wanted, the first five go and old place 5 becomes place 0. The
        // loop below then gives each place the post at its new index.
        const auto surplus = PostList.size() - static_cast<std::size_t>(shown);
        PostList.erase(PostList.begin(), PostList.begin() + static_cast<std::ptrdiff_t>(surplus));
    }
    PostList.resize(static_cast<std::size_t>(std::max(shown, 0)));
    const bool isFold = shown > kFoldAbove;
    for (std::size_t i = 0; i < PostList.size(); ++i) {
        CardPlace& place = PostList[i];
        place.post = data.PostList[i];
        place.fill = {place.fill.enableClick, isFold, false, false};
        // The same post filled the same way at the same width has the same height: measured once.
        const std::string key = HeightKey(place);
        // A known height lets the list add the row without measuring. The fold result is stored
        // with it, because no card has been filled yet to tell whether the text was folded.
        if (const auto known = heights_.find(key); known != heights_.end()) {
            list_->Add(0, known->second.height);
            // (a card folds its text when it is filled: the place's card will have)
            place.folded = known->second.folded;
            place.fill.enableClick = place.folded;
        } else {
            list_->Add(0);
            // Braces evaluate left to right, so height(i) runs before place.folded is read. If
            // measuring draws the card, DrawPlace has stored the fold result by then; swapping the
            // two fields would read the old one.
            heights_.emplace(key, Measured{list_->height(i), place.folded});
        }
        place.post->IsRead = true;
    }
    // With 12 posts and 10 asked for, the button shows; after one more step 15 exceeds 12 and it
    // hides. OnUpdate also relies on this state to decide whether a pull may load more.
    UpdateReadMoreButton(ShowPostCount < total);
    list_->Refresh();
}

void UINewsfeed::UpdateReadMoreButton(bool visible) {
    ReadMoreButton->gameObject().SetActive(visible);
    // Rows share the button's parent, so it is moved behind them again to stay below the last
    // card.
    ReadMoreButton->gameObject().SetAsLastSibling();
}

void UINewsfeed::OnClickReadMorePost() {
    ShowPostCount += kPageStep;
    UpdatePost();
}

void UINewsfeed::ResetScroll(bool isSamePage) {
    if (isSamePage && gameObject().activeInHierarchy()) {
        StartRoutine(SlideToTop());
    } else {
        MainScrollView->StopMovement();
        MainScrollView->SetVerticalNormalizedPosition(1);
    }
}

engine::Routine UINewsfeed::SlideToTop() {
    const float start = MainScrollView->verticalNormalizedPosition();
    // From 0.4 the step is 0.04, and the last pass of the loop reaches 0.96, since it begins at
    // the start position itself. The line after the loop sets the exact top.
    const float step = (1 - start) / kSlideFrames;
    for (int i = 0; i < kSlideFrames; ++i) {
        MainScrollView->SetVerticalNormalizedPosition(start + step * static_cast<float>(i));
        co_await engine::EndOfFrame{};
    }
    MainScrollView->SetVerticalNormalizedPosition(1);
}

engine::Routine UINewsfeed::WaitResize() { co_await engine::Wait{0.2f}; }

void UINewsfeed::OnUpdate(float dt) {
    if (quitHintLeft_ > 0 && (quitHintLeft_ -= dt) <= 0) ShowQuitHint(false);
    if (ResizeFlag) {
        StartRoutine(WaitResize());
        ResizeFlag = false;
    }
    const float position = MainScrollView->verticalNormalizedPosition();
    // A position below zero means the list is pulled past its bottom. IsScrollButtom lets one pull
    // add one step, though the position stays negative for many frames; it is released once the
    // list is back at zero or above.
    if (!IsScrollButtom && position < 0 && ReadMoreButton->gameObject().activeSelf()) {
        ShowPostCount += kPageStep;
        UpdatePost();
        IsScrollButtom = true;
    } else if (position >= 0) {
        IsScrollButtom = false;
    }
}

}  // namespace game
