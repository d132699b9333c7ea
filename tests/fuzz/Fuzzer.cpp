// libFuzzer's way in. tools/fuzz runs it as `fuzzer CORPUS_FOLDER [-option...]`; the folder is named after the reader.

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "fuzz/Readers.h"
#include "platform/storage/FileSystem.h"

namespace {

const Reader* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path given = *argc > 1 ? (*argv)[1] : "";
    // A single input, such as one that crashed, lies in its reader's folder.
    const bool isCorpus = std::filesystem::is_directory(given);
    const std::string name = (isCorpus ? given : given.parent_path()).filename();
    for (const Reader& reader : AllReaders()) {
        if (reader.name == name) chosen = &reader;
    }
    if (!chosen) {
        fmt::print(stderr, "There is no reader named \"{}\"\n", name);
        std::exit(EXIT_FAILURE);
    }
    if (!isCorpus) return 0;
    int number = 0;
    for (const std::string& sample : chosen->samples())
        Disk().Write(given / fmt::format("sample-{}", ++number), sample);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
