/*
 * Takes a program binary through EncodeProgramBinary and DecodeProgramBinary and checks that it
 * comes back whole under its own key. Variants of the same stored file, each wrong in one way,
 * must then be refused with an error that names the cause.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/render/ProgramBinaryFile.h"

namespace program_binary_file_test {

using namespace bistro::platform;

namespace {

const std::uint64_t kKey = ProgramBinaryKey("vertex source", "fragment source", "driver 1");

// The length of 24 is given because the text holds a zero byte: 12 characters, the zero, then 11
// more. Built from the bare literal, the string would end after 12 and the test would no longer
// cover zeros inside a binary.
std::string Stored() {
    ProgramBinary b;
    b.format = 0x8fff;
    b.bytes = std::string("driver bytes\0with a zero", 24);
    return EncodeProgramBinary(kKey, b);
}

TEST(ProgramBinaryFile, ReadsBackWhatItWrote) {
    auto back = DecodeProgramBinary(Stored(), kKey);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->format, 0x8fffu);
    EXPECT_EQ(back->bytes, std::string("driver bytes\0with a zero", 24));
}

TEST(ProgramBinaryFile, KeyChangesWithEverySourceAndTheDriver) {
    EXPECT_NE(kKey, ProgramBinaryKey("vertex source!", "fragment source", "driver 1"));
    EXPECT_NE(kKey, ProgramBinaryKey("vertex source", "fragment source!", "driver 1"));
    EXPECT_NE(kKey, ProgramBinaryKey("vertex source", "fragment source", "driver 2"));
    // Text moved across the border between two parts is another program.
    EXPECT_NE(kKey, ProgramBinaryKey("vertex sourcef", "ragment source", "driver 1"));
}

// Every way a stored file can be wrong is refused with its reason, never read as a binary.
TEST(ProgramBinaryFile, RefusesStaleDamagedAndForeignFiles) {
    struct Case {
        const char* what;
        std::function<std::string()> file;
        std::uint64_t key;
        const char* reason;
    };
    const auto edited = [](std::size_t at, char value) {
        // Captures by value, since the returned function runs later, in the loop, when the
        // parameters of edited are gone.
        return [at, value] {
            std::string f = Stored();
            f[at] = value;
            return f;
        };
    };
    const auto withLength = [](std::uint64_t length) {
        return [length] {
            std::string f = Stored();
            // Overwrites the eight bytes at offset 24, where the header keeps the length of the
            // binary.
            std::memcpy(f.data() + 24, &length, sizeof length);
            return f;
        };
    };
    // The stored binary has 24 bytes, so cutting one leaves 23 and appending one makes 25, the
    // numbers the reasons quote. The 64 x's are long enough to get past the header size check and
    // fail on content. The flipped byte leaves key and length right, so only a check over the
    // bytes themselves can find it.
    const Case cases[] = {
        {"empty", [] { return std::string(); }, kKey, "shorter than its header"},
        {"cut inside the header", [] { return Stored().substr(0, 20); }, kKey,
         "shorter than its header"},
        {"another file", [] { return std::string(64, 'x'); }, kKey, "not a program binary"},
        {"another version", edited(8, 2), kKey, "version 2"},
        {"other sources or driver", Stored, kKey + 1, "stale"},
        {"cut in the binary", [] { return Stored().substr(0, Stored().size() - 1); }, kKey,
         "the file holds 23"},
        {"bytes appended", [] { return Stored() + "z"; }, kKey, "the file holds 25"},
        {"zero length", withLength(0), kKey, "out of range"},
        {"huge length", withLength(std::uint64_t{1} << 40), kKey, "out of range"},
        {"a byte of the binary flipped", edited(kProgramBinaryHeaderBytes + 3, 'X'), kKey,
         "damaged"},
    };
    for (const Case& c : cases) {
        auto back = DecodeProgramBinary(c.file(), c.key);
        ASSERT_FALSE(back.ok()) << c.what;
        EXPECT_NE(back.error().find(c.reason), std::string::npos) << c.what << ": " << back.error();
    }
}

}  // namespace
}  // namespace program_binary_file_test
