/*
 * Copies a node tree in two passes. CopyStructure creates the nodes and components and pairs each
 * original with its copy; CopyFields then carries the fields over, one component at a time. The
 * original's Describe puts its values on a tape and the copy's Describe takes them off, so both
 * must visit the same fields in the same order. The pairs have to be complete before the second
 * pass, because a reference may point anywhere in the tree.
 */
#include "engine/scene/TreeCopy.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

// The fields of one component, in declaration order.
using Tape = std::vector<std::variant<bool, int, std::int64_t, float, std::string, Vec2, Vec3, Vec4, Int2, Int3, Color,
                                      LayerMask, std::size_t, Handle>>;

// Each object of the original tree, with its copy.
using Twins = std::vector<std::pair<const Object*, Object*>>;

// What recording and replaying share: the bounds of records and the ends of lists leave no mark on
// the tape, since both sides pass them at the same points.
class TapeVisitor : public Fields {
protected:
    bool BeginRecord(const char*) override { return true; }
    void EndRecord() override {}
    void EndList() override {}
};

// Writes the values of one component to the tape and leaves the fields as they are. It empties the
// tape first, so one buffer can serve a whole tree.
class Recorder final : public TapeVisitor {
public:
    explicit Recorder(Tape& tape) : tape(tape) { tape.clear(); }

protected:
    void VisitValue(const char*, Value value, const FieldHints&) override {
        std::visit([this](const auto* field) { tape.emplace_back(*field); }, value);
    }
    void VisitEnum(const char*, int& value, std::span<const EnumName>, const FieldHints&) override {
        tape.emplace_back(value);
    }
    void VisitAsset(const char*, std::string& path, AssetKind) override { tape.emplace_back(path); }
    void VisitReference(const char*, Handle& handle, TypeTest) override { tape.emplace_back(handle); }
    bool BeginList(const char*, std::size_t& size, bool) override {
        // The size goes ahead of the elements, so that the replaying side knows it before it reads
        // them. A list of the ints 7 and 9 is taped as 2, 7, 9.
        tape.emplace_back(size);
        return true;
    }

private:
    Tape& tape;
};

// Reads the tape back into the copy, with one running position across all kinds of field.
class Replayer final : public TapeVisitor {
public:
    Replayer(Tape& tape, const Twins& twins) : tape(tape), twins(twins) {}

protected:
    void VisitValue(const char*, Value value, const FieldHints&) override {
        // The type of the copy's field decides which type is expected on the tape.
        std::visit([this]<class T>(T* field) { *field = Next<T>(); }, value);
    }
    void VisitEnum(const char*, int& value, std::span<const EnumName>, const FieldHints&) override {
        value = Next<int>();
    }
    void VisitAsset(const char*, std::string& path, AssetKind) override { path = Next<std::string>(); }
    void VisitReference(const char*, Handle& handle, TypeTest) override {
        handle = Next<Handle>();
        // A reference to something inside the original tree is turned to its twin. One that points
        // outside the tree, or to nothing, matches no pair and keeps the original's handle.
        const auto twin = std::ranges::find(twins, handle.Resolve(), &Twins::value_type::first);
        if (twin != twins.end()) handle = twin->second->GetHandle();
    }
    bool BeginList(const char*, std::size_t& size, bool) override {
        size = Next<std::size_t>();
        return true;
    }

private:
    template <class T>
    T Next() {
        // Both at and get throw when the two sides disagree on the number or type of fields.
        // Moving the value out is fine because each entry is read once.
        return std::get<T>(std::move(tape.at(position++)));
    }

    Tape& tape;
    const Twins& twins;
    std::size_t position = 0;
};

Node& CopyStructure(const Node& original, Node& parent, Twins& twins) {
    Node& copy = SceneGraph::NewNode(original.Name(), parent);
    copy.SetActive(original.IsActive());
    copy.SetLayer(original.GetLayer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    twins.emplace_back(&original, &copy);

    // Components and children are created in the original's order, which CopyFields relies on when
    // it pairs them by index.
    for (const auto& component : original.Components()) {
        Component& twin = SceneGraph::Attach(copy, component->Type());
        twin.SetEnabled(component->IsEnabled());
        twins.emplace_back(component.get(), &twin);
    }
    for (const Node* child : original.Children()) CopyStructure(*child, copy, twins);
    return copy;
}

void CopyFields(const Node& original, Node& copy, const Twins& twins, Tape& tape) {
    for (std::size_t i = 0; i < original.Components().size(); ++i) {
        Recorder recorder(tape);
        original.Components()[i]->Describe(recorder);
        // Made afresh for each component, so that reading starts again at position 0 of the
        // refilled tape.
        Replayer replayer(tape, twins);
        copy.Components()[i]->Describe(replayer);
    }
    for (int i = 0; i < original.ChildCount(); ++i) CopyFields(original.Child(i), copy.Child(i), twins, tape);
}

}  // namespace

Node& CopyTree(const Node& original, Node& parent) {
    Twins twins;
    Tape tape;
    Node& copy = CopyStructure(original, parent, twins);
    CopyFields(original, copy, twins, tape);
    return copy;
}

}  // namespace engine
