#pragma once
// The pile of models that shows how much of one kind a place's manager holds (the cash at a
// register or a seat): one piece per `countPerEffect` units, any positive amount showing at
// least one. Pieces sit in the slots of `formation` as its children; a piece added by a
// visible addition flies from where the amount came from into its slot.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "economy/PickupGraphics.h"
#include "economy/ResourceInfo.h"
#include "economy/ResourceManager.h"
#include "items/Formation.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/sequence/Sequence.h"

namespace bistro::economy {

class ResourceStack : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourceStack";
    // Where an animated piece appears, relative to the addition's position (world units).
    static constexpr glm::vec3 kAnimatedSpawnOffset{2.0f, 2.0f, 2.0f};

    platform::Ref<ResourceManager> resourceManager;
    ResourceInfo* resource = nullptr;
    platform::Ref<items::Formation> formation;
    int countPerEffect = 1;  // units per piece, at least 1 [Limit: >= 1]
    // share of the way by share of the duration [Limit: 0..1]
    platform::AnimationCurve moveCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    float moveDuration = 0.5f;  // seconds [Limit: >= 0]
    // lift, times heightMultiplier, by share of the duration [Limit: none]
    platform::AnimationCurve heightCurve;
    float heightMultiplier = 1.0f;      // m of lift per unit of heightCurve [Limit: none]
    glm::vec3 maxPositionOffset{0.0f};  // per-axis bound of a slot's random offset, m [Limit: >= 0]
    // degrees [Limit: >= 0]
    glm::vec3 maxRotation{0.0f};  // per-axis bound of a piece's random rotation, degrees

    // Piece i sits in slot i; the last one is the top of the pile.
    std::vector<platform::Ref<PickupGraphics>> effects;
    int MovingEffects = 0;

    int MoneyPerEffect() const { return countPerEffect; }
    float MoveDuration() const { return moveDuration; }
    int ResourceCount() const;
    bool IsUpdating() const { return MovingEffects > 0; }
    // World position of the top piece, or of slot 0 when the pile is empty.
    glm::vec3 LastEffectPosition() const;
    int EffectCount() const { return static_cast<int>(effects.size()); }

    // Shows `count` units: removes pieces from the top, or adds the missing ones. Added
    // pieces fly in from `position` when `animate`, else appear in their slots at once.
    void UpdateEffects(int count, bool animate, glm::vec3 position);
    // Flies piece `index` into its slot over moveDuration. With delayCount > 0 the piece
    // is hidden for delayCount * 0.1 s first and then replaced by a fresh one.
    platform::Sequence MoveEffect(int index, int delayCount);

    void OnFirstActivated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("resourceManager", &ResourceStack::resourceManager);
        b.Field("resource", &ResourceStack::resource);
        b.Field("formation", &ResourceStack::formation);
        b.Field("countPerEffect", &ResourceStack::countPerEffect, platform::FieldRange{0, 1000});
        b.Field("moveCurve", &ResourceStack::moveCurve);
        b.Field("moveDuration", &ResourceStack::moveDuration);
        b.Field("heightCurve", &ResourceStack::heightCurve);
        b.Field("heightMultiplier", &ResourceStack::heightMultiplier);
        b.Field("maxPositionOffset", &ResourceStack::maxPositionOffset);
        b.Field("maxRotation", &ResourceStack::maxRotation);
        b.Rule("countPerEffect", "must be at least 1",
               [](const ResourceStack& s) { return s.countPerEffect >= 1; });
        b.Rule("moveDuration", "must not be negative",
               [](const ResourceStack& s) { return s.moveDuration >= 0; });
        b.Rule("resourceManager", "must name the manager the pile shows",
               [](const ResourceStack& s) { return static_cast<bool>(s.resourceManager); });
        b.Rule("resource", "must name the kind the pile shows",
               [](const ResourceStack& s) { return s.resource != nullptr; });
        b.Rule("formation", "must name the formation the pieces sit in",
               [](const ResourceStack& s) { return static_cast<bool>(s.formation); });
    }

private:
    platform::Sequence Wire();
    void OnResourceAdded(const ResourcePack& pack, glm::vec3 position);
    void OnResourceRemoved(const ResourcePack& pack);
    glm::vec3 RandomOffset();
    glm::quat RandomRotation();
    PickupGraphics* TakePiece();
    bool HasSlot(int index) const { return index >= 0 && index < static_cast<int>(effects.size()); }

    platform::EventConnection addedConnection_;
    platform::EventConnection removedConnection_;
    bool reportedMissingGraphics_ = false;
};

}  // namespace bistro::economy
