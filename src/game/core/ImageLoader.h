#pragma once
// Finds the game's pictures under their resource folders, with each folder's fallbacks: the
// English variant of post and message pictures ("_EN") for English players, then the common
// picture, then the folder's "Default". Nothing is cached; every call asks the resource loader.
//
// A PictureResource is the picture as the resource loader found it (its resource path and file).
// The image elements of the screens make their engine texture from it; when even "Default" is
// missing the result is none and the element shows nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct PictureResource {
    std::string path;  // the resource path that was found, e.g. "Post/Poster_EN"
    std::filesystem::path file;
};

class ImageLoader {
public:
    ImageLoader() = delete;

    static inline const std::string AvatarIconPath = "AvatarIcon/";
    static inline const std::string EmojiImageRoot = "Emoji/";
    static inline const std::string PostImageRoot = "Post/";
    static inline const std::string MessageImageRoot = "MessageImage/";
    static inline const std::string AchievementIconPath = "Achievement/";
    static inline const std::string DatingAppImagePath = "DatingAppImage/";

    // "AvatarIcon/Avatar" + id, else "AvatarIcon/Default".
    static std::optional<PictureResource> GetAvatarByID(std::int32_t AccountID);
    // The player's own avatar.
    static std::optional<PictureResource> GetPlayerAvatar();
    // "Emoji/" + name, else "Emoji/Default".
    static std::optional<PictureResource> LoadEmojiImage(std::string_view fileName);
    // In the player's language: see the overloads.
    static std::optional<PictureResource> LoadPostImage(std::string_view fileName);
    static std::optional<PictureResource> LoadMessageImage(std::string_view name);
    // English (10): "Post/" + name + "_EN" first; then "Post/" + name; then "Post/Default".
    static std::optional<PictureResource> LoadPostImage(std::string_view fileName, std::int32_t language);
    // The same with "MessageImage/".
    static std::optional<PictureResource> LoadMessageImage(std::string_view name, std::int32_t language);
    // "Achievement/Achievement" + id in at least three digits, else "Achievement/Default".
    static std::optional<PictureResource> GetAchievementByID(std::int32_t ID);
    // "DatingAppImage/" + id, else "DatingAppImage/Default".
    static std::optional<PictureResource> GetDatingAppImage(std::int32_t datingAppID);

    // The picture at a resource path (any picture extension), or none.
    static std::optional<PictureResource> Find(const std::string& path);

private:
    static std::optional<PictureResource> WithDefault(const std::string& folder, const std::string& name);
    static std::optional<PictureResource> LocalizedWithDefault(const std::string& folder, std::string_view name,
                                                               std::int32_t language);
};

}  // namespace game
