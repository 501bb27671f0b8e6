#pragma once
// One newsfeed post as the player sees it: its id, what the player did to it, and the table rows
// it shows (looked up on first use and kept for the tables of the current load).
#include "game/base/DateTime.h"
#include "game/base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class PostTableData;
class PostContextTableData;
class TableController;

class PostData {
public:
    std::int32_t ID = 0;
    bool IsLike = false;
    bool FirstLike = false;  // liked at least once (the like trigger fires once)
    bool IsRead = false;     // the newsfeed has shown it
    bool Unfolded = false;   // the player unfolded its long text in a list: it stays unfolded there (not saved)
    OrderedMap<std::int32_t, bool> IsCommentLike;
    std::optional<std::string> EmojiFileName;  // the player's reaction (picture name); none when absent
    OrderedMap<std::int32_t, std::optional<std::string>> CommentEmojiFileName;
    std::int32_t VoteID = 0;         // the poll option voted, 0 for none
    std::int32_t PlayerReplyID = 0;  // the reply option chosen (comment row id), 0 for none
    // Fields of the stored post this version does not know, in their wire bytes (see GameData).
    std::string UnknownFields;

    // As read from a save.
    PostData() = default;
    // A post of the Post table.
    explicit PostData(const PostTableData& row);

    // The Post row of ID. Logs "Data not exist, _PostDataTable , ID = " + ID and gives null
    // when the table has none.
    const PostTableData* PostTableDataCache() const;
    void SetPostTableDataCache(const PostTableData* row);
    // The main content row: the last PostContent row of this post with Order 1; null when none.
    const PostContextTableData* PostContextTableDataCache() const;
    void SetPostContextTableDataCache(const PostContextTableData* row);

    // Read through the cached rows; a missing row gives 0, the empty text or the smallest date.
    std::int32_t AccountID() const;
    const std::vector<std::int32_t>& TagName() const;
    std::int32_t ContentID() const;
    DateTime Time() const;
    std::int32_t Like() const;
    const std::string& ImageName() const;

    void SetNewsfeedData(const PostTableData& row) { SetPostTableDataCache(&row); }
    // The post's comments and reply options (PostContent rows with Order other than 1), in
    // table order.
    std::vector<const PostContextTableData*> GetCommentDataList() const;
    // Those written by the player's account: the reply options.
    std::vector<const PostContextTableData*> GetPlayerReplyOption() const;

    // Toggles the comment's like; a comment without an entry becomes liked.
    void SetCommentLike(std::int32_t commentID);
    bool GetCommentLikeState(std::int32_t commentID) const;
    void SetCommentEmoji(std::int32_t commentID, std::optional<std::string> fileName);
    // The comment's reaction, the empty text when none.
    std::string GetCommentEmoji(std::int32_t commentID) const;
    void SetEmojiImage(std::optional<std::string> fileName) { EmojiFileName = std::move(fileName); }
    void SetVote(std::int32_t id) { VoteID = id; }
    void SetPlayerReply(std::int32_t id) { PlayerReplyID = id; }

private:
    // The table controller whose tables the rows come from; null without one.
    static const TableController* Tables();
    bool CacheValid(const TableController* tables) const;

    mutable const PostTableData* _PostTableDataCache = nullptr;
    mutable const PostContextTableData* _PostContextTableData = nullptr;
    // The load of the tables the cached rows belong to; rows of an earlier load are looked up again.
    mutable std::uint64_t cacheGeneration_ = 0;
};

}  // namespace game
