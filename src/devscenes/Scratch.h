#pragma once

#include "data/Types.h"
#include "engine/scene/Component.h"

// Empty on purpose: places to try something out without adding a class.
namespace tarvek {

class StudyCode {
public:
    void MonoCallBack() {}
    void MathMethod() {}
};

class MeshPainter : public Component {};

}  // namespace tarvek
