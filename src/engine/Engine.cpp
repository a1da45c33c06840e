#include "engine/Engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/editor/DebugGui.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Interface.h"

namespace engine {
namespace {

constexpr int kLeastMappedBytes = 1 << 20;
constexpr int kKeptFreeBytes = 8 << 20;

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>();

    registry.Add<BoxCollider, CapsuleCollider, SphereCollider, RigidBody>();

    registry.Add<Camera, Light, PostVolume>();
    registry.Add<ModelRenderer, SpriteRenderer, TextMesh, MeshRenderer, LineRenderer, ShapeRenderer>();
    registry.Add<Animator, ClipAnimator, ParticleSystem>();

    RegisterWidgets(registry);
}

template <class Callback>
void TellRunningComponents(Callback callback) {
    for (Component* component : SceneGraph::Current().Top().AllInChildren<Component>()) {
        if (component->IsRunning()) Guarded([&] { callback(*component); });
    }
}

// A level's battlefield is not needed by the next, which has one of its own. What the new scene names is kept, so
// that nothing it shows is read again.
void LetGoOfOldModels() {
    std::unordered_set<std::string> named;
    for (Node* root : Scene::Roots()) {
        root->ForEachInTree([&](const Node& node) {
            if (const auto* renderer = node.Find<ModelRenderer>()) named.insert(renderer->model.path);
            if (const auto* particles = node.Find<ParticleSystem>(); particles && particles->model)
                named.insert(particles->model.path);
        });
    }
    ForgetUnheldModels(named);
}

}  // namespace

Engine::Engine(const EngineSetup& setup) : editor(setup.editor) {
#if defined(__GLIBC__)
    // Left to itself, the allocator raises this threshold to the size of each large block freed, and from then on
    // keeps pictures, textures and models in its heap, where what a level lets go stays behind as holes between what
    // the next one keeps.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    // Fixing one threshold fixes the other too, at a size that would hand the top of the heap back and take it again
    // tens of thousands of times a minute.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
    Provide(*this);
    Provide(setup.clock);
    Provide(setup.preferences);
    Provide(setup.host);
    Provide(setup.audio);
    Assets::SetRoot(setup.assets);
    Random::Seed(setup.seed);
    Screen::SetWindowSize(setup.windowSize);
    RegisterEngineComponents(ComponentRegistry::Current());
}

Engine::~Engine() {
    SceneGraph::Current().Clear();
}

Engine& Engine::Current() {
    return Provided<Engine>();
}

void Engine::Frame(float realSeconds) {
    if (!focused) return;

    Scheduler& scheduler = Scheduler::Current();
    const bool suspended = covered;
    Time::BeginFrame(realSeconds, suspended);
    Input::BeginFrame();

    if (!suspended) StepPhysics();
    scheduler.StartPending();
    DispatchPointer(DebugGui::Covers(Input::PointerPosition()));
    scheduler.Run(Phase::RealTime);
    if (!suspended) {
        scheduler.Run(Phase::Update);
        UpdateTweens(Time::Delta());
        scheduler.Run(Phase::Animate);
        scheduler.Run(Phase::LateUpdate);
    }
    DebugGui::RunFrame();
    const int loads = Scene::LoadCount();
    SceneGraph::Current().EndFrame();
    // The old scene's components are gone by now, and with them their hold on its models.
    if (Scene::LoadCount() != loads) LetGoOfOldModels();
}

void Engine::StepPhysics() {
    Scheduler& scheduler = Scheduler::Current();
    for (physicsDebt += Time::Delta(); physicsDebt >= Time::kPhysicsStep; physicsDebt -= Time::kPhysicsStep) {
        scheduler.BeginPhysicsStep();
        scheduler.Run(Phase::PhysicsStep);
        scheduler.StartPending();
        Physics::Step();
        scheduler.EndPhysicsStep();
    }
    scheduler.SetStepFraction(static_cast<float>(physicsDebt / Time::kPhysicsStep));
}

void Engine::SetFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    if (!hasFocus && Input::PointerHeld()) {
        // One frame of no length, so that whatever is being dragged is put down before the game stops.
        Input::PostRelease();
        Frame(0);
    }
    focused = hasFocus;
    Provided<AudioDevice>().SetPaused(!focused || covered);
    // What every component does about it is one piece of work.
    InCallbackScope(
        [hasFocus] { TellRunningComponents([hasFocus](Component& component) { component.OnFocus(hasFocus); }); });
}

void Engine::SetCovered(bool value) {
    covered = value;
    Provided<AudioDevice>().SetPaused(!focused || covered);
}

void Engine::Quit() {
    InCallbackScope([] { TellRunningComponents([](Component& component) { component.OnQuit(); }); });
}

}  // namespace engine
