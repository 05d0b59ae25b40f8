#pragma once
// Linked GL programs kept between runs as the driver's own binaries (program binaries: GL 4.1
// or ARB_get_program_binary, offered by Mesa's 3.3 core contexts too), so that a start skips
// compiling and linking the GLSL. A stored binary is used only when its header
// (ProgramBinaryFile.h) matches these sources on this driver, its bytes check out and the
// driver takes it; anything else is built from source and stored again. Needs a current
// context.
#include <filesystem>
#include <string>

#include "platform/core/Result.h"

namespace bistro::platform {

class GlProgramCache {
public:
    // An empty folder stores nothing: every program is built from source.
    explicit GlProgramCache(std::filesystem::path folder);

    // A linked program; `name` names its file in the folder ([a-z] words, no path).
    Result<unsigned> Program(const std::string& name, const char* vertex, const char* fragment);

    // Programs of this cache that came from stored binaries.
    int loadedFromBinaries() const { return loaded_; }
    std::filesystem::path FileOf(const std::string& name) const;

private:
    unsigned FromBinary(const std::filesystem::path& file, std::uint64_t key);
    void Store(const std::filesystem::path& file, std::uint64_t key, unsigned program) const;

    std::filesystem::path folder_;
    std::string driver_;     // the identity a binary is valid for
    bool binaries_ = false;  // the context gives and takes program binaries
    int loaded_ = 0;
};

}  // namespace bistro::platform
