#pragma once
// A game event: a data asset that carries a notification shared by scene components of
// different scenes. Events collected by an events manager are initialised in InitOrder
// and cleared when that manager goes (the assets outlive the scene, their listeners must not).
#include "platform/core/Asset.h"

namespace bistro::frame {

class GameEventBase : public platform::Asset {
public:
    // Designer value: position in the manager's initialisation order (ascending).
    int initOrder = 0;  // position, ascending [Limit: none]
    // Set by every successful raise. For a run-once event it blocks later raises until Clear.
    bool isActive = false;

    virtual int InitOrder() const { return initOrder; }
    // When true, only the first raise after activation is delivered.
    virtual bool runOnce() const = 0;
    virtual bool hasListener() const = 0;
    // Back to inactive; kinds with listeners also drop them.
    virtual void Clear() { isActive = false; }
    // Called by the events manager once it has gathered its events.
    virtual void OnInitialize() {}

    // False for a run-once event that is already active; otherwise marks the event active.
    bool CanRaise();
    // Back to inactive without touching listeners.
    void ResetActivation() { isActive = false; }

    template <class B>
    static void Describe(B& b) {
        b.Field("initOrder", &GameEventBase::initOrder);
    }
};

}  // namespace bistro::frame
