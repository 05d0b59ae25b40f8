/*
 * Swaps the model a character wears and turns the transform it hangs under. Both work through the
 * holder, so a turn outlasts a swap: the new model takes on whatever direction the holder has
 * reached. One gradual turn runs at a time, as a sequence that ends once it is close enough to
 * snap.
 */
#include "characters/humanoids/HumanoidGraphicManager.h"

#include "characters/humanoids/HumanoidGraphic.h"
#include "characters/humanoids/Turning.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::characters {

using namespace bistro::platform;

Transform& HumanoidGraphicManager::Holder() const {
    SceneObject* holder = humanoidGraphicHolder.Get();
    return holder ? holder->transform() : transform();
}

HumanoidGraphic* HumanoidGraphicManager::GetHumanoidGraphic() const {
    return humanoidGraphic.Get();
}

void HumanoidGraphicManager::SetHumanoidGraphic(HumanoidGraphic* graphic) {
    HumanoidGraphic* old = humanoidGraphic.Get();
    // Deactivating and reactivating the same model would hand it back to its pool while
    // it is still worn.
    if (old == graphic && old) return;
    // Raised while the old model is still active and still the one worn, so listeners can detach
    // from it before it goes back to its pool.
    Unset.Raise(old);
    if (old) old->sceneObject().SetActive(false);
    humanoidGraphic = graphic;
    if (graphic) {
        SceneObject& o = graphic->sceneObject();
        o.SetActive(true);
        Transform& t = o.transform();
        t.SetParent(&Holder(), false);
        // The pose is local, so it is set after parenting; a pooled model may bring one from its
        // last use.
        t.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        t.SetLocalScale(glm::vec3(1.0f));
    }
    Set.Raise(graphic);
}

void HumanoidGraphicManager::SetGraphicForward(glm::vec3 forward) {
    Holder().SetForward(forward);
}

void HumanoidGraphicManager::GradualSetGraphicForward(std::function<glm::vec3()> wanted) {
    // An empty function therefore only halts the current turn.
    StopAllSequences();
    if (!wanted) return;
    StartSequence("TurnHolder", TurnHolder(std::move(wanted)));
}

Sequence HumanoidGraphicManager::TurnHolder(std::function<glm::vec3()> wanted) {
    for (;;) {
        const glm::vec3 target = wanted();
        Transform& holder = Holder();
        const glm::vec3 forward = holder.forward();
        const bool eitherZero = target == glm::vec3(0.0f) || forward == glm::vec3(0.0f);
        // The negated comparison also ends the loop when the angle is not a number.
        if (eitherZero || !(Turning::Angle(forward, target) > kSnapAngle)) {
            // A zero wish names no way to face; the holder stays as it is.
            if (target != glm::vec3(0.0f)) holder.SetForward(target);
            co_return;
        }
        // A frame of 0.02 s allows 7.2 degrees.
        const float limit = kGradualTurnSpeed * app().time().deltaTime;
        holder.SetRotation(Turning::Step(holder.rotation(), target, limit));
        co_await NextFrame();
    }
}

}  // namespace bistro::characters
