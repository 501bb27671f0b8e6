#pragma once
// The content tables, one line each and nowhere else: the resource name under "CSV/", the row
// record, the member of TableController that holds the rows, and the number of columns of the
// shipped file. TableController's members, its loading, the fuzz target, the tests of the shipped
// set and the benchmark all expand this list, so adding a table is a line here, a row record and
// its CSV file.
//
// X(Name, RowRecord, Member, Columns)
#include "game/tables/AccountTableData.h"
#include "game/tables/AchievementTableData.h"
#include "game/tables/ContentData.h"
#include "game/tables/DatingAppRefTableData.h"
#include "game/tables/DatingAppTableData.h"
#include "game/tables/DatingProfileRefTableData.h"
#include "game/tables/EmojiTableData.h"
#include "game/tables/EndingTableData.h"
#include "game/tables/InkVariableData.h"
#include "game/tables/PostContextTableData.h"
#include "game/tables/PostTableData.h"
#include "game/tables/TodoListRefTableData.h"
#include "game/tables/TodoListTableData.h"
#include "game/tables/TriggerTableData.h"

// The tables kept as rows by id, in loading order.
#define VELMORA_ROW_TABLES(X)                                           \
    X(Localization, ContentData, _LocalizationTable, 3)                 \
    X(InkVariable, InkVariableData, _InkVariableTable, 4)               \
    X(Account, AccountTableData, _AccountTable, 9)                      \
    X(Post, PostTableData, _PostTable, 4)                               \
    X(PostContent, PostContextTableData, _PostContextTable, 22)         \
    X(Trigger, TriggerTableData, _TriggerTable, 5)                      \
    X(TodoList, TodoListTableData, _TodoListTable, 26)                  \
    X(TodoListRef, TodoListRefTableData, _TodoListRefTable, 4)          \
    X(DatingApp, DatingAppTableData, _DatingAppTable, 5)                \
    X(DatingAppRef, DatingAppRefTableData, _DatingAppInkRefTable, 3)    \
    X(DatingProfileRef, DatingProfileRefTableData, _DatingProfileRefTable, 2) \
    X(Ending, EndingTableData, _EndingTable, 4)                         \
    X(Achievement, AchievementTableData, _AchevementTable, 4)

// The table read last, into the emoji -> picture dictionary rather than rows.
#define VELMORA_DICTIONARY_TABLE(X) X(Emoji, EmojiTableData, EmojiAndUnicodeDictionary, 4)

// Every table, in loading order.
#define VELMORA_TABLES(X) VELMORA_ROW_TABLES(X) VELMORA_DICTIONARY_TABLE(X)
