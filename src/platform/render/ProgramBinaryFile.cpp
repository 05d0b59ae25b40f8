/*
 * Wraps a driver's program binary in a checked header and unwraps it again. Encoding and decoding
 * go through the same fields in the same order, so a change to one needs the same change in the
 * other, and another kVersion so that files already on disk are refused. The key ties a file to
 * its sources and driver, the checksum to its payload. Decoding tests the header first and hashes
 * the payload last.
 */
#include "platform/render/ProgramBinaryFile.h"

#include <cstring>

namespace bistro::platform {

namespace {

constexpr char kMagic[8] = {'B', 'I', 'S', 'T', 'R', 'O', 'P', 'B'};
constexpr std::uint32_t kVersion = 1;

template <class T>
void Put(std::string& out, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.append(raw, sizeof(T));
}

// Uses memcpy because a field may lie misaligned for T, then moves `at` past it. It checks no
// bounds: the caller must know that sizeof(T) bytes remain.
template <class T>
T Get(std::string_view in, std::size_t& at) {
    T value;
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}

}  // namespace

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xFF would otherwise be sign-extended and flip the
        // upper bits of the hash too.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t ProgramBinaryKey(std::string_view vertex, std::string_view fragment,
                               std::string_view driver) {
    // Each part's length goes in too, so that moving text from one part to the next is
    // another key.
    std::uint64_t h = Fnv1a64({});
    for (const std::string_view part : {vertex, fragment, driver}) {
        const std::uint64_t length = part.size();
        h = Fnv1a64(std::string_view(reinterpret_cast<const char*>(&length), sizeof length), h);
        h = Fnv1a64(part, h);
    }
    return h;
}

std::string EncodeProgramBinary(std::uint64_t key, const ProgramBinary& binary) {
    std::string out;
    out.reserve(kProgramBinaryHeaderBytes + binary.bytes.size());
    out.append(kMagic, sizeof kMagic);
    Put(out, kVersion);
    Put(out, binary.format);
    Put(out, key);
    Put(out, static_cast<std::uint64_t>(binary.bytes.size()));
    Put(out, Fnv1a64(binary.bytes));
    out += binary.bytes;
    return out;
}

Result<ProgramBinary> DecodeProgramBinary(std::string_view file, std::uint64_t expectedKey) {
    // This one test covers the magic and all the Get calls below, which together read 40 bytes.
    if (file.size() < kProgramBinaryHeaderBytes)
        return Error{"shorter than its header (" + std::to_string(file.size()) + " bytes)"};
    if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)
        return Error{"not a program binary of this game"};
    std::size_t at = sizeof kMagic;
    const auto version = Get<std::uint32_t>(file, at);
    if (version != kVersion)
        return Error{"version " + std::to_string(version) + ", expected " +
                     std::to_string(kVersion)};
    ProgramBinary binary;
    binary.format = Get<std::uint32_t>(file, at);
    if (Get<std::uint64_t>(file, at) != expectedKey)
        return Error{"stale: built from other shaders or for another driver"};
    const auto length = Get<std::uint64_t>(file, at);
    const auto checksum = Get<std::uint64_t>(file, at);
    if (length == 0 || length > kMaxProgramBinaryBytes)
        return Error{"binary length " + std::to_string(length) + " out of range"};
    // The subtraction cannot wrap, as the size was tested above. Equality refuses both cut and
    // extended files: one of 140 bytes must state a length of 100.
    if (length != file.size() - kProgramBinaryHeaderBytes)
        return Error{"header says " + std::to_string(length) + " bytes, the file holds " +
                     std::to_string(file.size() - kProgramBinaryHeaderBytes)};
    binary.bytes.assign(file.substr(kProgramBinaryHeaderBytes));
    if (Fnv1a64(binary.bytes) != checksum) return Error{"damaged: the checksum does not match"};
    return binary;
}

}  // namespace bistro::platform
