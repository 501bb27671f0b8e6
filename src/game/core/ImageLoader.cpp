/*
 * Turns an id or a name into a resource path and asks the engine's resource loader for a picture
 * there. The loaders build the name and pass it on to WithDefault or LocalizedWithDefault, and
 * both end in Find, the one place that touches the resources. An empty result therefore means that
 * no engine runs or that neither the picture nor the folder's default was found.
 */
#include "game/core/ImageLoader.h"

#include "engine/core/Engine.h"
#include "game/data/GlobalDefine.h"
#include "game/base/LanguageCode.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

namespace game {
namespace {

std::int32_t CurrentLanguage() {
    // Without an engine the tables are not asked for at all, and English stands in for the
    // player's choice.
    if (!engine::Engine::Current()) return LanguageCode::English;
    const TableController* tables = TableController::Instance();
    return tables ? tables->PlayerLanguage() : LanguageCode::English;
}

}  // namespace

std::optional<PictureResource> ImageLoader::Find(const std::string& path) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return std::nullopt;
    auto file = engine->resources().Find(path, {".png", ".svg", ".jpg", ".jpeg", ".webp"});
    if (!file) return std::nullopt;
    // The path is kept as it was asked for, with no extension added; file is the match itself.
    return PictureResource{path, std::move(*file)};
}

std::optional<PictureResource> ImageLoader::WithDefault(const std::string& folder, const std::string& name) {
    if (auto picture = Find(folder + name)) return picture;
    return Find(folder + "Default");
}

std::optional<PictureResource> ImageLoader::LocalizedWithDefault(const std::string& folder, std::string_view name,
                                                                 std::int32_t language) {
    // For "Poster" in "Post/", English tries Post/Poster_EN, Post/Poster and Post/Default in turn;
    // another language starts at Post/Poster, even when an _EN picture exists.
    if (language == LanguageCode::English) {
        if (auto picture = Find(folder + std::string(name) + "_EN")) return picture;
    }
    return WithDefault(folder, std::string(name));
}

std::optional<PictureResource> ImageLoader::GetAvatarByID(std::int32_t AccountID) {
    return WithDefault(AvatarIconPath, "Avatar" + std::to_string(AccountID));
}

std::optional<PictureResource> ImageLoader::GetPlayerAvatar() { return GetAvatarByID(GlobalDefine::PlayerAccountID); }

std::optional<PictureResource> ImageLoader::LoadEmojiImage(std::string_view fileName) {
    return WithDefault(EmojiImageRoot, std::string(fileName));
}

std::optional<PictureResource> ImageLoader::LoadPostImage(std::string_view fileName) {
    // The language is asked for on each call rather than kept here.
    return LoadPostImage(fileName, CurrentLanguage());
}

std::optional<PictureResource> ImageLoader::LoadMessageImage(std::string_view name) {
    return LoadMessageImage(name, CurrentLanguage());
}

std::optional<PictureResource> ImageLoader::LoadPostImage(std::string_view fileName, std::int32_t language) {
    return LocalizedWithDefault(PostImageRoot, fileName, language);
}

std::optional<PictureResource> ImageLoader::LoadMessageImage(std::string_view name, std::int32_t language) {
    return LocalizedWithDefault(MessageImageRoot, name, language);
}

std::optional<PictureResource> ImageLoader::GetAchievementByID(std::int32_t ID) {
    // Pads to three digits without cutting longer ids: 7 gives Achievement007 and 1234 gives
    // Achievement1234.
    return WithDefault(AchievementIconPath, fmt::format("Achievement{:03}", ID));
}

std::optional<PictureResource> ImageLoader::GetDatingAppImage(std::int32_t datingAppID) {
    return WithDefault(DatingAppImagePath, std::to_string(datingAppID));
}

}  // namespace game
