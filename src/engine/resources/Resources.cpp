#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) { Rescan(); }

std::string Resources::Key(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        if (c == '\\') c = '/';
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    while (!key.empty() && key.front() == '/') key.erase(key.begin());
    return key;
}

void Resources::Rescan() {
    byStem_.clear();
    byFull_.clear();
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) return;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::follow_directory_symlink, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        files.push_back(fs::relative(it->path(), root_, ec).generic_string());
    }
    std::sort(files.begin(), files.end());
    for (const auto& rel : files) {
        std::string key = Key(rel);
        byFull_.emplace(key, rel);
        auto slash = key.rfind('/');
        auto dot = key.rfind('.');
        std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? key.substr(0, dot) : key;
        byStem_[stem].push_back(rel);
    }
}

static std::string LowerExtension(std::string_view rel) {
    auto slash = rel.rfind('/');
    auto dot = rel.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return Resources::Key(rel.substr(dot));
}

std::optional<fs::path> Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    std::string key = Key(path);
    if (auto full = byFull_.find(key); full != byFull_.end()) {
        bool allowed = extensions.size() == 0 ||
                       std::find(extensions.begin(), extensions.end(), LowerExtension(full->second)) != extensions.end();
        if (allowed) return root_ / full->second;
    }
    auto it = byStem_.find(key);
    if (it == byStem_.end()) return std::nullopt;
    if (extensions.size() == 0) return root_ / it->second.front();
    for (auto ext : extensions) {
        for (const auto& rel : it->second) {
            if (LowerExtension(rel) == ext) return root_ / rel;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    auto file = Find(path, extensions);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::string prefix = Key(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (const auto& [key, rel] : byFull_) {
        if (key.compare(0, prefix.size(), prefix) == 0) out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
