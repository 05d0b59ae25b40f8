#include "staff/Humanoid_Staff.h"

#include "platform/core/Transform.h"

namespace bistro::staff {

void Humanoid_Staff::Halt() {
    if (characters::Movement_NavMesh* m = Movement()) m->SetDestination(transform().position());
}

void Humanoid_Staff::HeadFor(glm::vec3 point) {
    if (characters::Movement_NavMesh* m = Movement()) m->SetDestination(point);
}

bool Humanoid_Staff::IsWalking() {
    characters::Movement_NavMesh* m = Movement();
    return m && m->IsMoving();
}

void Humanoid_Staff::StandAt(platform::Transform* spot) {
    characters::Movement_NavMesh* m = Movement();
    if (!m || !spot) return;
    const glm::vec3 p = spot->position();
    m->SetDestination(p);
    if (!m->IsMoving()) m->GradualLookAt(p + spot->forward());
}

int Humanoid_Staff::NextRunnableTarget(int count, int lastIndex,
                                       const std::function<bool(int)>& runnable) {
    for (int i = 0; i < count; ++i) {
        const int index = ((i + lastIndex + 1) % count + count) % count;
        if (runnable(index)) return index;
    }
    return -1;
}

}  // namespace bistro::staff
