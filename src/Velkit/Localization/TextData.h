#pragma once

#include "Velkit/Localization/LocalizedTextKeys.h"
#include "engine/core/Format.h"

namespace velkit {

/// A text to show: a key with its arguments, or with no key, a literal.
struct TextData {
    LocalizedTextKeys Key = LocalizedTextKeys::None;
    /// The literal; with a key, what is shown when no table has it.
    std::string Text;
    FormatArgs Args;

    TextData() = default;
    TextData(LocalizedTextKeys key, FormatArgs args = {}) : Key(key), Args(std::move(args)) {}
    TextData(std::string literal) : Text(std::move(literal)) {}
    TextData(const char* literal) : Text(literal) {}

    void SetData(LocalizedTextKeys key, std::string text, FormatArgs args = {}) {
        Key = key;
        Text = std::move(text);
        Args = std::move(args);
    }
    void SetArgs(FormatArgs args) { Args = std::move(args); }
    bool IsEmpty() const { return Key == LocalizedTextKeys::None && Text.empty(); }

    RECORD_FIELDS(Key, Text);
};

/// The base of a feature's set of texts.
struct BaseTextsData {
    /// The text in the current language; its arguments are not applied.
    static std::string GetLocalizedString(const TextData& textData);
};

/// The text of a key in the current language, for where a string is needed rather than a label.
std::string Localized(LocalizedTextKeys key, const FormatArgs& args = {});

} // namespace velkit
