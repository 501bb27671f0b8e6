#pragma once
// The resource loader: files under one resource root, found by path with names matched without
// regard to letter case and with the file extension left out ("CSV/Account" finds
// "csv/account.csv"). The tree is indexed once when the loader is made; Rescan() reads it again.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // The file for a resource path. The path may name the extension or leave it out; without one,
    // only files whose extension is in `extensions` (lower case, with the dot) count, or any file
    // when the list is empty. Among several candidates the one earliest in `extensions` wins.
    std::optional<std::filesystem::path> Find(std::string_view path,
                                              std::initializer_list<std::string_view> extensions = {}) const;
    bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions = {}) const {
        return Find(path, extensions).has_value();
    }

    // The whole file as bytes, or nothing when there is no such resource or it cannot be read.
    std::optional<std::string> LoadText(std::string_view path,
                                        std::initializer_list<std::string_view> extensions = {}) const;

    // The resource paths (as stored, with extension, relative to the root) under a folder.
    std::vector<std::string> List(std::string_view folder) const;

    void Rescan();

    // Lower-cases ASCII letters and turns '\' into '/': the key a path is matched by.
    static std::string Key(std::string_view path);

private:
    std::filesystem::path root_;
    // key of the path without extension -> files (relative, as stored)
    std::unordered_map<std::string, std::vector<std::string>> byStem_;
    // key of the full path with extension -> file
    std::unordered_map<std::string, std::string> byFull_;
};

}  // namespace engine
