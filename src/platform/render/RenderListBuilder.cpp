/*
 * Turns the scenes' active components into one frame's render list. Build first resets the list
 * and the per-frame head rigs, then sets the view and the shadow frame derived from it, then sorts
 * each component into mesh batches, quads or texts, and last steps the particles and appends their
 * quads. Meshes beside a character's body take a detour through WearOnHead, which shifts them by
 * the same pose offset that moves the head. The scratch vectors and rigs are members, so one
 * builder serves one Build at a time.
 */
#include "platform/render/RenderListBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderView.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"
#include "platform/visual/SpriteRenderer.h"

namespace bistro::platform {

namespace {

glm::vec4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool InInterface(const SceneObject& o) {
    return o.GetComponentInParent<RectTransform>(true) != nullptr;
}

// The search goes up before down, so an Animator on a parent wins over one below the object. The
// result is null when neither search finds one.
const Animator* FindAnimator(const SceneObject& o) {
    if (auto* a = o.GetComponentInParent<Animator>()) return a;
    return o.GetComponentInChildren<Animator>();
}

// Lies in the object's x-y plane as its transform turns and scales it, the same box
// SpriteRenderer::bounds() reports: a pad's icon flat on the floor stays flat.
FacingQuad SpriteQuad(const SpriteRenderer& sprite) {
    const glm::mat4& m = sprite.transform().localToWorldMatrix();
    FacingQuad q;
    q.center = glm::vec3(m[3]);
    q.facesCamera = false;
    // With w = 0 the matrix's translation drops out and the axis is a pure extent: a sprite 2 wide
    // on an unturned object scaled by 3 gets an axis of length 6.
    q.xAxis = glm::vec3(m * glm::vec4(sprite.size.x, 0.0f, 0.0f, 0.0f));
    q.yAxis = glm::vec3(m * glm::vec4(0.0f, sprite.size.y, 0.0f, 0.0f));
    q.size = {glm::length(q.xAxis), glm::length(q.yAxis)};
    const Color tint = sprite.color, material = sprite.drawnColor();
    q.color = {tint.r * material.r, tint.g * material.g, tint.b * material.b, tint.a * material.a};
    q.uv = SpriteAtlas::Cell(sprite.sprite);
    return q;
}

}  // namespace

// Empties the containers only. The view, shadow and clear colour keep their old values until Build
// overwrites them.
void RenderList::Clear() {
    for (MeshBatch& b : batches) {
        b.casters.clear();
        b.nonCasters.clear();
    }
    quads.clear();
    texts.clear();
}

std::size_t RenderList::instanceCount() const {
    std::size_t n = 0;
    for (const MeshBatch& b : batches) n += b.size();
    return n;
}

// Works out a parent's rig on first request and returns the stored one afterwards, so several worn
// parts share one pose reading. Parents that are no character are stored too, with `character`
// false. The returned reference survives later insertions, as unordered_map does not move its
// elements, but not the clearing at the next Build.
const RenderListBuilder::HeadRig& RenderListBuilder::RigOf(const Transform& parent, float time) {
    auto [it, added] = rigs_.try_emplace(&parent);
    HeadRig& rig = it->second;
    if (!added) return rig;
    // A character's rig is the object holding its Animator beside the posed body.
    const SceneObject& holder = parent.sceneObject();
    if (!holder.GetComponent<Animator>()) return rig;
    for (const Transform* child : parent.children()) {
        const SceneObject& body = child->sceneObject();
        const auto* skinned = body.GetComponent<SkinnedMeshRenderer>();
        // A body that is not drawn gives no rig, so parts beside it stay where their transforms
        // put them. The first drawn body among the children decides.
        if (!skinned || !skinned->visible || !skinned->isActiveAndEnabled()) continue;
        rig.character = true;
        rig.base = child->position();
        rig.rotation = child->rotation();
        rig.height = child->lossyScale().y;
        const HumanoidPoseInput pose = ReadPoseInput(FindAnimator(body), time);
        // The offset is in body space, so it is scaled by the height and then turned into world
        // space: an offset of -0.2 in y on an upright character 1.8 high lowers the head by 0.36.
        rig.shift = rig.rotation * (HeadOffset(pose) * rig.height);
        break;
    }
    return rig;
}

void RenderListBuilder::WearOnHead(const SceneObject& o, float time, glm::mat4& model) {
    const Transform* parent = o.transform().parent();
    if (!parent) return;
    const HeadRig& rig = RigOf(*parent, time);
    if (!rig.character || rig.height <= 0.0f) return;
    // Undoing the body's turn makes y run along the character even when it is tilted. At height 2,
    // a part 0.7 above the body's centre lies at 0.35 and is worn; one at 0.5 lies at 0.25 and
    // stays. The height test above also keeps this division from a zero.
    const glm::vec3 local = glm::inverse(rig.rotation) * (o.transform().position() - rig.base);
    if (local.y / rig.height < kNeckHeight) return;
    // Multiplied from the left, the shift applies in world units; from the right, the part's own
    // rotation and scale would distort it.
    model = glm::translate(glm::mat4(1.0f), rig.shift) * model;
}

void RenderListBuilder::Build(Application& app, float aspect, float deltaTime, RenderList& out) {
    out.Clear();
    // The rigs hold this frame's pose and are keyed by raw Transform pointers, so none may outlive
    // the Build that made it.
    rigs_.clear();
    out.clearColor = settings.clearColor;
    out.view = MakeRenderView(Camera::main(app), aspect);
    out.shadow = MakeShadowSetup(out.view, settings.lightDirection, settings.shadowRange);
    const float time = app.time().time;

    // Only the components drawn, in the order a walk of the scenes meets them: quads are
    // blended in list order.
    app.FindObjectsOfAnyType<MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, Text, Image>(
        drawn_);
    for (Component* c : drawn_) {
        if (!c->isActiveAndEnabled()) continue;
        const SceneObject& o = c->sceneObject();
        if (auto* mesh = ComponentCast<MeshRenderer>(c)) {
            if (!mesh->visible) continue;
            MeshBatch& batch = out.batch(mesh->mesh);
            (mesh->castShadows ? batch.casters : batch.nonCasters)
                .push_back({o.transform().localToWorldMatrix(), ToVec(mesh->drawnColor())});
            // The instance is corrected in place after it was pushed, so this must pick the same
            // list as the push above and run before anything else is added to it.
            WearOnHead(o, time,
                       (mesh->castShadows ? batch.casters : batch.nonCasters).back().model);
        } else if (auto* skinned = ComponentCast<SkinnedMeshRenderer>(c)) {
            if (!skinned->visible) continue;
            const Transform& t = o.transform();
            const float height = t.lossyScale().y;
            // The y scale is used on all three axes, so an object scaled (1, 1.8, 1) gives a body
            // scaled by 1.8 throughout. The full world matrix would stretch it.
            const glm::mat4 body = glm::translate(glm::mat4(1.0f), t.position()) *
                                   glm::mat4_cast(t.rotation()) *
                                   glm::scale(glm::mat4(1.0f), glm::vec3(height));
            parts_.clear();
            PoseHumanoid(ReadPoseInput(FindAnimator(o), time), ToVec(skinned->drawnColor()),
                         parts_);
            for (const HumanoidPart& p : parts_) {
                MeshBatch& batch = out.batch(p.shape);
                (skinned->castShadows ? batch.casters : batch.nonCasters)
                    .push_back({body * p.local, p.color});
            }
        } else if (auto* sprite = ComponentCast<SpriteRenderer>(c)) {
            if (sprite->visible && !sprite->sprite.empty())
                out.quads.push_back(SpriteQuad(*sprite));
        } else if (auto* text = ComponentCast<Text>(c)) {
            if (text->text.empty() || InInterface(o)) continue;
            out.texts.push_back({o.transform().position(), 0.5f * o.transform().lossyScale().y,
                                 ToVec(text->color), text->text});
        } else if (auto* image = ComponentCast<Image>(c)) {
            if (InInterface(o)) continue;
            FacingQuad q;
            q.center = o.transform().position();
            const glm::vec3 s = o.transform().lossyScale();
            q.size = {s.x, s.y};
            q.color = ToVec(image->color);
            q.uv = SpriteAtlas::Cell(image->sprite);
            if (image->fillMethod != FillMethod::None) {
                if (image->fillAmount() <= 0.0f) continue;  // nothing of it shows
                q.fillMethod = image->fillMethod;
                q.fill = image->fillAmount();
                q.fillOrigin = image->fillOrigin;
                q.fillClockwise = image->fillClockwise;
            }
            out.quads.push_back(q);
        }
    }
    // Stepped before appending, so the quads show this frame's ages, and after the walk, so
    // particles follow the scene's quads in blending order.
    particles_.Step(app, deltaTime);
    particles_.AppendQuads(out.quads);
}

}  // namespace bistro::platform
