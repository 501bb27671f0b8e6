#include "game/data/GameData.h"

#include "engine/core/Engine.h"
#include "game/base/LanguageCode.h"

#include <utility>

namespace game {

void GameData::Init() {
    engine::Engine* engine = engine::Engine::Current();
    Init(engine ? engine->platform().Language() : LanguageCode::English);
}

void GameData::Init(std::int32_t deviceLanguage) {
    Music = true;
    SoundEffect = true;
    MessageWaiting = true;
    const bool chinese = deviceLanguage == LanguageCode::Chinese || deviceLanguage == LanguageCode::ChineseSimplified ||
                         deviceLanguage == LanguageCode::ChineseTraditional;
    Language = chinese ? LanguageCode::ChineseTraditional : LanguageCode::English;
}

void GameData::SortNewsfeedList(bool forward) {
    // An exchange sort, as the newsfeed has always been ordered: for each i, every j from i on
    // is compared with the post at i and swapped in when it belongs before it.
    const std::size_t n = PostList.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            const PostData& a = *PostList[i];
            const PostData& b = *PostList[j];
            const bool swap = forward ? a.Time() > b.Time() : PostDataComparer(a, b) < 0;
            if (swap) std::swap(PostList[i], PostList[j]);
        }
    }
}

std::int32_t GameData::PostDataComparer(const PostData& p1, const PostData& p2) {
    if (p1.IsRead && !p2.IsRead) return -1;
    if (!p1.IsRead && p2.IsRead) return 1;
    const DateTime t1 = p1.Time();
    const DateTime t2 = p2.Time();
    return t1 < t2 ? -1 : (t1 == t2 ? 0 : 1);
}

}  // namespace game
