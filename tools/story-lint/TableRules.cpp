// The rules on the tables: the trigger graph, the week's rules, to-do, dating, ending, post,
// achievement and account rows, the InkVariable names, and the screen templates.
#include "Content.h"

#include "engine/ui/TemplateFactory.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/base/LanguageCode.h"
#include "game/story/StoryTags.h"
#include "game/tables/CsvReader.h"
#include "game/tables/ResourcesLoader.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace lint {

namespace fs = std::filesystem;
using game::TriggerType;

namespace {

constexpr std::int32_t kDayStart = 10000000;      // start of story day d: + d
constexpr std::int32_t kDayEnd = 10000100;        // end of story day d: + d
// Week 1 gives 10000020, which is also what kDayStart would give for day 20. Both are SPECIAL
// events, so the two meanings stay apart only while the story has fewer than 20 days.
constexpr std::int32_t kPlayerPostSkip = 10000019;  // the player skipped week w's post: + w
constexpr std::int32_t kDatingWeek = 10000601;
// Both ends belong to the range. kEndingFirst is also the one target CheckTriggers accepts in
// place of a week's day end.
constexpr std::int32_t kEndingFirst = 99999999, kEndingLast = 999999999;

// The defaulted comparison orders by type and then by id, which lets Event be a map key. The type
// is part of the identity: inserting a post and liking it carry the same id but are two different
// events.
struct Event {
    TriggerType type;
    std::int32_t id;
    auto operator<=>(const Event&) const = default;
};

std::string EventName(const Event& e) { return fmt::format("({}, {})", game::EnumName(e.type), e.id); }

// The event a rule's action raises; nothing when it raises none.
std::optional<Event> RaisedBy(const game::TriggerTableData& rule) {
    switch (rule.TargetType) {
    case TriggerType::SPECIAL:
        // These SPECIAL targets are where a chain stops, so they get no edge in the graph that
        // CheckTriggers builds and can never be part of a cycle.
        if (rule.TargetID == kDatingWeek || (rule.TargetID >= kEndingFirst && rule.TargetID <= kEndingLast)) return std::nullopt;
        return Event{TriggerType::SPECIAL, rule.TargetID};
    case TriggerType::POST: return Event{TriggerType::POST, rule.TargetID};
    case TriggerType::FLAG: return Event{TriggerType::FLAG, rule.TargetID};
    default: return std::nullopt;
    }
}

// False in every incomplete case: no row, no text for one of the languages, or an empty text.
bool HasBothTexts(const game::TableController& t, std::int32_t tid) {
    const auto* row = t._LocalizationTable.Find(tid);
    if (!row) return false;
    const std::string* zh = row->Text(game::LanguageCode::ChineseTraditional);
    const std::string* en = row->Text(game::LanguageCode::English);
    return zh && !zh->empty() && en && !en->empty();
}

// The first story in c.stories that declares the name wins, so the type and place a caller reports
// are those of that story even if a later week declares the name differently. The pointer leads
// into c.stories.
const VarDecl* DeclaredAnywhere(const Content& c, const std::string& name) {
    for (const StorySource& s : c.stories) {
        if (const auto it = s.vars.find(name); it != s.vars.end()) return &it->second;
    }
    return nullptr;
}

class TableCheck {
public:
    // Dereferences c.tables, so the tables must have loaded before CheckTriggers or CheckTables is
    // called; neither tests for it. The object keeps references only and must not outlive the
    // content or the diagnostics.
    TableCheck(const Content& c, Diagnostics& out) : c_(c), t_(*c.tables), out_(out) {}

    void Error(const std::string& table, std::int32_t id, std::string rule, std::string message) {
        out_.Error(c_.CsvFile(table), c_.RowLine(table, id), 1, std::move(rule), std::move(message));
    }
    // One error covers a missing row and a missing language alike. `rule` is the name the error is
    // filed under, which lets each table report its texts under its own rule.
    void Text(const std::string& table, std::int32_t id, std::int32_t tid, const std::string& rule, const char* what) {
        if (!HasBothTexts(t_, tid)) {
            Error(table, id, rule, fmt::format("{} text {} is not in Localization.csv in both languages", what, tid));
        }
    }

    const Content& c_;
    const game::TableController& t_;
    Diagnostics& out_;
};

// Collected once, because options are stored inside the content rows and a lookup for every VOTE
// rule would otherwise scan the whole table each time.
std::set<std::int32_t> PollOptions(const game::TableController& t) {
    std::set<std::int32_t> ids;
    for (const auto& [id, row] : t._PostContextTable) {
        for (const auto& option : row.VoteData) ids.insert(option.OptionID);
    }
    return ids;
}

std::set<std::int32_t> NodeIds(const Content& c) {
    std::set<std::int32_t> ids;
    for (const StorySource& s : c.stories) {
        for (const TaggedLine& line : s.lines) {
            // Two tags are enough to have a node id, so a line that fails the tag count still
            // counts as a node here, and rules that fire on it are not reported on top of that.
            if (line.tags.size() > 1) {
                if (const auto id = game::ReadInt32(line.tags[1])) ids.insert(*id);
            }
        }
    }
    return ids;
}

}  // namespace

// Works in three passes: the first checks each rule alone and records which event leads to which,
// the second walks that graph for cycles, and the third asks for the rules that every written week
// needs.
void CheckTriggers(const Content& c, Diagnostics& out) {
    TableCheck check(c, out);
    const auto& t = *c.tables;
    const std::set<std::int32_t> polls = PollOptions(t);
    const std::set<std::int32_t> nodes = NodeIds(c);

    // What fires each rule, and what it fires.
    std::map<Event, std::vector<std::pair<std::int32_t, Event>>> edges;
    for (const auto& [id, rule] : t._TriggerTable) {
        const Event from{rule.TriggerType, rule.TriggerID};
        // The edge carries the rule's id. A rule that fires on (SPECIAL, 10000003) and inserts
        // post P gives an edge to (POST, P), from which all rules on that post's arrival carry on.
        // Rules that raise nothing add no edge.
        if (const auto to = RaisedBy(rule)) edges[from].emplace_back(id, *to);
        if (rule.TargetType == TriggerType::POST && !t._PostTable.Contains(rule.TargetID)) {
            check.Error("Trigger", id, "trigger-target", fmt::format("rule {} inserts post {}, which Post.csv lacks", id, rule.TargetID));
        }
        // Stays empty when the id is found, and also for the event types that have no table to
        // look in; any other content completes the error text below.
        std::string missing;
        switch (rule.TriggerType) {
        case TriggerType::INKCALLBACK:
            if (!t._InkVariableTable.Contains(rule.TriggerID)) missing = "an InkVariable row";
            break;
        case TriggerType::POST:
        case TriggerType::LIKE:
            if (!t._PostTable.Contains(rule.TriggerID)) missing = "a post";
            break;
        case TriggerType::VOTE:
            if (!polls.contains(rule.TriggerID)) missing = "a poll option";
            break;
        case TriggerType::TODOLIST:
            if (!t._TodoListRefTable.Contains(rule.TriggerID)) missing = "a TodoListRef row";
            break;
        case TriggerType::DATINGAPP:
            if (!t._DatingAppTable.Contains(rule.TriggerID)) missing = "a DatingApp row";
            break;
        case TriggerType::MESSAGENODE:
            // Only the weeks that are written can be checked.
            if (c.Story(rule.TriggerID / 100000 % 100) && !nodes.contains(rule.TriggerID)) missing = "a node of its week's story";
            break;
        default: break;
        }
        if (!missing.empty()) {
            check.Error("Trigger", id, "trigger-event",
                        fmt::format("rule {} fires on {}, but {} is not {}", id, EventName(from), rule.TriggerID, missing));
        }
    }

    // Cycles: a chain of rules that leads back to an event still being dispatched never ends.
    std::map<Event, int> state;  // 1 on the path, 2 done
    std::vector<std::pair<std::int32_t, Event>> path;
    std::set<std::int32_t> reported;
    // Depth-first walk that keeps `path` equal to the rules followed from the root to here.
    // Reading edges[e] may add an empty entry while outer calls, and the loop that starts the
    // walks, are still iterating over the map. That works because inserting into a std::map leaves
    // iterators and references valid; an unordered_map would not promise it for iterators.
    std::function<void(const Event&)> visit = [&](const Event& e) {
        state[e] = 1;
        for (const auto& [rule, to] : edges[e]) {
            path.emplace_back(rule, to);
            if (state[to] == 1) {
                // The cycle runs from the edge that entered `to` on the path (or from the root).
                std::size_t start = 0;
                // Take rule 1 from A to B, rule 2 from B to C and rule 3 from C to B, starting at
                // A. path[0] enters B, so start becomes 1 and the chain reads "2 -> 3", leaving
                // out rule 1, which only leads into the cycle. If no earlier edge enters `to`, it
                // is the root and start stays 0. The last edge is left out because it is the one
                // that closes the cycle.
                for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                    if (path[i].second == to) start = i + 1;
                }
                std::string chain;
                for (std::size_t i = start; i < path.size(); ++i) chain += (chain.empty() ? "" : " -> ") + std::to_string(path[i].first);
                // Cycles are told apart by their first rule, so several that begin with the same
                // rule give one error.
                if (reported.insert(path[start].first).second) {
                    check.Error("Trigger", path[start].first, "trigger-cycle",
                                fmt::format("rules {} lead back to {}: the chain never ends", chain, EventName(to)));
                }
            } else if (state[to] == 0) {
                visit(to);
            }
            // Must undo the emplace_back above on every way through the loop, or the next sibling
            // would be reported with rules that are not on its path.
            path.pop_back();
        }
        state[e] = 2;
    };
    for (const auto& [from, list] : edges) {
        // Events already reached from an earlier start are done and need no second walk. Starting
        // from every event that has rules covers cycles that no other event leads into.
        if (state[from] == 0) visit(from);
    }

    // The rules each written week needs.
    auto hasRule = [&](TriggerType type, std::int32_t id, std::optional<std::int32_t> target = std::nullopt) {
        for (const auto& [rid, rule] : t._TriggerTable) {
            if (rule.TriggerType == type && rule.TriggerID == id && (!target || rule.TargetID == *target)) return true;
        }
        return false;
    };
    for (const StorySource& s : c.stories) {
        if (s.week <= 0) continue;
        if (!hasRule(TriggerType::SPECIAL, kDayStart + s.week)) {
            out.Error(c.CsvFile("Trigger"), 0, 0, "day-start",
                      fmt::format("no rule fires on the start of day {} ({}): the week posts nothing", s.week, kDayStart + s.week));
        }
        // 0 stands for no row found. If several rows give DayEnd this week's value, the last one
        // in table order is used.
        std::int32_t dayEndRow = 0;
        for (const auto& [id, row] : t._InkVariableTable) {
            if (row.VariableName == "DayEnd" && row.VariableValue == s.week) dayEndRow = id;
        }
        if (!dayEndRow) {
            // The chain to prove is DayEnd = week, its InkVariable row, then a rule on that row.
            // For week 3 the rule must target 10000103, or 99999999 when the week leads to the
            // ending instead of a next day.
            out.Error(c.CsvFile("InkVariable"), 0, 0, "day-end-rule", fmt::format("no InkVariable row DayEnd = {}", s.week));
        } else if (!hasRule(TriggerType::INKCALLBACK, dayEndRow, kDayEnd + s.week) &&
                   !hasRule(TriggerType::INKCALLBACK, dayEndRow, kEndingFirst)) {
            check.Error("InkVariable", dayEndRow, "day-end-rule",
                        fmt::format("no Trigger rule turns DayEnd = {} (row {}) into the day's end {}", s.week, dayEndRow, kDayEnd + s.week));
        }
    }
    for (const auto& [id, row] : t._InkVariableTable) {
        // An AppWeek row needs a rule that opens the dating week; no particular week is asked for,
        // as the event has a single id for all of them.
        if (row.VariableName == "AppWeek" && !hasRule(TriggerType::INKCALLBACK, id, kDatingWeek)) {
            check.Error("InkVariable", id, "app-week", fmt::format("AppWeek = {} (row {}) has no rule to {}", row.VariableValue.value_or(0), id, kDatingWeek));
        }
    }

    // The player's posts: two or three candidates a week, and a rule for skipping them.
    std::map<int, std::vector<std::int32_t>> candidates;
    for (const auto& [id, post] : t._PostTable) {
        // The week is the two digits above the last four of the post id: 1030200 / 10000 = 103,
        // and 103 % 100 = 3. Only weeks with at least one player post get an entry, so a week
        // without them is not reported.
        if (post.AccountID == game::GlobalDefine::PlayerAccountID) candidates[id / 10000 % 100].push_back(id);
    }
    for (const auto& [week, ids] : candidates) {
        if (ids.size() < 2 || ids.size() > 3) {
            // The error concerns the whole group, so it is placed at the first candidate's row.
            // The list cannot be empty, because an entry exists only once an id was added.
            check.Error("Post", ids.front(), "player-post",
                        fmt::format("week {} offers {} player posts; offer two or three", week, ids.size()));
        }
        if (!hasRule(TriggerType::SPECIAL, kPlayerPostSkip + week)) {
            check.Error("Post", ids.front(), "player-post",
                        fmt::format("week {} has player posts but no rule for skipping them ({})", week, kPlayerPostSkip + week));
        }
    }
}

void CheckTables(const Content& c, Diagnostics& out) {
    TableCheck check(c, out);
    const auto& t = *c.tables;
    const std::int32_t player = game::GlobalDefine::PlayerAccountID;

    for (const auto& [id, row] : t._InkVariableTable) {
        if (row.VariableName == "Week") {
            check.Error("InkVariable", id, "ink-variable", "Week belongs to each week's story; it is never an InkVariable row");
            continue;
        }
        if (row.VariableType == game::InkVariableType::Other) {
            check.Error("InkVariable", id, "ink-variable", "the type is neither int nor bool; the game ignores the row");
            // The row has no usable type, so comparing it with the story's declaration below would
            // only add a second error.
            continue;
        }
        const VarDecl* v = DeclaredAnywhere(c, row.VariableName);
        if (!v) {
            check.Error("InkVariable", id, "ink-variable", fmt::format("no story declares {}", row.VariableName));
        } else if ((row.VariableType == game::InkVariableType::Bool) != (v->type == VarDecl::Type::Bool)) {
            check.Error("InkVariable", id, "ink-variable",
                        fmt::format("{} is {} here, but {}:{} declares it = {}", row.VariableName, row.VariableType == game::InkVariableType::Bool ? "bool" : "int",
                                    ShownPath(v->place.file), v->place.line, v->value));
        }
        // An int row stands for one value of the variable, so it needs that value; a bool row may
        // leave it out.
        if (row.VariableType == game::InkVariableType::Int && !row.VariableValue) {
            check.Error("InkVariable", id, "ink-variable", fmt::format("int row {} has no value to fire on", row.VariableName));
        }
    }

    for (const auto& [id, row] : t._TodoListTable) {
        if (row.FixOption.size() != 3 || row.RandomOption.size() != 6 || row.OptionQuantity != 8) {
            check.Error("TodoList", id, "todo-row",
                        fmt::format("row {} has {} fixed and {} random options and quantity {}; a week offers 3 fixed, 6 random, quantity 8",
                                    id, row.FixOption.size(), row.RandomOption.size(), row.OptionQuantity));
        }
        const StorySource* story = c.Story((id - game::GlobalDefine::TodoListBaseID) / 100);
        for (const auto* options : {&row.FixOption, &row.RandomOption}) {
            for (const auto& [option, tid] : *options) {
                const auto* ref = t._TodoListRefTable.Find(option);
                // The null test has to come first, as `ref` is read both here and in the next
                // branch.
                if (!ref || ref->InkVariable.empty()) {
                    check.Error("TodoList", id, "todo-row", fmt::format("option {} has no TodoListRef row with its variable", option));
                } else if (story && !story->vars.contains(ref->InkVariable)) {
                    check.Error("TodoListRef", option, "todo-row", fmt::format("{} does not declare {}", story->name, ref->InkVariable));
                }
                check.Text("TodoList", id, tid, "todo-row", "option");
            }
        }
    }

    // An empty table is accepted as a game without the app; without this test it would be reported
    // for having 0 profiles of each sort.
    if (!t._DatingAppTable.empty()) {
        int important = 0, others = 0;
        for (const auto& [id, row] : t._DatingAppTable) {
            (row.IsImportant ? important : others) += 1;
            // One half of a two-way match: here each profile needs its reference row, and the loop
            // over _DatingAppInkRefTable below asks that each reference row has its profile.
            if (!t._DatingAppInkRefTable.Contains(id)) check.Error("DatingApp", id, "dating-row", fmt::format("profile {} has no DatingAppRef row", id));
            if (!t._AccountTable.Contains(row.AccountID)) check.Error("DatingApp", id, "dating-row", fmt::format("account {} does not exist", row.AccountID));
            check.Text("DatingApp", id, row.DescID, "dating-row", "description");
            if (!game::ImageLoader::Find(game::ImageLoader::DatingAppImagePath + std::to_string(id))) {
                // The app falls back to its default picture, so this does not stop play.
                out.Warning(c.CsvFile("DatingApp"), c.RowLine("DatingApp", id), 1, "picture",
                            fmt::format("profile {} has no photo {}{}", id, game::ImageLoader::DatingAppImagePath, id));
            }
        }
        if (important != 3 || others != 5) {
            out.Error(c.CsvFile("DatingApp"), 0, 0, "dating-row",
                      fmt::format("{} important and {} other profiles; the app draws from 3 important and 5 others", important, others));
        }
    }
    // The app's results go into the story of the week after an app week, which must declare them.
    std::vector<const StorySource*> afterApp;
    for (const auto& [id, row] : t._InkVariableTable) {
        if (row.VariableName != "AppWeek") continue;
        if (const auto week = row.VariableValue) {
            // With AppWeek = 2 the story of week 3 is the one that must declare the results. If
            // that week is not written there is nothing to check yet.
            if (const StorySource* s = c.Story(*week + 1)) afterApp.push_back(s);
        }
    }
    // Needs afterApp to be filled already. One name is tested against each story that follows an
    // app week, so one row can give several errors, and none when there is no such story.
    auto declaredAfterApp = [&](const std::string& table, std::int32_t id, const std::string& name) {
        for (const StorySource* s : afterApp) {
            if (!s->vars.contains(name)) {
                check.Error(table, id, "ink-variable", fmt::format("{} follows an app week but does not declare {}", s->name, name));
            }
        }
    };
    for (const auto& [id, row] : t._DatingAppInkRefTable) {
        if (!t._DatingAppTable.Contains(id)) check.Error("DatingAppRef", id, "dating-row", fmt::format("{} is no DatingApp profile", id));
        declaredAfterApp("DatingAppRef", id, row.InkVariable);
    }
    for (const auto& [id, row] : t._DatingProfileRefTable) declaredAfterApp("DatingProfileRef", id, row.InkVariable);

    for (const auto& [id, row] : t._EndingTable) {
        if (row.EndingText.size() != 3) {
            check.Error("Ending", id, "ending-row", fmt::format("ending {} has {} lines; every ending has three", id, row.EndingText.size()));
        }
        for (const std::int32_t tid : row.EndingText) check.Text("Ending", id, tid, "ending-row", "ending line");
    }
    // The week whose day end leads to the ending defines the three ending scenes.
    for (const auto& [rid, rule] : t._TriggerTable) {
        // Keeps only the rules that turn a story variable into an ending; both ends of the range
        // count as endings.
        if (rule.TriggerType != TriggerType::INKCALLBACK || rule.TargetID < kEndingFirst || rule.TargetID > kEndingLast) continue;
        const auto* var = t._InkVariableTable.Find(rule.TriggerID);
        // Only a DayEnd row tells which week is the last one. A rule on any other variable, or on
        // a row that does not exist, leaves `week` empty and is passed over.
        const auto week = var && var->VariableName == "DayEnd" ? var->VariableValue : std::nullopt;
        const StorySource* last = week ? c.Story(*week) : nullptr;
        if (!last) continue;
        for (const char* name : {"EndingScene_Mirror", "EndingScene_Pack", "EndingScene_Trip"}) {
            const auto v = last->vars.find(name);
            // The variable must be an int and its starting value must be the id of an Ending row,
            // so that there is an ending to show even if the story never assigns another one.
            if (v == last->vars.end() || v->second.type != VarDecl::Type::Int) {
                out.Error(last->file, 1, 1, "ending-vars", fmt::format("the last week, {}, declares no int {}", last->name, name));
            } else if (const auto key = game::ReadInt32(v->second.value); !key || !t._EndingTable.Contains(*key)) {
                out.Error(v->second.place.file, v->second.place.line, v->second.place.column, "ending-vars",
                          fmt::format("{} starts at {}, which is no Ending row", name, v->second.value));
            }
        }
    }

    for (const auto& [id, row] : t._AchevementTable) {
        const VarDecl* v = DeclaredAnywhere(c, row.InkVarName);
        // A null `v` passes this test when the name has the right prefix, so that the branch below
        // can say more exactly that no story declares it.
        if (!row.InkVarName.starts_with("Achievement_") || (v && v->type != VarDecl::Type::Bool)) {
            check.Error("Achievement", id, "ink-variable", fmt::format("{} is no true/false Achievement_ variable", row.InkVarName));
        } else if (!v) {
            check.Error("Achievement", id, "ink-variable", fmt::format("no story declares {}", row.InkVarName));
        }
        check.Text("Achievement", id, row.Name, "achievement", "name");
        check.Text("Achievement", id, row.Description, "achievement", "description");
    }

    for (const auto& [id, row] : t._AccountTable) {
        check.Text("Account", id, row.NameTID, "account", "name");
        check.Text("Account", id, row.ProfileTID, "account", "profile");
        if (!game::ImageLoader::Find(game::ImageLoader::AvatarIconPath + "Avatar" + std::to_string(id))) {
            check.Error("Account", id, "picture", fmt::format("account {} has no avatar {}Avatar{}", id, game::ImageLoader::AvatarIconPath, id));
        }
    }

    // Posts and their content rows.
    std::map<std::int32_t, const game::PostContextTableData*> mainRow;
    for (const auto& [id, row] : t._PostContextTable) {
        // Only the first Order-1 row of a post is kept. The pointers lead into the table and are
        // used further down to read the like count.
        if (row.Order == 1 && !mainRow.contains(row.RefPostID)) mainRow[row.RefPostID] = &row;
    }
    for (const auto& [id, post] : t._PostTable) {
        if (!t._AccountTable.Contains(post.AccountID)) check.Error("Post", id, "post", fmt::format("author {} is not an account", post.AccountID));
        // Follows the same order as the picture check on story lines: a missing file is reported
        // first, and the English variant is asked for only when some file exists. A post with no
        // picture name passes both.
        if (!post.ImageName.empty() && !game::ImageLoader::Find(game::ImageLoader::PostImageRoot + post.ImageName) &&
            !game::ImageLoader::Find(game::ImageLoader::PostImageRoot + post.ImageName + "_EN")) {
            check.Error("Post", id, "picture", fmt::format("picture \"{}\" is not under {}", post.ImageName, game::ImageLoader::PostImageRoot));
        } else if (!post.ImageName.empty() && c.PictureHasWords(game::ImageLoader::PostImageRoot, post.ImageName) &&
                   !game::ImageLoader::Find(game::ImageLoader::PostImageRoot + post.ImageName + "_EN")) {
            check.Error("Post", id, "picture",
                        fmt::format("picture \"{}\" has words on it but no English variant {}{}_EN", post.ImageName,
                                    game::ImageLoader::PostImageRoot, post.ImageName));
        }
        const auto main = mainRow.find(id);
        if (main == mainRow.end()) {
            check.Error("Post", id, "post", fmt::format("post {} has no Order-1 row in PostContent.csv", id));
        } else if (main->second->LikeCount <= 0 && post.AccountID != player) {
            check.Error("PostContent", main->second->Id, "post", fmt::format("post {} shows no like count", id));
        }
    }
    std::optional<game::CsvGrid> raw;
    // The parsed table no longer shows what the cells held, so the file is read a second time as
    // plain cells. If it cannot be loaded, `raw` stays empty and the poll option check at the end
    // is skipped.
    if (const auto text = game::ResourcesLoader::LoadCSV("PostContent")) raw = game::CSVReaderBase::SplitCsvGrid(text->text, "PostContent");
    std::map<std::int32_t, std::pair<std::int32_t, bool>> comments;  // post -> first comment row, any shown
    for (const auto& [id, row] : t._PostContextTable) {
        if (!t._PostTable.Contains(row.RefPostID)) check.Error("PostContent", id, "post", fmt::format("row {} belongs to post {}, which Post.csv lacks", id, row.RefPostID));
        if (!t._AccountTable.Contains(row.AccountID)) check.Error("PostContent", id, "post", fmt::format("author {} is not an account", row.AccountID));
        check.Text("PostContent", id, row.PostContentTID, "post", "content");
        // Reply options are known by their distance from the post's id: for post 1030200 the rows
        // 1030241 to 1030249 are replies. They are kept out of the comment count below.
        const std::int32_t offset = id - row.RefPostID;
        const bool reply = offset >= 41 && offset <= 49;
        if (reply && row.AccountID != player) {
            check.Error("PostContent", id, "post", fmt::format("reply option {} is written by {}; replies are the player's ({})", id, row.AccountID, player));
        }
        if (row.Order > 1 && !reply && row.AccountID != player) {
            // The entry starts as {0, false}, so 0 means no comment row seen yet. The bindings are
            // references into the map: `first` keeps the row to report and `shown` turns true at
            // the first visible comment and stays so.
            auto& [first, shown] = comments[row.RefPostID];
            if (!first) first = id;
            shown = shown || row.IsShow;
        }
        if (!row.VoteData.empty()) {
            float sum = 0;
            for (const auto& option : row.VoteData) {
                sum += option.Result;
                check.Text("PostContent", id, option.OptionTID, "post", "poll option");
            }
            // The margin allows for rounded shares: three options of 0.33 add up to 0.99 and pass,
            // while 0.5 and 0.3 give 0.8 and are reported.
            if (std::fabs(sum - 1.0f) > 0.05f) {
                check.Error("PostContent", id, "post", fmt::format("poll results add up to {:.2f}; they show shares of about 1", sum));
            }
        }
    }
    for (const auto& [post, comment] : comments) {
        if (!comment.second) {
            check.Error("PostContent", comment.first, "post",
                        fmt::format("post {} has comments but none with IsShow True: the card shows none until opened", post));
        }
    }
    // A poll option with a text but no id above 0 is dropped when the table loads.
    if (raw) {
        // Starts at 1 to pass over the heading row. Cells are addressed as column, then row, and
        // rows whose first cell is no number are skipped.
        for (int r = 1; r < raw->Rows(); ++r) {
            const auto idCell = (*raw)(0, r);
            const auto id = idCell ? game::ReadInt32(*idCell) : std::nullopt;
            if (!id) continue;
            // Each row has room for four options of three columns: the ids are in columns 5, 8, 11
            // and 14, each with its text id in the column after it.
            for (int group = 0; group < 4; ++group) {
                const auto optionId = (*raw)(5 + 3 * group, r);
                const auto optionTid = (*raw)(6 + 3 * group, r);
                // A missing cell and one that is no number both count as 0, so an unused group
                // with neither id nor text gives 0 and 0 and is not reported.
                const std::int32_t oid = optionId ? game::ReadInt32(*optionId).value_or(0) : 0;
                const std::int32_t otid = optionTid ? game::ReadInt32(*optionTid).value_or(0) : 0;
                if (oid <= 0 && otid > 0) {
                    check.Error("PostContent", *id, "post", fmt::format("poll option {} has text {} but id {}; ids are above 0", group + 1, otid, oid));
                }
            }
        }
    }
}

// Tests each template in two steps, first whether it parses and then whether the game's own
// factory can build it, so one that parses can still fail for a part it lacks.
void CheckTemplates(const Content& c, Diagnostics& out) {
    const fs::path folder = c.resources / "UIComponent";
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code forms keep a missing or unreadable folder from throwing; the loop then simply
    // ends.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting keeps the order of the reports the same from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            (void)engine::ui::TemplateFactory::Parse(file.stem().string(), "UIComponent/" + file.filename().string(), text.str());
        } catch (const std::exception& e) {
            out.Error(file, 0, 0, "template", e.what());
            // A template that does not parse cannot be built, and its error has been given.
            continue;
        }
        // Without the factory or a canvas only the parsing can be checked, so the remaining files
        // still go through the first step.
        if (!c.templates || !c.canvas) continue;
        // Made as the game makes it: each screen and item binds its parts, and says which is missing.
        const engine::ui::InstantiateResult made = c.templates->Instantiate(file.stem().string(), *c.canvas);
        // What was built served only for this test and is destroyed again before the next file, so
        // screens do not pile up on the shared canvas.
        if (!made) out.Error(file, 0, 0, "screen-parts", made.error);
        else made.object->Destroy();
    }
}

}  // namespace lint
