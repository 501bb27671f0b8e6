/*
 * Implements list values as small vectors of items, together with the name lookups over the
 * declared definitions. An item is identified by origin and item name; its value plays no part in
 * membership. The set operations build new lists and leave both operands alone. inverse, all and
 * originOfMaxItem read the origins vector, so resolveOrigins must have filled it first. An empty
 * list has no items to tell where it came from, which is why some operations store the origin
 * names in initialOriginNames.
 */
#include "ink/runtime/InkList.h"

#include <algorithm>
#include <cctype>

namespace ink::detail {

ListItem ListItem::FromFullName(std::string_view fullName) {
    ListItem li;
    size_t dot = fullName.find('.');
    // Without a dot the origin stays empty. With two dots, "a.b.c" gives origin "a" and item "b";
    // the rest is dropped.
    if (dot == std::string_view::npos) {
        li.item = std::string(fullName);
    } else {
        li.origin = std::string(fullName.substr(0, dot));
        std::string_view rest = fullName.substr(dot + 1);
        size_t dot2 = rest.find('.');
        li.item = std::string(dot2 == std::string_view::npos ? rest : rest.substr(0, dot2));
    }
    return li;
}

const int* ListDefinition::valueOf(std::string_view itemName) const {
    // The result points into items, so it holds only while that vector is unchanged.
    for (auto& [n, v] : items)
        if (n == itemName) return &v;
    return nullptr;
}

const std::string* ListDefinition::itemWithValue(int value) const {
    // If two items share a value, the one declared first is returned.
    for (auto& [n, v] : items)
        if (v == value) return &n;
    return nullptr;
}

const ListDefinition* ListDefinitions::find(std::string_view name) const {
    for (auto& d : defs_)
        if (d->name == name) return d.get();
    return nullptr;
}

bool ListDefinitions::findItem(std::string_view name, ListItem& item, int& value) const {
    // Only the first dot splits the name, so "a.b.c" looks for item "b.c" in list "a". item and
    // value are written only on success.
    size_t dot = name.find('.');
    if (dot != std::string_view::npos) {
        const ListDefinition* def = find(name.substr(0, dot));
        if (!def) return false;
        const int* v = def->valueOf(name.substr(dot + 1));
        if (!v) return false;
        item = ListItem{def->name, std::string(name.substr(dot + 1))};
        value = *v;
        return true;
    }
    bool found = false;
    for (auto& d : defs_) {
        if (const int* v = d->valueOf(name)) {
            item = ListItem{d->name, std::string(name)};
            value = *v;
            found = true;
        }
    }
    return found;
}

int InkList::indexOf(const ListItem& item) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].item == item) return static_cast<int>(i);
    return -1;
}

void InkList::add(const ListItem& item, int value) {
    // A present item keeps its old value, unlike with set.
    if (!contains(item)) items.push_back({item, value});
}

void InkList::set(const ListItem& item, int value) {
    int i = indexOf(item);
    // Overwriting in place keeps the item's position, and with it the insertion order.
    if (i >= 0) items[static_cast<size_t>(i)].value = value;
    else items.push_back({item, value});
}

void InkList::remove(const ListItem& item) {
    int i = indexOf(item);
    if (i >= 0) items.erase(items.begin() + i);
}

std::optional<std::vector<std::string>> InkList::originNames() const {
    if (!items.empty()) {
        std::vector<std::string> names;
        names.reserve(items.size());
        // One name per item, so repeats are possible; resolveOrigins filters them.
        for (auto& e : items) names.push_back(e.item.origin);
        return names;
    }
    return initialOriginNames;
}

void InkList::resolveOrigins(const ListDefinitions& defs) {
    auto names = originNames();
    // With no names at all, origins and originsKnown stay as they were.
    if (!names) return;
    origins.clear();
    originsKnown = true;
    for (auto& n : *names) {
        const ListDefinition* d = defs.find(n);
        // Names without a definition are skipped, so originsKnown can be true while origins is
        // empty.
        if (d && std::find(origins.begin(), origins.end(), d) == origins.end()) origins.push_back(d);
    }
}

const ListEntry* InkList::maxItem() const {
    const ListEntry* m = nullptr;
    for (auto& e : items)
        if (!m || e.value > m->value) m = &e;
    return m;
}

const ListEntry* InkList::minItem() const {
    const ListEntry* m = nullptr;
    for (auto& e : items)
        if (!m || e.value < m->value) m = &e;
    return m;
}

const ListDefinition* InkList::originOfMaxItem() const {
    const ListEntry* m = maxItem();
    if (!m) return nullptr;
    // Null also when the item's origin is not among the resolved origins.
    for (auto* o : origins)
        if (o->name == m->item.origin) return o;
    return nullptr;
}

// Orders origin names the way a locale-aware comparison does for plain identifiers:
// letters compare without case first, and lower case comes before upper case on a tie.
static int compareNames(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The casts matter because tolower is undefined for negative char values.
        int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only by names that are equal apart from case: "apple" sorts before "Apple".
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    return 0;
}

std::vector<ListEntry> InkList::ordered() const {
    std::vector<ListEntry> v = items;
    // Sorts by value, then origin name; items equal in both keep their insertion order.
    std::stable_sort(v.begin(), v.end(), [](const ListEntry& x, const ListEntry& y) {
        if (x.value == y.value) return compareNames(x.item.origin, y.item.origin) < 0;
        return x.value < y.value;
    });
    return v;
}

std::string InkList::toString() const {
    std::string s;
    bool first = true;
    for (auto& e : ordered()) {
        if (!first) s += ", ";
        first = false;
        s += e.item.item;
    }
    return s;
}

InkList InkList::unionWith(const InkList& other) const {
    InkList u = *this;
    u.initialOriginNames = originNames();
    // For an item in both lists, the value from other wins.
    for (auto& e : other.items) u.set(e.item, e.value);
    return u;
}

InkList InkList::without(const InkList& other) const {
    InkList r = *this;
    // Saved before the removal: taking a.x from a list holding only a.x leaves it empty, yet
    // originNames still gives "a".
    r.initialOriginNames = originNames();
    for (auto& e : other.items) r.remove(e.item);
    return r;
}

InkList InkList::intersect(const InkList& other) const {
    InkList r;
    // Order and values come from this list. The result starts fresh, so it carries no origins.
    for (auto& e : items)
        if (other.contains(e.item)) r.set(e.item, e.value);
    return r;
}

bool InkList::containsAll(const InkList& other) const {
    // An empty list contains nothing and is contained in nothing, not even in another empty list.
    if (other.items.empty() || items.empty()) return false;
    for (auto& e : other.items)
        if (!contains(e.item)) return false;
    return true;
}

bool InkList::equals(const InkList& other) const {
    // add and set keep items unique, so equal counts and a one-way check suffice. Values are not
    // compared.
    if (other.count() != count()) return false;
    for (auto& e : items)
        if (!other.contains(e.item)) return false;
    return true;
}

bool InkList::greaterThan(const InkList& o) const {
    if (items.empty()) return false;
    if (o.items.empty()) return true;
    // The whole range must lie above the other: {3, 4} beats {1, 2}, but {2, 4} does not, as 2 is
    // not above 2.
    return minItem()->value > o.maxItem()->value;
}

bool InkList::greaterThanOrEquals(const InkList& o) const {
    if (items.empty()) return false;
    if (o.items.empty()) return true;
    // Here the ranges may overlap, as the low ends and high ends are compared separately: {2, 4}
    // against {1, 4} holds.
    return minItem()->value >= o.minItem()->value && maxItem()->value >= o.maxItem()->value;
}

bool InkList::lessThan(const InkList& o) const {
    // Testing o first makes two empty lists compare false.
    if (o.items.empty()) return false;
    if (items.empty()) return true;
    return maxItem()->value < o.minItem()->value;
}

bool InkList::lessThanOrEquals(const InkList& o) const {
    // Two empty lists are false here and in greaterThanOrEquals, although equals accepts them.
    if (o.items.empty()) return false;
    if (items.empty()) return true;
    return maxItem()->value <= o.maxItem()->value && minItem()->value <= o.minItem()->value;
}

InkList InkList::inverse() const {
    InkList r;
    // Covers the full definitions of the resolved origins, so without origins the result is empty.
    for (auto* o : origins)
        for (auto& [n, v] : o->items) {
            ListItem li{o->name, n};
            if (!contains(li)) r.add(li, v);
        }
    return r;
}

InkList InkList::all() const {
    InkList r;
    for (auto* o : origins)
        for (auto& [n, v] : o->items) r.set(ListItem{o->name, n}, v);
    return r;
}

InkList InkList::maxAsList() const {
    InkList r;
    if (auto* m = maxItem()) r.add(m->item, m->value);
    return r;
}

InkList InkList::minAsList() const {
    InkList r;
    if (auto* m = minItem()) r.add(m->item, m->value);
    return r;
}

InkList InkList::subRange(int minValue, int maxValue) const {
    InkList r;
    if (items.empty()) return r;
    // Keeps the origin names even if no item falls within the bounds.
    r.initialOriginNames = originNames();
    // Both bounds are inclusive, and the result's insertion order becomes the sorted order.
    for (auto& e : ordered())
        if (e.value >= minValue && e.value <= maxValue) r.add(e.item, e.value);
    return r;
}

} // namespace ink::detail
