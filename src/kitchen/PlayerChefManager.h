#pragma once
// Lets the player cook at a station: walking into the station's trigger volume while the
// table can run (and no staff chef is assigned) walks the player to the cook spot and makes
// them the cook. They stay cook through consecutive runs; they are released when the table
// cannot run again, or when they drag the joystick and the run lets itself be cancelled.
// A released player has to leave the volume before cooking again.
#include "characters/player/Humanoid_Player.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace bistro::characters {
class DragInput;
}  // namespace bistro::characters

namespace bistro::kitchen {

class CookingTable;
class ChefManagerBase;

class PlayerChefManager : public platform::Component {
public:
    static constexpr const char* kClassName = "PlayerChefManager";
    // The walk from the volume to the cook spot takes well under this; one that takes
    // longer is blocked (a staff chef on the spot) and is given up.
    static constexpr double kWalkLimitSeconds = 3.0;  // seconds [Limit: > 0]

    // Raised when the player starts and stops acting as cook.
    platform::CallList<> onStart;
    platform::CallList<> onFinish;

    // Wired to the enter and exit lists of a PlayerTrigger around the station.
    void PlayerEntered(characters::Humanoid_Player* player);
    void PlayerLeft(characters::Humanoid_Player* player);

    CookingTable* Table() const;
    characters::Humanoid_Player* PlayerAsChef() const { return playerAsChef_.Get(); }
    bool PendingExit() const { return pendingExit_; }
    // Releases the cooking player (if any) and asks them to leave before cooking again.
    void DisablePlayerAsChef();

    void OnCreated() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("onStart", &PlayerChefManager::onStart);
        b.Field("onFinish", &PlayerChefManager::onFinish);
        b.Method("PlayerEntered", &PlayerChefManager::PlayerEntered);
        b.Method("PlayerLeft", &PlayerChefManager::PlayerLeft);
    }

private:
    platform::Sequence RunPlayerChef(platform::Ref<characters::Humanoid_Player> player);
    platform::Sequence CheckCancellation(platform::Ref<characters::Humanoid_Player> player);
    void ChefManagerFinishedEventHandler();
    ChefManagerBase* Manager() const;
    static bool IsDragging(characters::Humanoid_Player* player);

    platform::Ref<CookingTable> cookingTable_;
    platform::Ref<characters::Humanoid_Player> playerAsChef_;
    platform::Ref<characters::Humanoid_Player> walkingPlayer_;
    bool pendingExit_ = false;
    platform::SequenceHandle walkSequence_;
    platform::SequenceHandle cancellationSequence_;
};

}  // namespace bistro::kitchen
