#pragma once

// The JSON forms of the types that records are made of. Include Record.h rather than this file.
#include "engine/core/Record.h"

namespace engine {
namespace detail {

void ReadPlain(const Json& json, bool& value);
void ReadPlain(const Json& json, int& value);
void ReadPlain(const Json& json, std::int64_t& value);
void ReadPlain(const Json& json, float& value);
void ReadPlain(const Json& json, double& value);
void ReadPlain(const Json& json, std::string& value);
void ReadPlain(const Json& json, Json& value);
void ReadPlain(const Json& json, Color& value);
int ReadEnum(const Json& json, const EnumTable& table);
/// One component of a vector written as [x, y] or {"x":, "y":}; null when the object leaves it out.
const Json* FindComponent(const Json& json, int index, int length);
/// A map key as the number or text that it spells.
Json ParseKey(const std::string& key);

/// Matches a record's fields with an object's members, ignoring case where the exact name is absent.
class FieldReader {
public:
    FieldReader(const Json& object, ReadOptions options) : _members(object.AsObject()), _options(options) {}

    template <class Field> void operator()(std::string_view name, Field& field) {
        Read(name, &field, [](const Json& json, void* target, ReadOptions options) {
            JsonForm<Field>::Read(json, *static_cast<Field*>(target), options);
        });
    }
    void Finish() const;

private:
    void Read(std::string_view name, void* field, void (*read)(const Json&, void*, ReadOptions));

    const Json::Members& _members;
    ReadOptions _options;
    std::vector<std::string_view> _fieldNames;
};

struct FieldWriter {
    template <class Field> void operator()(std::string_view name, const Field& field) {
        Result[name] = JsonForm<Field>::Write(field, Options);
    }

    WriteOptions Options;
    Json Result = Json::Members{};
};

template <class T>
concept Plain = requires(const Json& json, T& value) { ReadPlain(json, value); };

template <class Map, class Key, class Value> struct MapForm {
    static void Read(const Json& json, Map& map, ReadOptions options) {
        for (const auto& [keyText, member] : json.AsObject()) {
            const Key key = FromJson<Key>(std::is_same_v<Key, std::string> ? Json(keyText) : ParseKey(keyText));
            Value scratch{};
            JsonForm<Value>::Read(member, options.CheckOnly ? scratch : map[key], options);
        }
    }
    static Json Write(const Map& map, WriteOptions options) {
        Json object = Json::Members{};
        for (const auto& [key, value] : map) {
            object[fmt::format("{}", key)] = ToJson(value, options);
        }
        return object;
    }
};

} // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldWriter& writer) { record.VisitFields(writer); };

template <detail::Plain T> struct JsonForm<T> {
    static void Read(const Json& json, T& value, ReadOptions options) {
        T scratch{};
        detail::ReadPlain(json, options.CheckOnly ? scratch : value);
    }
    static Json Write(const T& value, WriteOptions) {
        if constexpr (std::is_same_v<T, Color>) {
            return value.ToString();
        } else {
            return value;
        }
    }
};

template <NamedEnum E> struct JsonForm<E> {
    static void Read(const Json& json, E& value, ReadOptions options) {
        const auto read = static_cast<E>(detail::ReadEnum(json, DescribeEnum(E{})));
        if (!options.CheckOnly) {
            value = read;
        }
    }
    static Json Write(E value, WriteOptions options) {
        return options.EnumsAsNames ? Json(NameOf(value)) : Json(static_cast<int>(value));
    }
};

template <Record T> struct JsonForm<T> {
    static void Read(const Json& json, T& record, ReadOptions options) {
        detail::FieldReader reader(json, options);
        record.VisitFields(reader);
        reader.Finish();
    }
    static Json Write(const T& record, WriteOptions options) {
        detail::FieldWriter writer{options};
        const_cast<T&>(record).VisitFields(writer);
        return std::move(writer.Result);
    }
};

template <glm::length_t Length, class Scalar> struct JsonForm<glm::vec<Length, Scalar>> {
    static void Read(const Json& json, glm::vec<Length, Scalar>& vector, ReadOptions options) {
        for (int i = 0; i < Length; ++i) {
            if (const Json* component = detail::FindComponent(json, i, Length)) {
                JsonForm<Scalar>::Read(*component, vector[i], options);
            }
        }
    }
    static Json Write(const glm::vec<Length, Scalar>& vector, WriteOptions) {
        Json object;
        for (int i = 0; i < Length; ++i) {
            object[std::string_view("xyzw").substr(i, 1)] = vector[i];
        }
        return object;
    }
};

template <class T> struct JsonForm<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, ReadOptions options) {
        std::vector<T> read;
        read.reserve(json.AsArray().size());
        for (const Json& element : json.AsArray()) {
            read.push_back(FromJson<T>(element, options));
        }
        if (!options.CheckOnly) {
            list = std::move(read);
        }
    }
    static Json Write(const std::vector<T>& list, WriteOptions options) {
        Json::Array array;
        for (const T& element : list) {
            array.push_back(ToJson(element, options));
        }
        return array;
    }
};

template <class T> struct JsonForm<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, ReadOptions options) {
        std::optional<T> scratch;
        auto& target = options.CheckOnly ? scratch : value;
        if (json.IsNull()) {
            target.reset();
        } else {
            JsonForm<T>::Read(json, target ? *target : target.emplace(), options);
        }
    }
    static Json Write(const std::optional<T>& value, WriteOptions options) {
        return value ? ToJson(*value, options) : Json();
    }
};

template <class Key, class Value>
struct JsonForm<OrderedMap<Key, Value>> : detail::MapForm<OrderedMap<Key, Value>, Key, Value> {};

template <class Key, class Value>
struct JsonForm<std::map<Key, Value>> : detail::MapForm<std::map<Key, Value>, Key, Value> {};

} // namespace engine
