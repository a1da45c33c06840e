/*
 * Adds the component types of the development scenes to the registry, grouped roughly by scene. A
 * new component needs its header above and a place in one of the lists. RadarChart is absent
 * because it only serves as a base of CreateMesh and CreatePic.
 */
#include "devscenes/Components.h"

#include "devscenes/Boid.h"
#include "devscenes/BoidSpawner.h"
#include "devscenes/CameraControllerTest.h"
#include "devscenes/CreateMesh.h"
#include "devscenes/CreatePic.h"
#include "devscenes/CrowAI.h"
#include "devscenes/FPSDisplay.h"
#include "devscenes/Scratch.h"
#include "devscenes/Test.h"
#include "devscenes/TestFight.h"
#include "devscenes/UITest.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterDevSceneComponents(ComponentRegistry& registry) {
    registry.Add<UITest, FPSDisplay>();
    registry.Add<Test, TestFight, TestProjectile, CameraControllerTest>();
    registry.Add<BoidSpawner, MarkerFollower, Boid, BoidCube, CrowAI>();
    registry.Add<CreateMesh, CreatePic, MeshPainter>();
}

}  // namespace tarvek
