/*
 * Enters this area's component classes in the one global class registry: engine components first,
 * then the scheduling, pooling and spawning classes, then the lerpers. Each call names a concrete
 * type, so a new component class has to be added by hand to be registered here. Class templates
 * such as GridBasedSpawnerBase cannot be listed themselves; a concrete class such as
 * GridBasedSpawner stands in the list instead.
 */
#include "frame/scheduling/FrameSchedulingClasses.h"

#include "frame/animation/AnchoredPositionLerper.h"
#include "frame/animation/ColorLerper.h"
#include "frame/animation/LerperManager.h"
#include "frame/animation/ScaleLerper.h"
#include "frame/scheduling/ActionRepeater.h"
#include "frame/scheduling/ConditionListener.h"
#include "frame/scheduling/Condition_NotLoading.h"
#include "frame/scheduling/DelayedActionRunner.h"
#include "frame/scheduling/DelayedActionSequence.h"
#include "frame/scheduling/GridBasedSpawner.h"
#include "frame/scheduling/ParticlePool.h"
#include "frame/scheduling/Pool.h"
#include "frame/scheduling/PooledComponent.h"
#include "frame/scheduling/PooledParticleSpawner.h"
#include "frame/scheduling/PooledParticleSystem.h"
#include "frame/scheduling/SequenceRunner.h"
#include "frame/scheduling/State.h"
#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiClasses.h"
#include "platform/visual/MaterialAssetCodec.h"
#include "platform/visual/ParticleEffect.h"
#include "platform/visual/Renderer.h"

namespace bistro::frame {

void RegisterFrameSchedulingClasses() {
    namespace lerp = VelmoAssets::Lerper;
    // Bound by reference, so the calls below fill the shared registry and not a copy.
    auto& r = platform::ClassRegistry::Global();
    // Engine components the classes below animate or play.
    r.AddComponent<platform::ParticleEffect>();
    r.AddComponent<platform::Renderer>();
    platform::RegisterUiClasses();

    r.AddComponent<SequenceRunner>();
    r.AddComponent<DelayedActionRunner>();
    r.AddComponent<DelayedActionSequence>();
    r.AddComponent<ActionRepeater>();
    // The base is registered in its own right; ParticlePool and PooledParticleSystem also call its
    // Describe from theirs, which gives them its fields, such as initialPoolSize.
    r.AddComponent<PooledComponent>();
    r.AddComponent<Pool>();
    r.AddComponent<ParticlePool>();
    r.AddComponent<PooledParticleSystem>();
    r.AddComponent<PooledParticleSpawner>();
    r.AddComponent<Condition_NotLoading>();
    r.AddComponent<ConditionListener>();
    r.AddComponent<VelmoAssets::FSM::State>();
    r.AddComponent<GridBasedSpawner>();

    r.AddComponent<lerp::ScaleLerper>();
    r.AddComponent<lerp::AnchoredPositionLerper>();
    r.AddComponent<lerp::ColorLerper>();
    r.AddComponent<lerp::LerperManager>();
}

}  // namespace bistro::frame
