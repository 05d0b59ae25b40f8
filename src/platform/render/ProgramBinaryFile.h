#pragma once
// The file form of one linked GL program kept between runs: a fixed header that says which
// sources on which driver it was built from, then the driver's binary. Nothing here calls GL,
// so that the checks on a file read back from disk can be tested without a context.
//
// Layout (host byte order; the magic reads wrong on a machine of the other order):
//   magic "BISTROPB" | u32 version | u32 binary format | u64 key | u64 length | u64 checksum
//   | length bytes of binary
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace bistro::platform {

struct ProgramBinary {
    std::uint32_t format = 0;  // the GLenum the driver gave with the binary
    std::string bytes;
};

inline constexpr std::size_t kProgramBinaryHeaderBytes = 8 + 4 + 4 + 8 + 8 + 8;
// No program of ours comes near this; a larger length is damage, not a program.
inline constexpr std::size_t kMaxProgramBinaryBytes = 8u << 20;  // bytes [Limit: > 0]

// 64-bit FNV-1a, for the key and the checksum: neither is a defence against an attacker
// (whoever writes the cache folder could write any binary), only against a stale or damaged
// file.
std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t seed = 0xcbf29ce484222325ull);

// What a binary is valid for: the program's sources and the driver's identity strings.
std::uint64_t ProgramBinaryKey(std::string_view vertex, std::string_view fragment,
                               std::string_view driver);

std::string EncodeProgramBinary(std::uint64_t key, const ProgramBinary& binary);

// The binary, or why the file is refused: not one of ours, another version, built for other
// sources or another driver (stale), a length out of range or unlike the file's, or bytes
// that do not match their checksum (damaged).
Result<ProgramBinary> DecodeProgramBinary(std::string_view file, std::uint64_t expectedKey);

}  // namespace bistro::platform
