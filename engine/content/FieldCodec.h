#pragma once
/// How each kind of setting is read from content JSON. One specialisation (or overload set) per
/// value type; a wrong-typed value logs an error through the ReadContext and leaves the target
/// unchanged, so the component keeps its default.
///
/// Formats: bool; int (a float with a fraction is refused); float; string; enums by member
/// name or number; vectors as [x, y(, z(, w))]; rotations as Euler degrees [x, y, z]; colours as
/// [r, g, b(, a)] or "#RRGGBB(AA)"; arrays; references "@id" or {"ref": "id"} (null clears);
/// assets by content path; layer masks as a list of layer names or a number; records as objects
/// of their fields.
#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/EnumTraits.h"
#include "engine/content/ReadContext.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::json;

template <class T>
class FieldList;

/// A plain record read field by field: `static void Reflect(FieldList<T>&)`.
template <class T>
concept ReflectedRecord = requires(FieldList<T>& fields) {
    T::Reflect(fields);
};

/// Anything the asset cache can load by path (see Assets::RegisterLoader).
template <class T>
struct IsAssetType : std::false_type {};
#define TROMBLE_ASSET_TYPE(Type) \
    template <>                  \
    struct engine::IsAssetType<Type> : std::true_type {}

/// Loads an asset for a field; defined by Assets.h.
template <class T>
std::shared_ptr<T> LoadAssetForField(const std::string& path, ReadContext& context);

/// Primary template: specialise for value types with their own format (curves, gradients).
template <class T, class Enable = void>
struct FieldCodec;

/// Shared helpers.
namespace codec {
std::string Describe(const Json& value);  // "a string", "an array of 2", ...
bool ReadFloats(const Json& value, float* out, int minCount, int maxCount, ReadContext& context, const char* what);
bool ReadHexColor(const std::string& text, Color& out);
/// A JSON number that is a whole number in [low, high] (a float like 3.0 counts); nullopt for a
/// fraction, a value out of that range or a non-number.
std::optional<long long> WholeNumber(const Json& value, long long low, long long high);
/// A JSON number as a float; false (and an error naming the number) when it is beyond the float
/// range, as 1e39 is: content never turns into an infinity.
bool ReadFiniteFloat(const Json& value, float& out, ReadContext& context);
/// Resolves "@id" / {"ref": "id"} to an object of the file. Null clears. False on error.
bool ReadObjectRef(const Json& value, GameObject*& out, ReadContext& context);
/// An enum member by name or by a number that names a member. False (logged) otherwise.
bool ReadEnum(const Json& value, const EnumTable& table, int& out, ReadContext& context);
}  // namespace codec

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& value, bool& out, ReadContext& context) {
        if (value.is_boolean()) {
            out = value.get<bool>();
            return true;
        }
        if (value.is_number_integer() && (value.get<long long>() == 0 || value.get<long long>() == 1)) {
            out = value.get<long long>() == 1;
            return true;
        }
        context.Error("expected true or false, got " + codec::Describe(value));
        return false;
    }
};

template <>
struct FieldCodec<int> {
    static bool Read(const Json& value, int& out, ReadContext& context) {
        if (const auto number = codec::WholeNumber(value, INT32_MIN, INT32_MAX)) {
            out = static_cast<int>(*number);
            return true;
        }
        const bool whole = value.is_number_integer() ||
                           (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
        if (whole) {
            context.Error("number " + value.dump() + " is out of range of an integer field");
        } else {
            context.Error("expected an integer, got " + codec::Describe(value));
        }
        return false;
    }
};

template <>
struct FieldCodec<float> {
    static bool Read(const Json& value, float& out, ReadContext& context) {
        if (value.is_number()) return codec::ReadFiniteFloat(value, out, context);
        context.Error("expected a number, got " + codec::Describe(value));
        return false;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& value, std::string& out, ReadContext& context) {
        if (value.is_string()) {
            out = value.get<std::string>();
            return true;
        }
        context.Error("expected a string, got " + codec::Describe(value));
        return false;
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static bool Read(const Json& value, E& out, ReadContext& context) {
        int number = 0;
        if (!codec::ReadEnum(value, EnumTraits<E>::Table(), number, context)) return false;
        out = static_cast<E>(number);
        return true;
    }
};

/// Vectors. Four-component vectors are also colours: [r, g, b] (alpha 1) and "#RRGGBB(AA)" are
/// accepted too.
template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static bool Read(const Json& value, glm::vec<N, float, glm::defaultp>& out, ReadContext& context) {
        if constexpr (N == 4) {
            if (value.is_string()) {
                if (codec::ReadHexColor(value.get<std::string>(), out)) return true;
                context.Error("colour \"" + value.get<std::string>() + "\" is not #RRGGBB or #RRGGBBAA");
                return false;
            }
        }
        float numbers[4] = {1, 1, 1, 1};
        constexpr int minimum = N == 4 ? 3 : N;
        if (!codec::ReadFloats(value, numbers, minimum, N, context, N == 4 ? "colour or 4-vector" : "vector"))
            return false;
        for (int i = 0; i < N; ++i) out[i] = numbers[i];
        return true;
    }
};

template <>
struct FieldCodec<Quat> {
    static bool Read(const Json& value, Quat& out, ReadContext& context) {
        float numbers[3] = {};
        if (!codec::ReadFloats(value, numbers, 3, 3, context, "rotation (Euler degrees)")) return false;
        out = Euler(numbers[0], numbers[1], numbers[2]);
        return true;
    }
};

template <>
struct FieldCodec<LayerMask> {
    static bool Read(const Json& value, LayerMask& out, ReadContext& context);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& value, std::vector<T>& out, ReadContext& context) {
        if (!value.is_array()) {
            context.Error("expected an array, got " + codec::Describe(value));
            return false;
        }
        std::vector<T> items;
        items.reserve(value.size());
        for (const Json& element : value) {
            T item{};
            // A bad element is reported and kept at its default, so indices stay meaningful.
            FieldCodec<T>::Read(element, item, context);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static bool Read(const Json& value, Ref<GameObject>& out, ReadContext& context) {
        GameObject* object = nullptr;
        if (!codec::ReadObjectRef(value, object, context)) return false;
        out = object ? Ref<GameObject>(object) : Ref<GameObject>();
        return true;
    }
};

/// Reference to a component: the first component of the field's type on the referenced object.
template <class T>
requires std::derived_from<T, Component>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& value, Ref<T>& out, ReadContext& context) {
        GameObject* object = nullptr;
        if (!codec::ReadObjectRef(value, object, context)) return false;
        if (!object) {
            out.Reset();
            return true;
        }
        T* component = object->GetComponent<T>();
        if (!component) {
            context.Error("object '" + object->name() + "' has no component of the referenced type");
            return false;
        }
        out = Ref<T>(component);
        return true;
    }
};

template <class T>
requires IsAssetType<T>::value struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(const Json& value, std::shared_ptr<T>& out, ReadContext& context) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!value.is_string()) {
            context.Error("expected an asset path, got " + codec::Describe(value));
            return false;
        }
        auto asset = LoadAssetForField<T>(value.get<std::string>(), context);
        if (!asset) return false;
        out = std::move(asset);
        return true;
    }
};

/// The fields of a record or component type, by name.
template <class T>
class FieldList {
public:
    using Reader = std::function<void(T&, const Json&, ReadContext&)>;

    /// Declares a field; `member` may belong to a base class of T.
    template <class F, class C>
    requires std::is_base_of_v<C, T> FieldList& Field(const char* name, F C::*member) {
        m_fields.push_back({name, [member](T& object, const Json& value, ReadContext& context) {
                                FieldCodec<F>::Read(value, static_cast<C&>(object).*member, context);
                            }});
        return *this;
    }
    /// Declares a field read by a custom function (settings that are not plain members).
    FieldList& Custom(const char* name, Reader reader) {
        m_fields.push_back({name, std::move(reader)});
        return *this;
    }

    struct Entry {
        std::string name;
        Reader read;
    };
    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : m_fields)
            if (entry.name == name) return &entry;
        return nullptr;
    }
    const std::vector<Entry>& Entries() const { return m_fields; }

    /// Reads every member of a JSON object into `object`; unknown names are reported. Members
    /// named in `ownKeys` belong to the caller (a component entry's "type") and are passed over.
    void ReadObject(T& object, const Json& value, ReadContext& context,
                    std::span<const std::string_view> ownKeys = {}) const {
        if (!value.is_object()) {
            context.Error("expected an object of fields, got " + codec::Describe(value));
            return;
        }
        const std::string outerField = context.fieldName;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (std::find(ownKeys.begin(), ownKeys.end(), it.key()) != ownKeys.end()) continue;
            context.fieldName = outerField.empty() ? it.key() : outerField + "." + it.key();
            if (const Entry* entry = Find(it.key())) {
                entry->read(object, it.value(), context);
            } else {
                context.Error("unknown field");
            }
        }
        context.fieldName = outerField;
    }

private:
    std::vector<Entry> m_fields;
};

template <ReflectedRecord T>
struct FieldCodec<T> {
    static const FieldList<T>& Fields() {
        static const FieldList<T> fields = [] {
            FieldList<T> list;
            T::Reflect(list);
            return list;
        }();
        return fields;
    }
    static bool Read(const Json& value, T& out, ReadContext& context) {
        const int before = context.errors;
        Fields().ReadObject(out, value, context);
        return context.errors == before;
    }
};

}  // namespace engine
