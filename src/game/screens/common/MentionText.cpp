/*
 * Wraps account names in colour markup and puts them into localized texts through FormatText.
 */
#include "game/screens/common/MentionText.h"

#include "game/base/CompositeFormat.h"
#include "game/tables/TableController.h"

namespace game {

std::string MentionName(const TableController& tables, std::int32_t accountId) {
    return "<color=" + std::string(kMentionColor) + ">" + tables.GetAccountText(accountId) + "</color>";
}

std::string MentionText(const TableController& tables, std::int32_t textId, const std::vector<std::int32_t>& mentions) {
    std::string text = tables.GetLocaliztionText(textId);
    // Returned without formatting, so braces in a text that has no mentions are shown as they
    // stand.
    if (mentions.empty()) return text;
    std::vector<std::string> names;
    names.reserve(mentions.size());
    for (std::int32_t id : mentions) names.push_back(MentionName(tables, id));
    return FormatText(textId, text, names);
}

}  // namespace game
