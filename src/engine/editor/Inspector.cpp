/*
 * Builds the editing rows for a node: its active switch, its transform, and a section for each
 * component. Inspect hands a FieldRows to each component's Describe, whose calls end in the Edit
 * overload for the field's type. Field and transform edits take effect at once. Switches and
 * commands become actions in a list that Inspect returns to its caller.
 */
#include "engine/editor/Inspector.h"

#include <array>

#include <fmt/core.h>
#include <imgui.h>

#include "engine/core/Fields.h"
#include "engine/editor/GuiContext.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The share of a row that goes to the value; its label gets the rest.
constexpr float kValueWidth = 0.48f;
constexpr float kDragSpeed = 0.02f;
constexpr char kFloatFormat[] = "%.4g";

const char* Text(const std::string& text) {
    return GuiContext::Current().Use(text);
}

// Equal bounds mean that no range was given.
bool IsRange(const FieldHints& hints) {
    return hints.min < hints.max;
}

void Edit(const char* label, bool& value, const FieldHints&) {
    ImGui::Checkbox(label, &value);
}

void Edit(const char* label, int& value, const FieldHints& hints) {
    // With choices, min is the value of the first one: for min 1 and value 2 the index is 1, and
    // picking the third choice stores 3.
    const int first = RoundToInt(hints.min);
    if (!hints.choices.empty()) {
        std::vector<const char*> choices;
        for (const std::string& choice : hints.choices) choices.push_back(Text(choice));
        int index = value - first;
        if (ImGui::Combo(label, &index, choices.data(), static_cast<int>(choices.size()))) value = first + index;
    } else if (IsRange(hints)) {
        ImGui::SliderInt(label, &value, first, RoundToInt(hints.max));
    } else {
        ImGui::DragInt(label, &value, kDragSpeed * 10);
    }
}

void Edit(const char* label, std::int64_t& value, const FieldHints&) {
    ImGui::DragScalar(label, ImGuiDataType_S64, &value);
}

void Edit(const char* label, float& value, const FieldHints& hints) {
    if (IsRange(hints)) {
        ImGui::SliderFloat(label, &value, hints.min, hints.max, kFloatFormat);
    } else {
        // Bounds of 0 and 0 mean no limit. The flag keeps the full value, where ImGui would
        // otherwise round it to the four digits shown.
        ImGui::DragFloat(label, &value, kDragSpeed, 0, 0, kFloatFormat, ImGuiSliderFlags_NoRoundToFormat);
    }
}

// The text changes when Return is pressed.
void Edit(const char* label, std::string& value, const FieldHints&) {
    constexpr std::size_t kRoomToType = 256;
    std::string buffer = Text(value);
    // The added bytes are NULs. Text of 10 bytes gets a buffer of 266, which holds at most 265
    // bytes and the final NUL.
    buffer.resize(buffer.size() + kRoomToType);
    if (ImGui::InputText(label, buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
        // The text ends at the first NUL; the rest is the room it was given.
        value = buffer.substr(0, buffer.find('\0'));
    }
}

template <int Size, class Number>
void Edit(const char* label, glm::vec<Size, Number>& value, const FieldHints& hints) {
    if constexpr (std::is_same_v<Number, int>) {
        // The components lie next to each other, so the address of x serves as an array of Size
        // numbers.
        ImGui::DragScalarN(label, ImGuiDataType_S32, &value.x, Size);
    } else if (Size == 2 && IsRange(hints)) {
        // Two floats with a range are edited as a low and a high end, and ImGui keeps the first
        // from passing the second. The clamp flag holds typed numbers to the bounds too.
        ImGui::DragFloatRange2(label, &value.x, &value.y, kDragSpeed, hints.min, hints.max, kFloatFormat, nullptr,
                               ImGuiSliderFlags_AlwaysClamp);
    } else {
        ImGui::DragScalarN(label, ImGuiDataType_Float, &value.x, Size, kDragSpeed, nullptr, nullptr, kFloatFormat,
                           ImGuiSliderFlags_NoRoundToFormat);
    }
}

void Edit(const char* label, Color& value, const FieldHints&) {
    std::array channels{value.r, value.g, value.b, value.a};
    if (ImGui::ColorEdit4(label, channels.data(), ImGuiColorEditFlags_DisplayHex)) {
        value = {channels[0], channels[1], channels[2], channels[3]};
    }
}

void Edit(const char* label, LayerMask& value, const FieldHints&) {
    if (!ImGui::BeginCombo(label, "layers")) return;
    for (Layer layer = 0; layer < LayerCount(); ++layer) {
        // Sets or clears this layer's bits and leaves those of the others alone.
        ImGui::CheckboxFlags(LayerName(layer).c_str(), &value.bits, LayerMask::Of(layer).bits);
    }
    ImGui::EndCombo();
}

// A component goes by the name of its node. A null pointer fails both casts and gives "none".
std::string NameOf(const Object* object) {
    if (const auto* component = dynamic_cast<const Component*>(object)) return component->GetNode().Name();
    const auto* node = dynamic_cast<const Node*>(object);
    return node ? node->Name() : "none";
}

// One row for each field that a component declares, and a button for each of its commands.
class FieldRows : public Fields {
public:
    explicit FieldRows(std::vector<Action>& actions) : actions(actions) {}

    void Command(const char* name, const Action& action) override {
        if (ImGui::Button(Text(name))) actions.push_back(action);
    }

protected:
    void VisitValue(const char* name, Value value, const FieldHints& hints) override {
        const std::string label = LabelOf(name, hints);
        ImGui::BeginDisabled(hints.readOnly);
        // The variant holds pointers to the fields, so the Edit overload chosen here writes
        // straight into the component.
        std::visit([&](auto* field) { Edit(Text(label), *field, hints); }, value);
        ImGui::EndDisabled();
    }

    void VisitEnum(const char* name, int& value, std::span<const EnumName> names, const FieldHints& hints) override {
        if (names.empty()) return VisitValue(name, &value, hints);

        // The enum is shown as a list of names edited by index, which relies on min being 0 when
        // it is not given. With values 10, 20 and 30, a value of 20 is index 1, and picking the
        // third stores 30.
        FieldHints asChoices{hints.label, hints.readOnly};
        for (const EnumName& entry : names) asChoices.choices.emplace_back(entry.name);
        int index = static_cast<int>(std::ranges::find(names, value, &EnumName::value) - names.begin());
        VisitValue(name, &index, asChoices);
        // A value without a name, such as 25 among those, gets the index past the end, and stays
        // as it is until a name is picked.
        if (index < std::ssize(names)) value = names[index].value;
    }

    void VisitAsset(const char* name, std::string& path, AssetKind kind) override {
        std::string typed = path;
        VisitValue(name, &typed, {});
        // Editing works on a copy, so a path that names no existing asset is dropped and the old
        // one shows again. An empty path is accepted and clears the field.
        if (typed != path && (typed.empty() || Assets::Exists(kind, typed))) path = typed;
    }

    void VisitReference(const char* name, Handle& handle, TypeTest) override {
        ImGui::LabelText(LabelOf(name).c_str(), "%s", Text(NameOf(handle.Resolve())));
    }

    bool BeginRecord(const char* name) override { return ImGui::TreeNode(LabelOf(name).c_str()); }
    // TreeNode pushes only when it is open, so this belongs to a BeginRecord that returned true.
    void EndRecord() override { ImGui::TreePop(); }

    bool BeginList(const char* name, std::size_t& size, bool) override {
        // The label is taken before the new counter is pushed, so a list inside a list is numbered
        // by the outer one, and also when it is closed.
        const std::string label = LabelOf(name);
        // The label alone is the ID, so the list stays open when its size changes.
        if (!ImGui::TreeNode(label.c_str(), "%s (%zu)", label.c_str(), size)) return false;
        nextIndices.push_back(0);
        return true;
    }

    void EndList() override {
        nextIndices.pop_back();
        ImGui::TreePop();
    }

private:
    std::string LabelOf(const char* name, const FieldHints& hints = {}) {
        // A null name marks a list element. Each call uses up a number, so a row must ask for its
        // label exactly once.
        if (!name) return fmt::format("[{}]", nextIndices.back()++);
        // ImGui hides what follows ## but includes it in the ID, so two fields with the same label
        // remain distinct.
        return hints.label.empty() ? name : fmt::format("{}##{}", hints.label, name);
    }

    std::vector<Action>& actions;
    // For each open list, the number of its next element.
    std::vector<int> nextIndices;
};

void EditTransform(Node& node) {
    const auto row = [&node](const char* label, Vec3 value, void (Node::*set)(const Vec3&)) {
        const Vec3 before = value;
        Edit(label, value, {});
        // The setter is called on a change only, so showing a node does not write its transform
        // back.
        if (value != before) (node.*set)(value);
    };
    row("position", node.LocalPosition(), &Node::SetLocalPosition);
    // Adding zero turns -0 into 0.
    row("rotation", node.LocalEuler() + 0.0f, &Node::SetLocalEuler);
    row("scale", node.LocalScale(), &Node::SetLocalScale);
}

}  // namespace

std::vector<Action> Inspect(Node& node) {
    std::vector<Action> actions;
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * kValueWidth);

    bool active = node.IsActive();
    if (ImGui::Checkbox(Text(node.Name() + "##active"), &active)) {
        // The checkbox changes a local copy, and the action carries the new state. It refers to
        // the node itself, which must still exist when the action runs.
        actions.emplace_back([&node, active] { node.SetActive(active); });
    }
    EditTransform(node);

    for (const auto& component : node.Components()) {
        // Components often share field names and the "##enabled" label; the component's address
        // keeps their IDs apart.
        ImGui::PushID(component.get());
        bool enabled = component->IsEnabled();
        if (ImGui::Checkbox("##enabled", &enabled)) {
            actions.emplace_back([&component = *component, enabled] { component.SetEnabled(enabled); });
        }
        ImGui::SameLine();
        if (ImGui::CollapsingHeader(component->Type().name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            FieldRows rows(actions);
            component->Describe(rows);
        }
        ImGui::PopID();
    }
    ImGui::PopItemWidth();
    return actions;
}

}  // namespace engine
