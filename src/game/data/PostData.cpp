/*
 * Answers questions about a post by joining its saved state with rows of the game tables. Getters
 * go through two lazily filled row pointers, and each access first calls CacheValid, which drops
 * pointers taken from an earlier table load. Missing rows or tables lead to neutral values, so
 * callers such as the newsfeed sort need no checks of their own.
 */
#include "game/data/PostData.h"

#include "engine/log/Log.h"
#include "game/data/GlobalDefine.h"
#include "game/tables/TableController.h"

namespace game {
namespace {
// Shared empties for the getters that return references; a temporary would be gone by the time the
// caller read it.
const std::vector<std::int32_t> kNoTags;
const std::string kNoText;
}  // namespace

const TableController* PostData::Tables() {
    // Only look for the tables while an engine runs; a post read outside a scene has no rows.
    if (!engine::Engine::Current()) return nullptr;
    return TableController::Instance();
}

PostData::PostData(const PostTableData& row) : ID(row.Id) { SetPostTableDataCache(&row); }

// Clears both rows when the table generation differs from the one they were stored under; having
// no tables counts as generation 0. The result only says whether a lookup is possible. On false,
// the getters return the pointer as it is, which may be null.
bool PostData::CacheValid(const TableController* tables) const {
    const std::uint64_t generation = tables ? tables->generation() : 0;
    if (cacheGeneration_ != generation) {
        _PostTableDataCache = nullptr;
        _PostContextTableData = nullptr;
        cacheGeneration_ = generation;
    }
    return tables != nullptr;
}

void PostData::SetPostTableDataCache(const PostTableData* row) {
    // Must run before the assignment: it brings the stored generation up to date. Otherwise the
    // next read would see an old generation and clear the row just set.
    CacheValid(Tables());
    _PostTableDataCache = row;
}

void PostData::SetPostContextTableDataCache(const PostContextTableData* row) {
    CacheValid(Tables());
    _PostContextTableData = row;
}

const PostTableData* PostData::PostTableDataCache() const {
    const TableController* tables = Tables();
    if (!CacheValid(tables)) return _PostTableDataCache;
    // A failed lookup is not remembered, so each later read searches and logs again.
    if (!_PostTableDataCache) {
        _PostTableDataCache = tables->_PostTable.Find(ID);
        if (!_PostTableDataCache) engine::Log::Error("Data not exist, _PostDataTable , ID = " + std::to_string(ID));
    }
    return _PostTableDataCache;
}

const PostContextTableData* PostData::PostContextTableDataCache() const {
    const TableController* tables = Tables();
    if (!CacheValid(tables)) return _PostContextTableData;
    if (!_PostContextTableData) {
        const PostContextTableData* last = nullptr;
        // Walks the whole table without stopping at a match, so with two Order 1 rows the later
        // one wins. The result is kept to avoid repeating the walk.
        for (const auto& [id, row] : tables->_PostContextTable) {
            if (row.RefPostID == ID && row.Order == 1) last = &row;
        }
        if (!last) engine::Log::Error("No main content row (Order 1) for post " + std::to_string(ID));
        _PostContextTableData = last;
    }
    return _PostContextTableData;
}

std::int32_t PostData::AccountID() const {
    const PostTableData* row = PostTableDataCache();
    return row ? row->AccountID : 0;
}

const std::vector<std::int32_t>& PostData::TagName() const {
    const PostContextTableData* row = PostContextTableDataCache();
    return row ? row->TagName : kNoTags;
}

std::int32_t PostData::ContentID() const {
    const PostContextTableData* row = PostContextTableDataCache();
    return row ? row->PostContentTID : 0;
}

DateTime PostData::Time() const {
    const PostTableData* row = PostTableDataCache();
    return row ? row->TimeStamp : DateTime::MinValue();
}

std::int32_t PostData::Like() const {
    const PostContextTableData* row = PostContextTableDataCache();
    return row ? row->LikeCount : 0;
}

const std::string& PostData::ImageName() const {
    const PostTableData* row = PostTableDataCache();
    return row ? row->ImageName : kNoText;
}

std::vector<const PostContextTableData*> PostData::GetCommentDataList() const {
    std::vector<const PostContextTableData*> comments;
    const TableController* tables = Tables();
    if (!tables) return comments;
    // Reads the table afresh on each call and returns pointers to its rows, not copies.
    for (const auto& [id, row] : tables->_PostContextTable) {
        if (row.RefPostID == ID && row.Order != 1) comments.push_back(&row);
    }
    return comments;
}

std::vector<const PostContextTableData*> PostData::GetPlayerReplyOption() const {
    std::vector<const PostContextTableData*> replies;
    for (const PostContextTableData* row : GetCommentDataList()) {
        if (row->AccountID == GlobalDefine::PlayerAccountID) replies.push_back(row);
    }
    return replies;
}

void PostData::SetCommentLike(std::int32_t commentID) {
    const bool* liked = IsCommentLike.Find(commentID);
    // No entry becomes true, true becomes false, and false becomes true; an unliked comment keeps
    // its entry.
    IsCommentLike.Set(commentID, liked ? !*liked : true);
}

bool PostData::GetCommentLikeState(std::int32_t commentID) const {
    const bool* liked = IsCommentLike.Find(commentID);
    return liked && *liked;
}

void PostData::SetCommentEmoji(std::int32_t commentID, std::optional<std::string> fileName) {
    CommentEmojiFileName.Set(commentID, std::move(fileName));
}

std::string PostData::GetCommentEmoji(std::int32_t commentID) const {
    const std::optional<std::string>* name = CommentEmojiFileName.Find(commentID);
    // Two levels can be empty: no entry for the comment, or an entry holding no name. Both give
    // the empty string.
    return name && *name ? **name : std::string();
}

}  // namespace game
