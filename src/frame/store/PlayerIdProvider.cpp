/*
 * Keeps a random player id in the application's preferences: Id makes one when none is stored and
 * then reads it back, so later calls return the same id.
 */
#include "frame/store/PlayerIdProvider.h"

#include "platform/core/Application.h"

namespace bistro::frame {

static_assert(PlayerIdProvider::kAlphabet.size() == PlayerIdProvider::alphaNumeric.size());

std::string PlayerIdProvider::Id() {
    if (!HasID()) GenerateID();
    return platform::Application::Current().prefs().GetString(kKey);
}

bool PlayerIdProvider::HasID() {
    return !platform::Application::Current().prefs().GetString(kKey).empty();
}

void PlayerIdProvider::GenerateID() {
    platform::Application& app = platform::Application::Current();
    std::string id;
    for (int i = 0; i < kIdLength; ++i) {
        const int index = app.random().Range(0, static_cast<int>(alphaNumeric.size()));
        id += alphaNumeric[static_cast<std::size_t>(index)];
    }
    // Replaces an id that is already stored; Id checks HasID first for this reason.
    app.prefs().SetString(kKey, id);
}

}  // namespace bistro::frame
