#pragma once
// Opening a web address in the system's browser. The window hands it to xdg-open; headless
// runs and tests, where no one is at a screen, log and record the request and start nothing.
#include <memory>
#include <string>
#include <vector>

namespace bistro::platform {

class Application;

// Only http and https addresses with a host and no spaces or control characters are
// opened: anything else could make the opener run a local file or another handler.
bool IsWebAddress(const std::string& url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the address was handed to the system (not that a page was shown).
    virtual bool Open(const std::string& url) = 0;

    // The application's opener: a RecordingUrlOpener unless Set replaced it (the window
    // sets the desktop one).
    static UrlOpener& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<UrlOpener> opener);
};

// Starts `program url` with the address as its own argument (never through a shell) and
// does not wait for it. Gives false, with a warning, for an address IsWebAddress refuses
// or when the program cannot be started.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool Open(const std::string& url) override;

private:
    std::string program_;
};

// Logs and remembers every address it is asked to open, and starts nothing; refuses the
// ones IsWebAddress refuses.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace bistro::platform
