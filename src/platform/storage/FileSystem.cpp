/*
 * Carries out file operations through POSIX calls and std::filesystem, and builds from them a
 * replacement that survives a crash. Callers reach the files through Current, which prefers the
 * file system given to the engine. Replace uses only the virtual operations, so its order of steps
 * holds for any implementation.
 */
#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/scene/Engine.h"

namespace fs = std::filesystem;

namespace {

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path(path) {
        descriptor = Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); });
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[16384];
        while (const auto count = Checked([&] { return read(descriptor, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        // A single write may take fewer bytes than offered: if it takes 6 of 10, the view shrinks
        // to the last 4 and the loop goes on from there.
        while (!bytes.empty())
            bytes.remove_prefix(Checked([&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }

    void Flush() {
        Checked([&] { return fsync(descriptor); });
    }

private:
    /// Repeats a system call that a signal interrupts, and throws when it fails.
    template <class Call>
    std::invoke_result_t<Call> Checked(Call call) {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            // errno is copied at once, before building the exception can change it.
            if (const int error = errno; error != EINTR) {
                throw std::system_error(error, std::generic_category(), path.string());
            }
        }
    }

    fs::path path;
    int descriptor;
};

}  // namespace

FileSystem& FileSystem::Current() {
    static Disk disk;
    const std::shared_ptr<FileSystem>& given = Engine::Current().GetOutside().files;
    return given ? *given : disk;
}

fs::path FileSystem::DataPath(std::string_view name) { return Engine::Current().GetOutside().dataFolder / name; }

void FileSystem::Replace(const Path& file, std::string_view bytes) {
    // For "save.json" this is "save.json.tmp" in the same folder, because a rename cannot cross
    // file systems. The name is fixed, so two replacements of one file must not overlap; a
    // leftover from a failed one is overwritten by the next.
    const Path temporary = Path(file) += ".tmp";
    CreateFolder(file.parent_path());
    Write(temporary, bytes);
    // The bytes must be on the disk before the rename, or a crash could leave the final name on an
    // incomplete file. A step that throws keeps the later ones from running, so a failed write
    // never reaches the old file.
    Flush(temporary);
    Rename(temporary, file);
    FlushFolder(file.parent_path());
}

bool Disk::Exists(const Path& path) { return fs::exists(path); }

std::optional<std::string> Disk::Read(const Path& file) {
    // Only absence gives nullopt; a file that exists but cannot be opened or read throws.
    if (!fs::exists(file)) return std::nullopt;
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::vector<fs::path> Disk::List(const Path& folder) {
    std::vector<Path> files;
    // The order of the entries is unspecified, so a caller that needs one must sort. A folder that
    // does not exist throws.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

void Disk::CreateFolder(const Path& folder) { fs::create_directories(folder); }

void Disk::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

// fsync covers the file's data, not just what this descriptor wrote, so opening it anew is enough.
// Without O_CREAT a missing file throws.
void Disk::Flush(const Path& file) { OpenFile(file, O_WRONLY).Flush(); }
void Disk::Rename(const Path& from, const Path& to) { fs::rename(from, to); }
void Disk::Remove(const Path& file) { fs::remove(file); }
// A folder can be opened only for reading, and syncing it is what makes a rename within it last.
void Disk::FlushFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush(); }
