#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// An enumeration that files may write by name declares, in its own namespace,
//     std::span<const EnumName> EnumNames(TheEnum);
// Without that it is written as its number.
struct EnumName {
    template <class Enum>
    constexpr EnumName(Enum value, const char* name) : value(static_cast<int>(value)), name(name) {}

    int value;
    const char* name;
};

// How the inspector shows a field. None of it has any effect in the game.
struct FieldHints {
    std::string label = {};  // shown in place of the field's name
    bool readOnly = false;
    float min = 0;  // a slider when min < max; on a Vec2, the limits of a two-ended range
    float max = 0;
    std::vector<std::string> choices = {};  // shows an integer as one of these, counting from `min`
};

// A component or record declares its fields once,
//     void Describe(Fields& fields) { fields("speed", speed); fields("target", target); }
// and loading, saving, copying and the inspector are all visitors of that declaration. A field may be a bool, int,
// int64, float, string, vector, colour, layer mask, enumeration, asset, Ref to a node or component, a record with its
// own Describe, or a std::vector or std::array of any of these. What is not declared is not copied with a template.
class Fields {
public:
    using Value = std::variant<bool*, int*, std::int64_t*, float*, std::string*, Vec2*, Vec3*, Vec4*, Int2*, Int3*,
                               Color*, LayerMask*>;

    // Tells whether an object is of the type that a reference wants.
    using TypeTest = bool (*)(const Object&);

    virtual ~Fields() = default;

    template <class T>
    void operator()(const char* name, T& field, const FieldHints& hints = NoHints()) {
        Visit(name, field, hints);
    }

    // An entry of the component's menu in the inspector.
    virtual void Command(const char* /*name*/, const std::function<void()>& /*action*/) {}

    // Content must give the field just declared: a file that leaves it out, or gives an empty text, path or list, is
    // refused. Stored data is not held to it.
    virtual void Require(const char* /*name*/) {}

protected:
    // `name` is null for the elements of a list. When a Begin answers false its contents and its End are skipped.
    virtual void VisitValue(const char* name, Value value, const FieldHints& hints) = 0;
    virtual void VisitEnum(const char* name, int& value, std::span<const EnumName> names, const FieldHints& hints) = 0;
    virtual void VisitAsset(const char* name, std::string& path, AssetKind kind) = 0;
    virtual void VisitReference(const char* name, Handle& handle, TypeTest accepts) = 0;
    virtual bool BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;
    // The visitor may change `size`, unless the list's length is fixed.
    virtual bool BeginList(const char* name, std::size_t& size, bool fixedSize) = 0;
    virtual void EndList() = 0;

private:
    static const FieldHints& NoHints();

    template <class T>
    void Visit(const char* name, T& field, const FieldHints& hints) {
        if constexpr (std::is_enum_v<T>) {
            std::span<const EnumName> names;
            if constexpr (requires { EnumNames(field); }) names = EnumNames(field);
            int number = static_cast<int>(field);
            VisitEnum(name, number, names, hints);
            field = static_cast<T>(number);
        } else if constexpr (requires { field.Describe(*this); }) {
            if (!BeginRecord(name)) return;
            field.Describe(*this);
            EndRecord();
        } else {
            VisitValue(name, &field, hints);
        }
    }

    template <AssetKind Kind>
    void Visit(const char* name, AssetRef<Kind>& field, const FieldHints&) {
        VisitAsset(name, field.path, Kind);
    }

    template <class T>
    void Visit(const char* name, Ref<T>& field, const FieldHints&) {
        VisitReference(name, field.handle,
                       [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }

    template <class T>
    void Visit(const char* name, std::vector<T>& field, const FieldHints& hints) {
        std::size_t size = field.size();
        if (!BeginList(name, size, false)) return;
        field.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool element = field[i];
                Visit(nullptr, element, hints);
                field[i] = element;
            } else {
                Visit(nullptr, field[i], hints);
            }
        }
        EndList();
    }

    template <class T, std::size_t Size>
    void Visit(const char* name, std::array<T, Size>& field, const FieldHints& hints) {
        std::size_t size = Size;
        if (!BeginList(name, size, true)) return;
        for (T& element : field) Visit(nullptr, element, hints);
        EndList();
    }
};

// Presents one value, of any type that can be a field, to a visitor.
using FieldSource = std::function<void(Fields&)>;

template <class T>
FieldSource AsFields(T& value) {
    return [&value](Fields& fields) { fields(nullptr, value); };
}

}  // namespace engine
