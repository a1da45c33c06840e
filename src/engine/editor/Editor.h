#pragma once

namespace engine {

// The authoring layer's window for this frame: the scene's tree, and the fields and menu commands of the node chosen
// in it. Changes act on the running scene and are not saved.
void ShowEditor();

}  // namespace engine
