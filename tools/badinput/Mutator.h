#pragma once

#include "engine/Core.h"

namespace badinput {

using namespace engine;

/// Damages JSON values and texts in the ways that stored files and servers get them wrong: wrong types, nulls, empty
/// and huge arrays, odd numbers, missing and extra keys, deep nesting, odd unicode, and text that is not JSON at all.
/// The same seed always does the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _state(seed) {}

    /// One or two changes inside `value`. `Where` lists the top-level keys or indices they went under, if any.
    Json Damage(const Json& value);
    /// `text` as a damaged file would hold it: either a damaged value, or the text itself broken.
    std::string DamageText(std::string_view text);
    /// A value of any kind that a reader may not expect.
    Json OddValue();
    /// Broken bytes: cut, spliced, nested too deep, not JSON.
    std::string BreakText(std::string_view text);

    std::uint64_t Next();
    /// A number in [0, count).
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : Next() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    /// What the last call did, for the log.
    std::string What;
    /// Comma-separated.
    std::string Where;

private:
    void DamageNode(Json& node, int depth);
    std::string OddText();

    std::uint64_t _state;
};

} // namespace badinput
