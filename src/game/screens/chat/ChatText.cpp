/*
 * Builds chat text by looking up lines and account names in the tables and filling the names in;
 * without tables the lookups give empty strings.
 */
#include "game/screens/chat/ChatText.h"

#include "game/core/CompositeFormat.h"
#include "game/tables/TableController.h"

namespace game {

std::string MentionName(std::int32_t accountId) {
    const TableController* tables = TableController::Instance();
    return "<color=#0c85a8>" + (tables ? tables->GetAccountText(accountId) : std::string()) + "</color>";
}

std::string MentionText(std::int32_t textId, const std::vector<std::int32_t>& mentions) {
    const TableController* tables = TableController::Instance();
    const std::string text = tables ? tables->GetLocaliztionText(textId) : std::string();
    // A text without mentions is returned as it stands and skips FormatText.
    if (mentions.empty()) return text;
    std::vector<std::string> names;
    names.reserve(mentions.size());
    for (std::int32_t id : mentions) names.push_back(MentionName(id));
    return FormatText(textId, text, names);
}

}  // namespace game
