#pragma once
// The services layer of the platform the game is published on, started once per run with
// the name of the environment (its project's "production", say). The desktop has no such
// layer: it only checks the name and answers in a later frame, as the real one would.
#include <functional>
#include <memory>
#include <string>

namespace bistro::platform {

class Application;

class GamingServices {
public:
    // An empty text when the layer is ready, else why it is not.
    using Done = std::function<void(const std::string& error)>;

    virtual ~GamingServices() = default;
    // Asynchronous: `done` runs on the main thread in a later frame, never inside the call.
    virtual void Initialize(const std::string& environment, Done done) = 0;

    static GamingServices& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<GamingServices> services);
};

class DesktopGamingServices final : public GamingServices {
public:
    explicit DesktopGamingServices(Application& app) : app_(app) {}
    void Initialize(const std::string& environment, Done done) override;

private:
    Application& app_;
};

}  // namespace bistro::platform
