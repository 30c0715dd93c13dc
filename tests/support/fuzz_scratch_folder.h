#pragma once
// A scratch game folder for fuzz targets whose reader opens its file by the game's relative name.
// The target moves into it from LLVMFuzzerInitialize, before libFuzzer reads its command line; the
// corpus folders and artifact paths given there are made absolute first, so that a relative path
// typed by hand still names the folder it named.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace fuzz_scratch_internal {
inline char* Absolute(const std::string& prefix, const std::string& path) {
    if (path.empty() || path[0] == '/') return nullptr;
    return strdup((prefix + (std::filesystem::current_path() / path).string()).c_str());
}
}  // namespace fuzz_scratch_internal

// Enters a new scratch folder (removed at exit) holding the given relative subfolders; aborts when it
// cannot, since every input would then be read from the wrong place.
inline void EnterFuzzScratchFolder(int* argc, char*** argv, const char* const* folders) {
    static const char* const kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        char* absolute = nullptr;
        if (arg[0] != '-') absolute = fuzz_scratch_internal::Absolute("", arg);
        for (const char* flag : kPathFlags)
            if (arg.rfind(flag, 0) == 0)
                absolute = fuzz_scratch_internal::Absolute(flag, arg.substr(std::strlen(flag)));
        if (absolute) (*argv)[i] = absolute;  // kept for the whole run, as libFuzzer keeps argv
    }
    static TempDir scratch;
    if (chdir(scratch.Root().c_str()) != 0) std::abort();
    for (const char* const* folder = folders; *folder; ++folder)
        if (!std::filesystem::create_directories(*folder)) std::abort();
}
