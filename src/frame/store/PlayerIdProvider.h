#pragma once
// The player's short id: five characters from [0-9a-zA-Z], drawn once with the engine's
// random numbers and kept under "playerId".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bistro::frame {

class PlayerIdProvider {
public:
    static constexpr std::string_view kAlphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The alphabet as 62 one-character strings: digits, lower case, upper case.
    static constexpr std::array<std::string_view, 62> alphaNumeric = [] {
        std::array<std::string_view, 62> a{};
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = kAlphabet.substr(i, 1);
        return a;
    }();
    static constexpr int kIdLength = 5;
    static constexpr const char* kKey = "playerId";

    // The stored id, generated first when there is none.
    static std::string Id();
    // A non-empty id is stored.
    static bool HasID();
    // Draws a new id and stores it, replacing any earlier one.
    static void GenerateID();
};

}  // namespace bistro::frame
