#pragma once
// A file mapped read-only into memory for as long as the object lives: readers that seek about a
// large file (a font renderer reading its tables) read memory instead of making a system call per
// seek, and the pages stay the file's own, shared with the system's file cache.
#include <cstddef>
#include <string>

namespace engine {

class MappedFile {
public:
    // Maps `path`; on a failure the object is empty and `error` says why.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }
    explicit operator bool() const { return data_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    void Release();
    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::string error_;
};

}  // namespace engine
