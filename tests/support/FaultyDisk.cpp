/*
 * Passes file operations to the real disk while counting down to the one that must fail, and
 * remembers which files were written but not flushed.
 */
#include "support/FaultyDisk.h"

void FaultyDisk::Write(const Path& file, std::string_view bytes) {
    // Must precede `Next`, which throws at a count of 0; by then half of the bytes are on disk.
    if (operationsLeft == 0) disk.Write(file, bytes.substr(0, bytes.size() / 2));
    Next().Write(file, bytes);
    unflushed.insert(file);
}

void FaultyDisk::Flush(const Path& file) {
    Next().Flush(file);
    unflushed.erase(file);
}

void FaultyDisk::Rename(const Path& from, const Path& to) {
    Next().Rename(from, to);
    unflushed.erase(to);
    // The unflushed state moves with the content, so a crash still cuts the renamed file.
    if (unflushed.erase(from)) unflushed.insert(to);
}

Disk& FaultyDisk::Next() {
    // With a start value of 2, operations 0 and 1 pass and the third throws. After that `Error`
    // lets operations through again, as the count is negative, while `Crash` keeps throwing.
    const bool crashed = fault == Fault::Crash && operationsLeft <= 0;
    if (operationsLeft-- != 0 && !crashed) return disk;
    if (crashed) {
        for (const Path& file : std::exchange(unflushed, {})) {
            if (disk.Exists(file)) std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        }
    }
    throw std::system_error(std::make_error_code(std::errc::io_error));
}
