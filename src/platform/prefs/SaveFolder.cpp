/*
 * Chooses a save folder by walking a fixed list of sources and returning the first usable one; the
 * path is only computed, not created or checked on disk.
 */
#include "platform/prefs/SaveFolder.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace bistro::platform {
namespace fs = std::filesystem;

fs::path SaveFolder::Resolve(const std::optional<fs::path>& cliOverride) {
    return Resolve(cliOverride, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied at once, because a later change to the environment may invalidate the pointer
        // getenv returned.
        return std::string(value);
    });
}

fs::path SaveFolder::Resolve(const std::optional<fs::path>& cliOverride, const EnvLookup& env) {
    if (cliOverride && !cliOverride->empty()) return *cliOverride;
    auto nonEmpty = [&](const char* name) {
        auto value = env(name);
        // An empty value becomes nullopt, so the tests below need only check presence.
        return value && !value->empty() ? value : std::nullopt;
    };
    if (auto dir = nonEmpty("BISTRO_SAVE_DIR")) return fs::path(*dir);
    if (auto xdg = nonEmpty("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / "bistro";
    }
    if (auto home = nonEmpty("HOME")) return fs::path(*home) / ".local" / "share" / "bistro";
    Log::Warning("No HOME, XDG_DATA_HOME or BISTRO_SAVE_DIR; saving in ./bistro-save");
    return fs::path("bistro-save");
}

}  // namespace bistro::platform
