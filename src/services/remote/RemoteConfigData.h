#pragma once
// Remote settings objects: data assets whose payload record holds tuning values the
// operators may change after release. The payload starts as the editor values; the manager
// then merges the copy cached on the device over it, and later the fetched document, which
// is cached again. Consumers read the payload when they need a value.
//
// RemoteConfigData<> is the base every settings object shares (what the manager lists);
// RemoteConfigData<T> adds the typed payload. T is a record with public fields listed by
// a Describe template, in the order the cached JSON keeps.
#include <map>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Event.h"
#include "services/remote/RemoteJson.h"

namespace bistro::services {

template <class T = void>
class RemoteConfigData;

template <>
class RemoteConfigData<void> : public platform::Asset {
public:
    // The remote parameter that holds this object's JSON document.
    std::string remote_key;

    // The payload as a map from member name to value (nothing in the game needs it).
    virtual std::map<std::string, OrderedJson> ToDictionary() const;
    // Merges the active remote document over the payload, then raises Fetched and caches
    // the result. False, with one error line and nothing changed, when the parameter is
    // missing, is not a JSON object, or has a value of the wrong kind for a member.
    virtual bool UpdateDataFromFirebase();
    // Merges the cached copy, if any, over the payload, so members an older cache lacks keep
    // their current values.
    virtual void LoadData();
    // Caches the payload under PreferenceKey as compact JSON.
    virtual void SaveData();

    // True once a remote update succeeded in this run.
    bool IsFetched() const { return isFetched_; }
    // "remote" directly followed by remote_key.
    std::string PreferenceKey() const { return "remote" + remote_key; }

protected:
    virtual OrderedJson PayloadJson() const = 0;
    // Replaces the payload with `j` read as one; false (payload unchanged) with `error`.
    virtual bool SetPayloadJson(const Json& j, std::string& error) = 0;
    virtual void RaiseFetched() = 0;

private:
    // Merges `update` over the payload; false (payload unchanged) with `error`.
    bool MergeOver(const Json& update, std::string& error);

    bool isFetched_ = false;
};

template <class T>
class RemoteConfigData : public RemoteConfigData<> {
public:
    using Payload = T;

    // Raised after a successful remote update.
    platform::Event<> Fetched;
    // Editor values are the defaults until a cached or fetched document replaces them.
    T remoteObject{};

    const T& Data() const { return remoteObject; }

    template <class B>
    static void Describe(B& b) {
        b.Field("remote_key", &RemoteConfigData<>::remote_key);
        b.Field("remoteObject", &RemoteConfigData<T>::remoteObject);
        b.Rule("remote_key", "must name the remote parameter",
               [](const RemoteConfigData<>& d) { return !d.remote_key.empty(); });
    }

protected:
    OrderedJson PayloadJson() const override { return PayloadToJson(remoteObject); }
    bool SetPayloadJson(const Json& j, std::string& error) override {
        return PayloadFromJson(j, remoteObject, error);
    }
    void RaiseFetched() override { Fetched.Raise(); }
};

}  // namespace bistro::services
