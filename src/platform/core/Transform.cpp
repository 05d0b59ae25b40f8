/*
 * Turns local position, rotation and scale into world poses and back along the chain of parents,
 * and converts between quaternions, angles and directions. World setters convert to local values
 * and end in the local setters, which mark the object and its subtree dirty if the bits changed.
 * Matrices are then rebuilt when next read, parents first, while rotation and scale are multiplied
 * up the chain on each call. Reparenting reads the world pose before the link changes and can
 * write it back through the same setters.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"

namespace bistro::platform {

namespace {
// Bit for bit, as the physics world compares matrices: a zero that flipped sign counts as a change.
template <class V>
bool SameBits(const V& a, const V& b) {
    for (glm::length_t i = 0; i < V::length(); ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

// Brings each angle into [0, 360): fmod keeps the sign, so -30 stays -30 and becomes 330.
glm::vec3 Wrap360(glm::vec3 v) {
    for (int i = 0; i < 3; ++i) {
        float a = std::fmod(v[i], 360.0f);
        if (a < 0) a += 360.0f;
        // A tiny negative angle plus 360 rounds to exactly 360 in a float, which must become 0.
        if (a >= 360.0f) a -= 360.0f;
        v[i] = a;
    }
    return v;
}
}  // namespace

glm::quat Math::Euler(glm::vec3 d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Math::ToEuler(glm::quat q) {
    // Inverse of Euler (y * x * z order).
    q = glm::normalize(q);
    // For y * x * z this term is the sine of the x angle; rounding can push it just past 1, where
    // asin would give NaN.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Beyond about 89.2 degrees of pitch, y and z turn about nearly the same axis and cannot be
    // told apart, so y takes the whole turn and z is 0.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0.0f;
    }
    return Wrap360(glm::degrees(glm::vec3(x, y, z)));
}

glm::quat Math::AngleAxis(float degrees, glm::vec3 axis) {
    float len = glm::length(axis);
    // A zero axis gives the identity instead of a division by zero.
    if (len < 1e-12f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

glm::quat Math::LookRotation(glm::vec3 forward, glm::vec3 up) {
    float len = glm::length(forward);
    if (len < 1e-12f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    // With forward +z and up +y this gives +x, and the cross product below gives +y again: the
    // identity.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: any right vector perpendicular to f will do.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        // Reached when forward itself lies along z, where the cross product above vanishes too.
        if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    }
    // The cross product is shorter than 1 when up is not perpendicular to forward, and quat_cast
    // needs unit columns.
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

void Transform::MarkDirty() {
    // This shortcut relies on localToWorldMatrix cleaning the parents before the child, so that
    // nothing clean hangs below a dirty transform. Further changes before the next read are not
    // counted in poseChanges_ again.
    if (dirty_) return;  // then the subtree is dirty too, and no inverse is cached
    dirty_ = true;
    ++poseChanges_;
    inverseValid_ = false;
    for (Transform* c : children_) c->MarkDirty();
}

// A pose set to exactly what it is changes no matrix, so the subtree keeps its matrices and
// every cache keyed on poseChanges() stays valid (characters re-set a standing pose each frame).
void Transform::SetLocalPosition(glm::vec3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat q) {
    // Compared after normalizing, because that is the form stored: setting (2, 0, 0, 0) over the
    // identity changes nothing.
    const glm::quat n = glm::normalize(q);
    if (SameBits(n, localRotation_)) return;
    localRotation_ = n;
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(glm::vec3 p, glm::quat q) {
    const glm::quat n = glm::normalize(q);
    if (SameBits(p, localPosition_) && SameBits(n, localRotation_)) return;
    localPosition_ = p;
    localRotation_ = n;
    MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: with scale 2 and position x = 5,
        // an unrotated local x of 1 lands at 7.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// Placing an object under a parent needs the parent's inverse every time; parents move far
// less often than what they hold (items flying into a shelf), so it is kept until they do.
const glm::mat4& Transform::worldToLocalMatrix() const {
    if (!inverseValid_ || dirty_) {
        worldInverse_ = glm::inverse(localToWorldMatrix());
        inverseValid_ = true;
    }
    return worldInverse_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

// Built from the local rotations and not from the matrix, whose columns also carry scale.
glm::quat Transform::rotation() const {
    glm::quat q = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::SetPosition(glm::vec3 p) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1)) : p);
}

void Transform::SetRotation(glm::quat q) {
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const {
    return Math::ToEuler(rotation());
}
glm::vec3 Transform::localEulerAngles() const {
    return Math::ToEuler(localRotation_);
}
void Transform::SetEulerAngles(glm::vec3 d) {
    SetRotation(Math::Euler(d));
}
void Transform::SetLocalEulerAngles(glm::vec3 d) {
    SetLocalRotation(Math::Euler(d));
}

void Transform::SetForward(glm::vec3 direction) {
    SetRotation(Math::LookRotation(direction));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat delta = Math::Euler(eulerDegrees);
    if (space == Space::Self) {
        // A delta on the right turns about the object's own axes; on the left, as below, about the
        // world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::RotateAround(glm::vec3 axis, float degrees) {
    SetRotation(Math::AngleAxis(degrees, axis) * rotation());
}

void Transform::Translate(glm::vec3 delta, Space space) {
    // TransformDirection leaves scale out, so a Self delta keeps its length in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 d = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(d) > 1e-12f) SetRotation(Math::LookRotation(d, worldUp));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}
glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : children_) {
        if (c->sceneObject().name() == childName) return c;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    // Objects without a parent are ordered in the list their owner supplies; -1 means the object
    // is not in it.
    const auto& list = parent_ ? parent_->children_ : owner_->SiblingRoots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : owner_->SiblingRoots();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the index counts the other siblings: in [A, B, C], moving A to
    // 2 gives [B, C, A]. SetAsLastSibling passes 3 here and also ends up at 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : owner_->SiblingRoots();
    SetSiblingIndex(static_cast<int>(list.size()));
}

// Leaves the child's parent_ alone; SetParent sets it right afterwards.
void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Must be read before the link changes, since all three depend on the old parents.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    owner_->ReparentBegin();
    if (parent_) parent_->DetachChild(this);
    parent_ = newParent;
    ++parentChanges_;
    if (parent_) parent_->children_.push_back(this);
    owner_->ReparentEnd();
    // Cleared so that MarkDirty cannot return early: the new parent has to reach the subtree and
    // poseChanges_.
    dirty_ = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 becomes 0.5; an axis where the parent's scale is
        // 0 takes the world value undivided.
        SetLocalScale(glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z));
    }
}

}  // namespace bistro::platform
