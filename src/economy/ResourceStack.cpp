/*
 * Shows a manager's amount of one kind as a pile of models. Added and removed events, and two
 * counts at start-up, all lead to UpdateEffects, which trims or extends the effects list at its
 * end until it has the wanted length. Pieces that are not animated go straight to their formation
 * slot, while the others get a MoveEffect sequence that flies them there by index. MovingEffects
 * counts the running flights, so each way out of MoveEffect lowers it.
 */
#include "economy/ResourceStack.h"

#include <algorithm>

#include "economy/MathUtil.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::economy {

using namespace bistro::platform;

namespace {
// The pause between pieces of a delayed flight, per step of delayCount (seconds).
constexpr float kDelayStep = 0.1f;
}  // namespace

int ResourceStack::ResourceCount() const {
    const ResourceManager* m = resourceManager.Get();
    return m ? MathUtil::ClampToInt(m->GetResourceCount(resource)) : 0;
}

// Falls back from the top piece to the formation's first slot, then to the pile's own position, so
// callers get a usable point even when the pile is empty.
glm::vec3 ResourceStack::LastEffectPosition() const {
    if (!effects.empty()) {
        if (const PickupGraphics* top = effects.back().Get()) return top->transform().position();
    }
    if (items::Formation* f = formation.Get()) return f->GetWorldPosition(0);
    return transform().position();
}

glm::vec3 ResourceStack::RandomOffset() {
    Random& r = app().random();
    return {r.Range(-maxPositionOffset.x, maxPositionOffset.x),
            r.Range(-maxPositionOffset.y, maxPositionOffset.y),
            r.Range(-maxPositionOffset.z, maxPositionOffset.z)};
}

glm::quat ResourceStack::RandomRotation() {
    Random& r = app().random();
    return Math::Euler({r.Range(-maxRotation.x, maxRotation.x),
                        r.Range(-maxRotation.y, maxRotation.y),
                        r.Range(-maxRotation.z, maxRotation.z)});
}

PickupGraphics* ResourceStack::TakePiece() {
    PickupGraphics* model = resource ? resource->Graphics() : nullptr;
    if (!model) {
        // The flag limits the error to one per pile, as each later update would try again and fail
        // the same way.
        if (!reportedMissingGraphics_) {
            reportedMissingGraphics_ = true;
            Log::Error(
                "ResourceStack on \"{}\": the kind \"{}\" has no pile model; the pile stays empty",
                sceneObject().name(), resource ? resource->Id() : std::string("(none)"));
        }
        return nullptr;
    }
    items::Formation* f = formation.Get();
    Transform* parent = f ? &f->transform() : &transform();
    PickupGraphics* piece = model->Create(false, parent, glm::vec3(0.0f), RandomRotation());
    if (piece) piece->transform().SetLocalScale(glm::vec3(1.0f));
    return piece;
}

void ResourceStack::UpdateEffects(int count, bool animate, glm::vec3 position) {
    // Any positive count shows at least one piece. With 5 units per piece, 3 units give 1 piece,
    // 12 give 2, and 0 gives none.
    const std::size_t wanted =
        count <= 0 ? 0 : static_cast<std::size_t>(std::max(1, count / std::max(1, countPerEffect)));
    // Pieces leave from the end only, so the indices held by flights of lower pieces stay right.
    while (effects.size() > wanted) {
        Ref<PickupGraphics> top = effects.back();
        effects.pop_back();
        if (PickupGraphics* p = top.Get()) p->sceneObject().SetActive(false);
    }
    while (effects.size() < wanted) {
        PickupGraphics* piece = TakePiece();
        // Stopping here also ends the loop, which could not reach the wanted length without a
        // model.
        if (!piece) return;
        const int index = static_cast<int>(effects.size());
        effects.emplace_back(piece);
        if (animate) {
            // The world position is set before the flight starts, because MoveEffect reads its
            // starting point from the piece.
            piece->transform().SetPosition(position + kAnimatedSpawnOffset);
            StartSequence("MoveEffect", MoveEffect(index, 0));
        } else {
            items::Formation* f = formation.Get();
            const glm::vec3 slot = f ? f->GetLocalPosition(index) : glm::vec3(0.0f);
            piece->transform().SetLocalPosition(slot + RandomOffset());
        }
    }
}

Sequence ResourceStack::MoveEffect(int index, int delayCount) {
    ++MovingEffects;
    PickupGraphics* piece =
        HasSlot(index) ? effects[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!piece) {
        --MovingEffects;
        co_return;
    }
    items::Formation* f = formation.Get();
    const glm::vec3 start = piece->transform().localPosition();
    const glm::vec3 target = (f ? f->GetLocalPosition(index) : glm::vec3(0.0f)) + RandomOffset();
    // The rotation the piece was created with is the one it lands in. Without a delay the flight
    // starts from it too, so the piece does not turn on the way.
    const glm::quat targetRotation = piece->transform().localRotation();

    if (delayCount > 0) {
        piece->sceneObject().SetActive(false);
        co_await WaitSeconds(static_cast<float>(delayCount) * kDelayStep);
        // The pile may have shrunk during the wait, so the slot is checked and the model and
        // formation are fetched afresh.
        if (!HasSlot(index)) {
            --MovingEffects;
            co_return;
        }
        PickupGraphics* model = resource ? resource->Graphics() : nullptr;
        f = formation.Get();
        piece =
            model ? model->Create(false, f ? &f->transform() : &transform(), start, targetRotation)
                  : nullptr;
        if (!piece) {
            --MovingEffects;
            co_return;
        }
        piece->transform().Rotate({0.0f, app().random().Range(180.0f, 360.0f), 0.0f}, Space::Self);
        piece->transform().SetLocalScale(glm::vec3(1.0f));
        effects[static_cast<std::size_t>(index)] = Ref<PickupGraphics>(piece);
    }

    const glm::quat startRotation = piece->transform().localRotation();
    const double startTime = app().time().time;
    // The piece is looked up again each frame, since UpdateEffects can drop the slot between two
    // frames.
    while (HasSlot(index)) {
        piece = effects[static_cast<std::size_t>(index)].Get();
        if (!piece) break;
        // A duration of 0 or less gives t = 1, so the piece is placed in a single pass and nothing
        // is divided by zero.
        const float t = moveDuration > 0.0f
                            ? static_cast<float>((app().time().time - startTime) / moveDuration)
                            : 1.0f;
        const float a = std::clamp(moveCurve.Evaluate(t), 0.0f, 1.0f);
        const float h = heightMultiplier * heightCurve.Evaluate(t);
        // The lift is scaled by the progress along with the path: with h = 2 and a = 0.5 the piece
        // is raised by 1.
        piece->transform().SetLocalPositionAndRotation(
            start + (target + transform().up() * h - start) * a,
            glm::slerp(startRotation, targetRotation, a));
        if (t >= 1.0f) break;
        co_await NextFrame();
    }
    --MovingEffects;
}

Sequence ResourceStack::Wire() {
    UpdateEffects(ResourceCount(), false, transform().position());
    // The manager loads its save when it is first activated, which may come after the pile.
    co_await NextFrame();
    // Loading adds discreetly and so raises no ResourceAdded, which means the pile must count
    // again by itself. If nothing changed, this call does nothing.
    UpdateEffects(ResourceCount(), false, transform().position());
}

void ResourceStack::OnResourceAdded(const ResourcePack& pack, glm::vec3 position) {
    if (pack.resourceInfo == resource) UpdateEffects(ResourceCount(), true, position);
}

// The pack's count is 0 here, so the amount is read from the manager, which has already lowered
// it. The position matters only if a piece has to be added.
void ResourceStack::OnResourceRemoved(const ResourcePack& pack) {
    if (pack.resourceInfo == resource) UpdateEffects(ResourceCount(), true, transform().position());
}

void ResourceStack::OnFirstActivated() {
    // The handlers are connected before Wire starts, so a change between its two counts still
    // reaches the pile.
    if (ResourceManager* m = resourceManager.Get()) {
        addedConnection_ =
            m->ResourceAdded().Connect([this](const ResourcePack& pack, glm::vec3 position) {
                OnResourceAdded(pack, position);
            });
        removedConnection_ = m->ResourceRemoved.Connect(
            [this](const ResourcePack& pack) { OnResourceRemoved(pack); });
    } else {
        Log::Error("ResourceStack on \"{}\" has no resource manager", sceneObject().name());
    }
    StartSequence("Wire", Wire());
}

void ResourceStack::OnDisabled() {
    // Its piece flights stopped with its sequences.
    MovingEffects = 0;
}

// Both handlers capture this object, so they must not stay connected after it is gone.
void ResourceStack::OnDestroyed() {
    addedConnection_.Reset();
    removedConnection_.Reset();
}

}  // namespace bistro::economy
