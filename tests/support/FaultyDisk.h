#pragma once

#include <set>

#include "platform/storage/FileSystem.h"

/// The disk, with a fault at one chosen operation.
class FaultyDisk final : public FileSystem {
public:
    enum class Fault {
        Error,  ///< That one operation fails; a write fails half-way, as on a full disk.
        Crash,  ///< Files that were not flushed are cut short, and nothing reaches the disk any more.
    };

    /// Operations count from 0.
    FaultyDisk(Fault fault, int failingOperation) : fault(fault), operationsLeft(failingOperation) {}

    bool Struck() const { return operationsLeft < 0; }

    bool Exists(const Path& path) override { return Next().Exists(path); }
    std::optional<std::string> Read(const Path& file) override { return Next().Read(file); }
    std::vector<Path> List(const Path& folder) override { return Next().List(folder); }
    void CreateFolder(const Path& folder) override { Next().CreateFolder(folder); }
    void Write(const Path& file, std::string_view bytes) override;
    void Flush(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override { Next().Remove(file); }
    void FlushFolder(const Path& folder) override { Next().FlushFolder(folder); }

private:
    /// Counts an operation, and throws in place of one that must fail.
    Disk& Next();

    Disk disk;
    Fault fault;
    int operationsLeft;
    std::set<Path> unflushed;
};
