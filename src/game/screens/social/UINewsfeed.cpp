#include "game/screens/social/UINewsfeed.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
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
}

void UINewsfeed::Show() {
    const bool isSamePage = IsShow();
    PlayerController* player = PlayerController::Instance();
    const bool dirty = player && player->isPostDataDirty;
    ShowPostCount = kFirstPage;
    ResetScroll(isSamePage);
    UIControllerBasic::Show();
    if (isSamePage || dirty || PostList.empty()) UpdatePost();
    if (AudioManager* audio = AudioManager::Instance()) {
        const int day = player && player->gameData ? player->gameData->StroyDay : 1;
        audio->PlayBGM(day >= 5 && day <= 10 ? "Background_SadScene" : "Velmora_BGM", true, true);
    }
}

void UINewsfeed::OnPressBackButton() {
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
    for (UINewsfeed_Post* card : PostList) {
        if (card->postData() && card->postData()->ID == id) card->SetPostWithData(post, true, false, false);
    }
}

void UINewsfeed::UpdatePost() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    GameData& data = *player->gameData;
    data.SortNewsfeedList(isForwardSorting);
    const int total = static_cast<int>(data.PostList.size());
    const int shown = std::min(total, ShowPostCount);

    while (static_cast<int>(PostList.size()) < shown && system_) {
        auto made = system_->templates().Instantiate(PostPrefab, *PostRoots);
        UINewsfeed_Post* card = made ? made.object->GetComponent<UINewsfeed_Post>() : nullptr;
        if (!card) {
            engine::Log::Error("The newsfeed's card template " + PostPrefab + " gives no UINewsfeed_Post");
            if (made) made.object->Destroy();
            break;
        }
        PostList.push_back(card);
    }
    if (static_cast<int>(PostList.size()) > shown) {
        const auto surplus = PostList.size() - static_cast<std::size_t>(shown);
        for (std::size_t i = 0; i < surplus; ++i) {
            PostList[i]->gameObject().SetActive(false);
            PostList[i]->gameObject().Destroy();
        }
        PostList.erase(PostList.begin(), PostList.begin() + static_cast<std::ptrdiff_t>(surplus));
    }
    const bool isFold = shown > kFoldAbove;
    for (int i = 0; i < static_cast<int>(PostList.size()) && i < shown; ++i) {
        PostList[static_cast<std::size_t>(i)]->SetPostWithData(data.PostList[static_cast<std::size_t>(i)], isFold, false, false);
        data.PostList[static_cast<std::size_t>(i)]->IsRead = true;
    }
    UpdateReadMoreButton(ShowPostCount < total);
}

void UINewsfeed::UpdateReadMoreButton(bool visible) {
    ReadMoreButton->gameObject().SetActive(visible);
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
    if (!IsScrollButtom && position < 0 && ReadMoreButton->gameObject().activeSelf()) {
        ShowPostCount += kPageStep;
        UpdatePost();
        IsScrollButtom = true;
    } else if (position >= 0) {
        IsScrollButtom = false;
    }
}

}  // namespace game
