#pragma once
// Lists: the definitions a story declares (LIST name = a, b, c) and list values, which keep
// their items in insertion order (that order decides LIST_RANDOM and ties of LIST_MAX, as in
// the reference runtime) and remember the definitions they came from.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ink::detail {

struct ListItem {
    std::string origin; // "?" when unknown
    std::string item;
    std::string fullName() const { return origin + "." + item; }
    bool operator==(const ListItem& o) const { return origin == o.origin && item == o.item; }
    // "origin.item" (or just "item") as stored in JSON and typed by players of the API.
    static ListItem FromFullName(std::string_view fullName);
};

struct ListDefinition {
    std::string name;
    std::vector<std::pair<std::string, int>> items; // in declaration order

    const int* valueOf(std::string_view itemName) const;
    const std::string* itemWithValue(int value) const;
};

class ListDefinitions {
public:
    void add(ListDefinition def) { defs_.push_back(std::make_unique<ListDefinition>(std::move(def))); }
    const ListDefinition* find(std::string_view name) const;
    const std::vector<std::unique_ptr<ListDefinition>>& all() const { return defs_; }
    // A list item named "item" or "origin.item" anywhere in the definitions (the last
    // definition wins for a bare name, as in the reference runtime).
    bool findItem(std::string_view name, ListItem& item, int& value) const;

private:
    std::vector<std::unique_ptr<ListDefinition>> defs_;
};

struct ListEntry {
    ListItem item;
    int value;
};

class InkList {
public:
    std::vector<ListEntry> items;
    std::vector<const ListDefinition*> origins;
    bool originsKnown = false; // false: the reference runtime's "origins == null"
    std::optional<std::vector<std::string>> initialOriginNames = std::vector<std::string>();

    int count() const { return static_cast<int>(items.size()); }
    int indexOf(const ListItem& item) const;
    bool contains(const ListItem& item) const { return indexOf(item) >= 0; }
    void add(const ListItem& item, int value); // no-op when present
    void set(const ListItem& item, int value);
    void remove(const ListItem& item);

    // Origin names: from the items when there are any, else the remembered ones.
    std::optional<std::vector<std::string>> originNames() const;
    void setInitialOriginNames(const std::optional<std::vector<std::string>>& names) { initialOriginNames = names; }
    void resolveOrigins(const ListDefinitions& defs);

    const ListEntry* maxItem() const;
    const ListEntry* minItem() const;
    const ListDefinition* originOfMaxItem() const;
    std::vector<ListEntry> ordered() const;
    std::string toString() const;

    InkList unionWith(const InkList& other) const;
    InkList without(const InkList& other) const;
    InkList intersect(const InkList& other) const;
    bool containsAll(const InkList& other) const;
    bool equals(const InkList& other) const;
    bool greaterThan(const InkList& other) const;
    bool greaterThanOrEquals(const InkList& other) const;
    bool lessThan(const InkList& other) const;
    bool lessThanOrEquals(const InkList& other) const;
    InkList inverse() const;
    InkList all() const;
    InkList maxAsList() const;
    InkList minAsList() const;
    InkList subRange(int minValue, int maxValue) const;
};

using ListPtr = std::shared_ptr<InkList>;

} // namespace ink::detail
