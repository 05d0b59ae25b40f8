/*
 * Forwards questions about the mesh to an application's NavigationSystem. The overloads without an
 * application pass Application::Current() to those that take one, and these supply a fallback
 * answer when the application has no such system.
 */
#include "platform/nav/NavMeshQuery.h"

#include "platform/core/Application.h"
#include "platform/nav/NavigationSystem.h"

namespace bistro::platform {

float NavMeshPath::Length() const {
    float sum = 0.0f;
    // Starting at 1 gives 0 for an empty or single-corner path; corners (0,0,0), (3,0,0), (3,0,4)
    // give 3 + 4 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i)
        sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

std::optional<NavMeshHit> NavMeshQuery::SamplePosition(Application& app, glm::vec3 point,
                                                       float maxDistance) {
    const NavigationSystem* s = app.GetSystem<NavigationSystem>();
    return s ? s->SamplePosition(point, maxDistance) : std::nullopt;
}

std::optional<NavMeshHit> NavMeshQuery::Raycast(Application& app, glm::vec3 from, glm::vec3 to) {
    const NavigationSystem* s = app.GetSystem<NavigationSystem>();
    // An empty result would mean the way is clear, so without a system the walk counts as stopped
    // at its start, at distance 0.
    return s ? s->Raycast(from, to) : NavMeshHit{from, glm::vec3(0.0f), 0.0f};
}

NavMeshPath NavMeshQuery::CalculatePath(Application& app, glm::vec3 from, glm::vec3 to) {
    const NavigationSystem* s = app.GetSystem<NavigationSystem>();
    return s ? s->CalculatePath(from, to) : NavMeshPath{};
}

std::optional<NavMeshHit> NavMeshQuery::SamplePosition(glm::vec3 point, float maxDistance) {
    return SamplePosition(Application::Current(), point, maxDistance);
}

std::optional<NavMeshHit> NavMeshQuery::Raycast(glm::vec3 from, glm::vec3 to) {
    return Raycast(Application::Current(), from, to);
}

NavMeshPath NavMeshQuery::CalculatePath(glm::vec3 from, glm::vec3 to) {
    return CalculatePath(Application::Current(), from, to);
}

}  // namespace bistro::platform
