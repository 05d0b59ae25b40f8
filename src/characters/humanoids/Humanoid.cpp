/*
 * Finds a character's sibling components through one cached lookup: creation fills the three
 * handles, and a getter searches again only while its handle yields nothing.
 */
#include "characters/humanoids/Humanoid.h"

#include "characters/humanoids/HumanoidGraphicManager.h"
#include "characters/humanoids/Movement.h"
#include "platform/physics/RigidBody.h"

namespace bistro::characters {

namespace {
// A failed search is stored as null, so the next call simply searches again.
template <class T>
T* Lookup(platform::Ref<T>& cache, const platform::Component& self) {
    if (T* live = cache.Get()) return live;
    T* found = self.GetComponent<T>();
    cache = found;
    return found;
}
}  // namespace

HumanoidGraphicManager* Humanoid::GetGraphicManager() {
    return Lookup(graphicManager_, *this);
}

characters::Movement* Humanoid::GetMovement() {
    return Lookup(movement_, *this);
}

platform::RigidBody* Humanoid::GetBody() {
    return Lookup(body_, *this);
}

void Humanoid::OnCreated() {
    GetGraphicManager();
    GetMovement();
    GetBody();
}

}  // namespace bistro::characters
