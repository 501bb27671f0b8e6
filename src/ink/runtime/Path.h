#pragma once
// Paths into the story tree: "knot.stitch.0.c-1", relative ones start with "." and climb
// with "^" components.
#include <string>
#include <string_view>
#include <vector>

namespace ink::detail {

struct PathComponent {
    int index = -1; // >= 0 for an index component
    std::string name;
    bool isIndex() const { return index >= 0; }
    bool isParent() const { return index < 0 && name == "^"; }
};

struct Path {
    std::vector<PathComponent> components;
    bool relative = false;

    static Path Parse(std::string_view text);
    std::string str() const;
    size_t size() const { return components.size(); }
    bool empty() const { return components.empty(); }
};

} // namespace ink::detail
