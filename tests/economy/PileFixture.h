#pragma once
// A paying place as a level builds it: the place's manager, a pile of cash pieces in a
// formation, and the model template the pieces come from.
#include "EconomyFixture.h"
#include "economy/PickupGraphics.h"
#include "economy/ResourceStack.h"
#include "items/Formation.h"

namespace bistro::economy::test {

// Slots straight up, 0.1 apart.
class ColumnFormation : public items::Formation {
public:
    static constexpr const char* kClassName = "Test.ColumnFormation";
    glm::vec3 GetLocalPosition(int index) override {
        return {0.0f, 0.1f * static_cast<float>(index), 0.0f};
    }
};

class PileTest : public EconomyTest {
protected:
    PileTest() {
        platform::SceneObject* t = scene.CreateObject("CashPiece");
        t->SetActive(false);  // a template, as a level keeps its originals
        pieceTemplate =
            t->AddComponentWith<PickupGraphics>([](PickupGraphics& g) { g.initialPoolSize = 4; });
        cash->graphics = platform::Ref<PickupGraphics>(pieceTemplate);
    }

    // The place at `position`: its manager (not saved) and, when `withPile`, its pile.
    void MakePlace(glm::vec3 position, bool withPile, int countPerEffect = 10) {
        seat = MakeManager("seat", {}, false, position);
        if (!withPile) return;
        platform::SceneObject* pileObject = scene.CreateObject("pile");
        pileObject->transform().SetPosition(position);
        platform::SceneObject* formationObject = scene.CreateObject("formation");
        formationObject->transform().SetParent(&pileObject->transform(), false);
        formation = formationObject->AddComponent<ColumnFormation>();
        stack = pileObject->AddComponentWith<ResourceStack>([&](ResourceStack& s) {
            s.resourceManager = platform::Ref<ResourceManager>(seat);
            s.resource = cash;
            s.formation = platform::Ref<items::Formation>(formation);
            s.countPerEffect = countPerEffect;
            s.moveDuration = 0.25f;
        });
    }

    PickupGraphics* Piece(int i) const { return stack->effects[static_cast<std::size_t>(i)].Get(); }

    PickupGraphics* pieceTemplate = nullptr;
    ResourceManager* seat = nullptr;
    ColumnFormation* formation = nullptr;
    ResourceStack* stack = nullptr;
};

}  // namespace bistro::economy::test
