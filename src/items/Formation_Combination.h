#pragma once
// Slots taken from several formations in turn: the first `count` slots from the first entry,
// the next ones from the second, and so on. Slots past the last entry continue in the last
// formation. Every slot faces the combination's own way.
#include <vector>

#include "items/Formation.h"
#include "platform/core/Describe.h"

namespace bistro::items {

class Formation_Combination : public Formation {
public:
    static constexpr const char* kClassName = "Formation_Combination";

    struct FormationInfo {
        platform::Ref<Formation> formation;
        int count = 0;  // slots taken from it [Limit: >= 0]
        template <class B>
        static void Describe(B& b) {
            b.Field("formation", &FormationInfo::formation);
            b.Field("count", &FormationInfo::count);
            b.Rule("formation", "must name a formation",
                   [](const FormationInfo& f) { return static_cast<bool>(f.formation); });
            b.Rule("count", "must not be negative",
                   [](const FormationInfo& f) { return f.count >= 0; });
        }
    };

    std::vector<FormationInfo> formationInfos;

    glm::vec3 GetLocalPosition(int index) override;

    template <class B>
    static void Describe(B& b) {
        Formation::Describe(b);
        b.Field("formationInfos", &Formation_Combination::formationInfos);
        b.Rule("formationInfos", "must hold at least one formation",
               [](const Formation_Combination& c) { return !c.formationInfos.empty(); });
        b.Rule("formationInfos", "must not name the combination itself",
               [](const Formation_Combination& c) {
                   for (const auto& f : c.formationInfos) {
                       if (f.formation.Get() == &c) return false;
                   }
                   return true;
               });
    }
};

}  // namespace bistro::items
