#pragma once
// Where the player's save lives on this machine.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bistro::platform {

class SaveFolder {
public:
    // Reads one environment variable; empty when it is unset.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    // The first that applies: the --save option, $BISTRO_SAVE_DIR, $XDG_DATA_HOME/bistro,
    // $HOME/.local/share/bistro, else "bistro-save" in the working folder (with a warning).
    // Empty variables count as unset, and so does a relative XDG_DATA_HOME, as the XDG
    // base directory rules require.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& cliOverride);
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& cliOverride,
                                         const EnvLookup& env);
};

}  // namespace bistro::platform
