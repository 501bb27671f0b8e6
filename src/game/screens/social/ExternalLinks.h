#pragma once
// The web addresses the social screens may open, as settings: resources/Config/links.json maps a
// post id to the page its confirmation box leads to,
//   {"posts": {"3901400": "https://velmora.example/feedback"}}
// Only https addresses with a host and no spaces or control characters are accepted; a missing
// file, a malformed one or a refused address is logged (naming the file and the entry) and the
// default page is used instead.
#include "engine/core/RectTransform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace game {

class ExternalLinks {
public:
    static constexpr std::string_view kConfigPath = "Config/links.json";
    // Our own feedback page, used when the setting is missing or refused.
    static constexpr std::string_view kDefaultAddress = "https://velmora.example/feedback";

    // Whether an address may be opened: "https://" followed by a host, nothing that could be
    // read as a second argument or a second line.
    static bool IsAllowed(std::string_view address);
    // The address configured for a post in the text of the configuration file (`file` names it in
    // messages), or the default.
    static std::string FromText(std::string_view text, std::int32_t postId, std::string_view file);
    // The same, read from the shipped resources.
    static std::string ForPost(const engine::Resources& resources, std::int32_t postId);
};

}  // namespace game
