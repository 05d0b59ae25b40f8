/*
 * Hands out linked programs, from a stored driver binary where one fits and from source otherwise.
 * Program derives a key from both sources and the driver's identity, tries FromBinary, and on zero
 * links from source and passes the result to Store. Trouble with a cache file is only logged, so
 * it costs time but never the program.
 */
#include "platform/render/GlProgramCache.h"

#include <epoxy/gl.h>

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/data/BoundedFile.h"
#include "platform/render/GlProgram.h"
#include "platform/render/ProgramBinaryFile.h"

namespace bistro::platform {

namespace fs = std::filesystem;

namespace {

std::string GlString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

}  // namespace

GlProgramCache::GlProgramCache(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    GLint formats = 0;
    // Without support the count stays 0, binaries_ stays false and Program goes straight to the
    // source.
    if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary"))
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    binaries_ = formats > 0;
    // Part of each key, so a changed vendor, renderer or version string makes older binaries stop
    // matching.
    driver_ = GlString(GL_VENDOR) + '\n' + GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION) +
              '\n' + GlString(GL_SHADING_LANGUAGE_VERSION);
}

fs::path GlProgramCache::FileOf(const std::string& name) const {
    return folder_ / (name + ".glprogram");
}

Result<unsigned> GlProgramCache::Program(const std::string& name, const char* vertex,
                                         const char* fragment) {
    if (!binaries_) return LinkProgram(vertex, fragment);
    const fs::path file = FileOf(name);
    const std::uint64_t key = ProgramBinaryKey(vertex, fragment, driver_);
    if (const GLuint p = FromBinary(file, key)) return p;
    auto built = LinkProgram(vertex, fragment, true);
    if (built) Store(file, key, *built);
    return built;
}

unsigned GlProgramCache::FromBinary(const fs::path& file, std::uint64_t key) {
    std::error_code ec;
    // A missing file is the normal first run and is passed over without a log line.
    if (!fs::exists(file, ec)) return 0;
    Result<std::string> text =
        ReadBoundedFile(file, kProgramBinaryHeaderBytes + kMaxProgramBinaryBytes);
    if (!text) {
        Log::Info("shader cache {}: {}; building from source", file.string(), text.error());
        return 0;
    }
    Result<ProgramBinary> binary = DecodeProgramBinary(*text, key);
    if (!binary) {
        Log::Info("shader cache {}: {}; building from source", file.string(), binary.error());
        return 0;
    }
    GLuint p = glCreateProgram();
    glProgramBinary(p, binary->format, binary->bytes.data(),
                    static_cast<GLsizei>(binary->bytes.size()));
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        // A driver update that kept its version strings: its own check says no.
        glDeleteProgram(p);
        Log::Info("shader cache {}: the driver refused the binary; building from source",
                  file.string());
        return 0;
    }
    ++loaded_;
    return p;
}

void GlProgramCache::Store(const fs::path& file, std::uint64_t key, unsigned program) const {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A binary over the limit is not stored, since FromBinary caps its read at the same size.
    if (length <= 0 || static_cast<std::size_t>(length) > kMaxProgramBinaryBytes) return;
    ProgramBinary binary;
    binary.bytes.resize(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.bytes.data());
    if (written <= 0) return;
    // The driver may write fewer bytes than it announced; only those written are kept.
    binary.bytes.resize(static_cast<std::size_t>(written));
    binary.format = format;

    // Written beside and renamed into place, so that a reader never sees half a file.
    const auto fail = [&](const std::string& why) {
        Log::Warning("shader cache {} not written: {} (the next start builds it again)",
                     file.string(), why);
    };
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return fail(ec.message());
    const fs::path part = fs::path(file).concat(".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::string encoded = EncodeProgramBinary(key, binary);
        out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
        // Closing flushes the stream, so a full disk shows up in the check below and not after the
        // rename.
        out.close();
        if (!out) {
            fs::remove(part, ec);
            return fail("cannot write " + part.string());
        }
    }
    fs::rename(part, file, ec);
    if (ec) {
        // The message is copied first because the remove below overwrites ec.
        const std::string why = ec.message();
        fs::remove(part, ec);
        fail(why);
    }
}

}  // namespace bistro::platform
