#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The device's writable files, one operation at a time. An operation that fails throws `std::system_error`.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// The running engine's: `Outside::files`, or else the disk.
    static FileSystem& Current();
    /// The path of a file in the app's data folder.
    static Path DataPath(std::string_view name);

    virtual bool Exists(const Path& path) = 0;
    /// None when there is no such file.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// The files directly in `folder`.
    virtual std::vector<Path> List(const Path& folder) = 0;

    /// With the folders above it; harmless when it exists.
    virtual void CreateFolder(const Path& folder) = 0;
    /// Creates or overwrites. Until `Flush`, a crash may leave any part of the bytes.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    virtual void Flush(const Path& file) = 0;
    /// Takes the place of a file at `to` in one step. Until `FlushFolder`, a crash may undo it.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Harmless when there is no such file.
    virtual void Remove(const Path& file) = 0;
    virtual void FlushFolder(const Path& folder) = 0;

    /// Whatever fails or crashes, `file` is afterwards wholly the old one or wholly the new one. Creates its folder.
    void Replace(const Path& file, std::string_view bytes);
};

class Disk : public FileSystem {
public:
    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& file) override;
    std::vector<Path> List(const Path& folder) override;
    void CreateFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Flush(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    void FlushFolder(const Path& folder) override;
};
