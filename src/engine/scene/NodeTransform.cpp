/*
 * Keeps a node's local placement and derives its world values by recursing up through the parents.
 * The setters mark the cached world matrices of the node and its subtree stale before they change
 * anything, and a move within a physics step also keeps the placement from before that step.
 * DrawMatrix blends from that kept placement to the current one by the scheduler's step fraction,
 * and falls back to the plain world matrix when nothing on the way up moved.
 */
#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Node::SetLocalPosition(const Vec3& value) {
    NoteMove();
    local.position = value;
}

void Node::SetLocalRotation(const Quat& value) {
    NoteMove();
    local.rotation = value;
}

void Node::SetLocalScale(const Vec3& value) {
    // Scale takes no part in the interpolation, so no earlier placement has to be kept here.
    MarkWorldStale();
    localScale = value;
}

Quat Node::Rotation() const {
    return Parent() ? parent->Rotation() * local.rotation : local.rotation;
}

Vec3 Node::WorldScale() const {
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(const Vec3& value) {
    SetLocalPosition(Parent() ? parent->ToLocal(value) : value);
}

void Node::SetRotation(const Quat& value) {
    // For unit quaternions the conjugate is the inverse, so this solves parent * local = value for
    // local.
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

void Node::LookAt(const Vec3& point) {
    const Vec3 direction = Normalize(point - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = Parent() ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the placement in reverse order: translation, then rotation, then scale.
    Vec3 point = glm::conjugate(local.rotation) * (inParent - local.position);
    // A node scaled to nothing maps every point to its origin.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

void Node::MarkWorldStale() {
    // Stopping here relies on a rule: below a stale node everything is stale already.
    if (worldStale) return;
    worldStale = true;
    for (Node* child : children) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
    world = ComposeMatrix(local.position, local.rotation, localScale);
    if (parent) world = parent->WorldMatrix() * world;
    worldStale = false;
}

// Called before the placement changes.
void Node::NoteMove() {
    MarkWorldStale();
    const Scheduler& scheduler = Scheduler::Current();
    const std::uint64_t step = scheduler.StepNumber();
    if (!scheduler.InPhysicsStep()) {
        // Step numbers start at 1, so 0 matches no step and the move counts as a jump.
        movedInStep = 0;
    } else if (movedInStep != step && jumpedInStep != step) {
        movedInStep = step;
        // Kept at the first move of a step only. Going from x = 0 to 1 and then to 2 in one step
        // still blends from 0.
        beforeStep = local;
    }
}

// What appears or changes parent in a step is put in its place; it has not travelled there.
void Node::SkipInterpolation() {
    jumpedInStep = Scheduler::Current().StepNumber();
    movedInStep = 0;
}

Mat4 Node::DrawMatrix() const {
    Mat4 interpolated;
    return InterpolatedMatrix(interpolated) ? interpolated : WorldMatrix();
}

// Answers false, and does no arithmetic, when neither this node nor one above it moved in the last step.
bool Node::InterpolatedMatrix(Mat4& result) const {
    if (!parent) return false;
    const Scheduler& scheduler = Scheduler::Current();
    const bool moved = movedInStep == scheduler.StepNumber();
    Mat4 above;
    if (!parent->InterpolatedMatrix(above)) {
        if (!moved) return false;
        above = parent->WorldMatrix();
    }

    const float t = scheduler.StepFraction();
    // With x = 2 before the step, x = 4 now and t = 0.25, the node is drawn at x = 2.5.
    const Placement shown =
        moved ? Placement{Lerp(beforeStep.position, local.position, t), Slerp(beforeStep.rotation, local.rotation, t)}
              : local;
    result = above * ComposeMatrix(shown.position, shown.rotation, localScale);
    return true;
}

}  // namespace engine
