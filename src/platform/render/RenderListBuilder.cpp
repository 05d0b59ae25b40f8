#include "platform/render/RenderListBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"

namespace bistro::platform {

namespace {

glm::vec4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool InInterface(const SceneObject& o) {
    return o.GetComponentInParent<RectTransform>(true) != nullptr;
}

QuadShape ShapeOfSprite(const std::string& sprite) {
    if (sprite.find("ring") != std::string::npos) return QuadShape::Ring;
    if (sprite.find("circle") != std::string::npos || sprite.find("round") != std::string::npos ||
        sprite.find("coin") != std::string::npos)
        return QuadShape::Circle;
    if (sprite.find("diamond") != std::string::npos) return QuadShape::Diamond;
    return QuadShape::Square;
}

const Animator* FindAnimator(const SceneObject& o) {
    if (auto* a = o.GetComponentInParent<Animator>()) return a;
    return o.GetComponentInChildren<Animator>();
}

}  // namespace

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

void RenderListBuilder::Build(Application& app, float aspect, float deltaTime, RenderList& out) {
    out.Clear();
    out.clearColor = settings.clearColor;
    out.view = MakeRenderView(Camera::main(app), aspect);
    out.shadow = MakeShadowSetup(out.view, settings.lightDirection, settings.shadowRange);
    const float time = app.time().time;

    for (Scene* scene : app.loadedScenes()) {
        for (const auto& object : scene->objects()) {
            const SceneObject& o = *object;
            if (!o.activeInHierarchy() || o.isDestroyQueued()) continue;
            for (const auto& component : o.components()) {
                Component* c = component.get();
                if (!c->isActiveAndEnabled()) continue;
                if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
                    if (!mesh->visible) continue;
                    MeshBatch& batch = out.batch(mesh->mesh);
                    (mesh->castShadows ? batch.casters : batch.nonCasters)
                        .push_back(
                            {o.transform().localToWorldMatrix(), ToVec(mesh->drawnColor())});
                } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(c)) {
                    if (!skinned->visible) continue;
                    const Transform& t = o.transform();
                    const float height = t.lossyScale().y;
                    const glm::mat4 body = glm::translate(glm::mat4(1.0f), t.position()) *
                                           glm::mat4_cast(t.rotation()) *
                                           glm::scale(glm::mat4(1.0f), glm::vec3(height));
                    parts_.clear();
                    PoseHumanoid(ReadPoseInput(FindAnimator(o), time),
                                 ToVec(skinned->material.color), parts_);
                    for (const HumanoidPart& p : parts_) {
                        MeshBatch& batch = out.batch(p.shape);
                        (skinned->castShadows ? batch.casters : batch.nonCasters)
                            .push_back({body * p.local, p.color});
                    }
                } else if (auto* text = dynamic_cast<Text*>(c)) {
                    if (text->text.empty() || InInterface(o)) continue;
                    out.texts.push_back({o.transform().position(),
                                         0.5f * o.transform().lossyScale().y, ToVec(text->color),
                                         text->text});
                } else if (auto* image = dynamic_cast<Image*>(c)) {
                    if (InInterface(o)) continue;
                    FacingQuad q;
                    q.center = o.transform().position();
                    const glm::vec3 s = o.transform().lossyScale();
                    q.size = {s.x, s.y};
                    q.color = ToVec(image->color);
                    q.shape = ShapeOfSprite(image->sprite);
                    if (image->fillMethod != FillMethod::None) {
                        q.fill = image->fillAmount();
                        q.fillRadial = image->fillMethod == FillMethod::Radial360;
                    }
                    out.quads.push_back(q);
                }
            }
        }
    }
    particles_.Step(app, deltaTime);
    particles_.AppendQuads(out.quads);
}

}  // namespace bistro::platform
