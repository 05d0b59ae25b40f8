/*
 * Gives each test a fresh application with a fake remote service and three settings objects
 * holding known defaults. Tests set parameters on the fake, then either let a manager fetch them
 * or call Activate to make a value current directly.
 */
#pragma once
// An application whose remote service is the fake, with settings objects made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/ServicesClasses.h"
#include "services/remote/InterstitialRemote.h"
#include "services/remote/PlayerSpeedRemote.h"
#include "services/remote/WorldTriggerRemote.h"

namespace bistro::services::test {

class RemoteFixture : public ::testing::Test {
protected:
    RemoteFixture() {
        RegisterServicesClasses();
        auto owned = std::make_unique<platform::FakeRemoteConfigService>(app);
        // The application takes ownership in the next step, so this pointer is kept for the tests
        // and is good while app lives.
        service = owned.get();
        platform::RemoteConfigService::Set(app, std::move(owned));

        interstitial = &app.assets().Create<InterstitialRemote>("InterstitialRemote");
        interstitial->remote_key = "Interstitial_Config";
        // In order: start delay, interval, countdown.
        interstitial->remoteObject = {120.0f, 90.0f, 3};

        speed = &app.assets().Create<PlayerSpeedRemote>("PlayerSpeedRemote");
        speed->remote_key = "playerSpeed";
        speed->remoteObject = {5.0f, 1.5f};

        trigger = &app.assets().Create<WorldTriggerRemote>("WorldTriggerRemote");
        trigger->remote_key = "worldTrigger";
    }

    // Makes `text` the active value of `key`, as after a fetch and activation.
    void Activate(const std::string& key, const std::string& text) {
        service->SetParameter(key, text);
        // The fetch is answered in the next frame, so the frame must pass before Activate can take
        // the new text over.
        service->Fetch(nullptr);
        app.Frame(0.02f);
        service->Activate();
    }

    platform::Application app;
    platform::FakeRemoteConfigService* service = nullptr;
    InterstitialRemote* interstitial = nullptr;
    PlayerSpeedRemote* speed = nullptr;
    WorldTriggerRemote* trigger = nullptr;
};

}  // namespace bistro::services::test
