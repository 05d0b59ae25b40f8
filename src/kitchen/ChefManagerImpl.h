#pragma once
// A station kind: the visible part of a cooking run, played in three phases (prep, main,
// finish). The phase reached is kept across a cancellation, so an interrupted run resumes at
// the phase it stopped in, which then starts again from its beginning with the ingredients
// it was given the first time.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "items/IItem.h"
#include "items/IItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace bistro::kitchen {

class ChefManagerBase;

class ChefManagerImpl : public platform::Component {
public:
    enum class StateEnum { idle = 0, prepping = 1, running = 2, finishing = 3 };
    using Ingredients = std::vector<platform::Ref<items::IItem>>;

    // Raised on every assignment of the state, also when it does not change.
    platform::Event<> StateChanged;

    // The ingredients of the run in progress; kept across a cancellation.
    Ingredients currentIngredients;

    StateEnum CurrentState() const { return currentState_; }
    void SetCurrentState(StateEnum state);

    virtual bool SupportsCancellation() const { return true; }
    virtual bool RequiresChef() const = 0;
    // The phases; each ends at once unless a kind overrides it.
    virtual platform::Sequence RunPrep(platform::Ref<ChefManagerBase> chefManager,
                                       Ingredients ingredients);
    virtual platform::Sequence RunMain(platform::Ref<ChefManagerBase> chefManager,
                                       Ingredients ingredients);
    virtual platform::Sequence RunFinish(platform::Ref<ChefManagerBase> chefManager,
                                         Ingredients ingredients);
    // Undoes what the main phase shows (tools, animation, smoke) when it is cut short.
    virtual void CancelRunMain() {}
    // Where a run's ingredients lie while it cooks (the pan, the board); none for a kind that
    // keeps them nowhere in particular. A restored run lays its ingredients here.
    virtual items::IItemHolder* RunItemHolder() const { return nullptr; }

    // Plays the run from the phase it is in and ends when it is over (or abandoned: a
    // cancelled run stops the inner sequence, and then this one is stopped with it).
    platform::Sequence Run(platform::Ref<ChefManagerBase> chefManager, Ingredients ingredients);
    // False in idle and for kinds that do not cancel. In finishing it answers true but lets
    // the phase complete. The state is never changed.
    bool TryCancelRun();
    bool RequiresNewIngredients() const { return currentState_ == StateEnum::idle; }

    template <class B>
    static void Describe(B& /*b*/) {}

protected:
    // Each ingredient not yet in `to` is added to it in list order and flies there.
    static void SendIngredients(const Ingredients& ingredients, items::IItemHolder* to);
    // Deactivates each ingredient's scene object.
    static void HideIngredients(const Ingredients& ingredients);
    // A new dish from the table's dish kind, placed at the pose given; nullptr when the kind
    // has no template (logged).
    items::IItem* MakeDish(platform::Ref<ChefManagerBase> chefManager, glm::vec3 position,
                           glm::quat rotation);
    // Adds the dish to the table's dish holder (it flies there), then waits 0.25 s. A full
    // holder keeps the dish waiting on the station until there is room.
    platform::Sequence HandDishOver(platform::Ref<ChefManagerBase> chefManager,
                                    platform::Ref<items::IItem> dish);
    // Drops everything from the station's holder, hides the ingredients, makes the dish at
    // the holder's first slot and hands it over.
    platform::Sequence StandardFinish(platform::Ref<ChefManagerBase> chefManager,
                                      items::IItemHolder* holder, Ingredients ingredients);

private:
    platform::Sequence RunInternal(platform::Ref<ChefManagerBase> chefManager,
                                   Ingredients ingredients);

    StateEnum currentState_ = StateEnum::idle;
    platform::SequenceHandle runSequence_;
    platform::SequenceHandle runMainSequence_;
};

}  // namespace bistro::kitchen
