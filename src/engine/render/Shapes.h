#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace engine {

// The model behind a ShapeRenderer. It lasts for the run.
const Model& ShapeModel(ShapeKind kind);

}  // namespace engine
