// Reading and writing JSON text. This is the only file that sees the JSON library, which is slow to compile.
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<LibraryJson> {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const LibraryJson::exception& error) override {
        const std::string_view what = error.what();
        throw JsonError(std::string(what.substr(what.find(' ') + 1)));
    }

private:
    // Values are walked recursively, so a hostile text must not decide how deep the stack goes.
    static constexpr std::size_t MaxDepth = 64;

    Json& NextPlace() {
        if (_open.empty()) {
            return _root;
        }
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.AsArray().emplace_back() : parent[_key];
    }

    bool Add(Json value) {
        NextPlace() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == MaxDepth) {
            throw JsonError("nested too deeply");
        }
        Json& place = NextPlace();
        place = std::move(container);
        _open.push_back(&place);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open;
    std::string _key;
};

LibraryJson ToLibrary(const Json& value) {
    if (value.IsObject()) {
        auto object = LibraryJson::object();
        for (const auto& [key, member] : value.AsObject()) {
            object[key] = ToLibrary(member);
        }
        return object;
    }
    if (value.IsArray()) {
        auto array = LibraryJson::array();
        for (const Json& element : value.AsArray()) {
            array.push_back(ToLibrary(element));
        }
        return array;
    }
    if (value.IsNumber()) {
        return value.IsInteger() ? LibraryJson(value.AsInt64()) : LibraryJson(value.AsDouble());
    }
    if (value.IsString()) {
        return value.AsString();
    }
    return value.IsBool() ? LibraryJson(value.AsBool()) : LibraryJson();
}

std::string Write(const Json& value, int indent) {
    return ToLibrary(value).dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    LibraryJson::sax_parse(text, &builder);
    return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    return Write(*this, -1);
}

std::string Json::DumpIndented() const {
    return Write(*this, 2);
}

} // namespace engine
