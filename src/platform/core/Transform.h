#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Coordinates: y is up, +z is forward, +x is right (left-handed, as level data is authored).
// Angles in the Euler helpers are degrees, applied z, then x, then y.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace bistro::platform {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat q);
    void SetLocalScale(glm::vec3 s);
    void SetLocalPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Product of the scales up the hierarchy (exact without skew).
    glm::vec3 lossyScale() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat q);
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);

    glm::vec3 eulerAngles() const;
    glm::vec3 localEulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void SetForward(glm::vec3 direction);

    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(glm::vec3 axis, float degrees);  // about the object's own position
    void Translate(glm::vec3 delta, Space space = Space::Self);
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;
    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform& other) const;  // true for itself too
    Transform* root();
    Transform* Find(const std::string& childName) const;  // direct children only
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Counts every SetParent that changed a parent, in any application of the process: a
    // cache of what the chain of parents gives (a collider's body) is current while this
    // stays the same.
    static std::uint64_t ParentChanges() { return parentChanges_; }
    // Counts the times the world pose was marked changed, by this transform or a parent: while
    // it stays the same, localToWorldMatrix() gives the same matrix.
    std::uint64_t poseChanges() const { return poseChanges_; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Application;
    void MarkDirty();
    void DetachChild(Transform* child);

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    mutable glm::mat4 worldInverse_{1.0f};
    mutable bool inverseValid_ = false;
    std::uint64_t poseChanges_ = 0;
    static inline std::uint64_t parentChanges_ = 0;
};

namespace Math {
// Rotation that looks along forward with the given up (forward maps to +z).
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
glm::quat Euler(glm::vec3 degrees);
glm::vec3 ToEuler(glm::quat q);  // degrees, each in [0, 360)
glm::quat AngleAxis(float degrees, glm::vec3 axis);
}  // namespace Math

}  // namespace bistro::platform
