/*
 * Turns a document into a damaged one, either as a JSON tree or as raw text. `DamageText` picks
 * the way: `Damage` changes a copy of the parsed value through `DamageNode`, and `BreakText`
 * spoils the bytes, also when the text does not parse. Both take their replacements from `OddText`
 * or `OddValue`. `What` describes the damage and `Where` names the top-level members it went into,
 * so both must be read before the next call overwrites them. The choices hang on `_state`, so
 * adding or moving a draw changes what follows from the same start.
 */
#include "badinput/Mutator.h"

#include <cmath>
#include <limits>

namespace badinput {
namespace {

constexpr std::size_t HugeArraySize = 20'000;
constexpr int DeepNesting = 5'000;

// Builds the text directly, so no tree of this depth has to exist here. "1" at depth 2 gives [[1]]
// or {"a":{"a":1}}. An empty `inner` still makes valid JSON with arrays, but not with records,
// where the value is missing.
std::string Nested(std::string_view inner, int depth, bool isArray) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += isArray ? "[" : "{\"a\":";
    }
    text += inner;
    text.append(static_cast<std::size_t>(depth), isArray ? ']' : '}');
    return text;
}

} // namespace

std::uint64_t Mutator::Next() {
    // SplitMix64: small, and the same everywhere.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    // Only the copy is mixed; the state itself just moves on by a constant. The products wrap at
    // 64 bits, which is well defined for unsigned numbers.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string Mutator::OddText() {
    static const char* const texts[] = {
        "",
        " ",
        "null",
        "NaN",
        "-Infinity",
        "1e999",
        "-1",
        "0",
        "true",
        "{}",
        "[]",
        "\xff\xfe\xfd",                          // not UTF-8
        "\xc3",                                  // a sequence cut short
        "\xed\xa0\x80",                          // a lone surrogate
        "a\0b",                                  // an inner zero byte
        "\u202e\u200b\u200dreversed",            // direction and zero-width marks
        "e\u0301\u0301\u0301\u0301\u0301\u0301", // stacked accents
        "\U0001F600\U0001F469\u200D\U0001F680",  // emoji and a joined sequence
        "%s%n%x{}{0}",
        "'; DROP TABLE documents; --",
        "../../../../etc/passwd",
        "Cash",
        "None",
        "Hint",
    };
    // Two picks lie past the table: the first gives a very long text, the second random bytes.
    const std::size_t pick = Below(std::size(texts) + 2);
    if (pick == std::size(texts)) {
        return std::string(100'000 + Below(1000), 'x');
    }
    if (pick == std::size(texts) + 1) {
        std::string noise(Below(64), ' ');
        for (char& c : noise) {
            // Any byte value can come up, zero included, so the noise is often not valid UTF-8. It
            // may also be empty.
            c = static_cast<char>(Next());
        }
        return noise;
    }
    const char* text = texts[pick];
    // Index 14 is the text with an inner zero byte. It needs its length given, since a plain
    // conversion would stop after the "a". Putting a text before it in the table means changing
    // this number.
    return pick == 14 ? std::string(text, 3) : std::string(text);
}

Json Mutator::OddValue() {
    switch (Below(24)) {
    case 0:
        return nullptr;
    case 1:
        return true;
    case 2:
        return false;
    case 3:
        return 0;
    case 4:
        return -1;
    case 5:
        return std::numeric_limits<std::int32_t>::min();
    case 6:
        return std::numeric_limits<std::int32_t>::max();
    case 7:
        return std::numeric_limits<std::int64_t>::min();
    case 8:
        return std::numeric_limits<std::int64_t>::max();
    case 9:
        // One more than the largest 32-bit signed integer.
        return std::int64_t{1} << 31;
    case 10:
        return 1e308;
    case 11:
        return -1e308;
    case 12:
        // Below the smallest normal double, so it is held as a subnormal.
        return 1e-310;
    case 13:
        return -0.0;
    case 14:
        return 0.5;
    case 15:
        return -3.75;
    case 16:
        // Finite as a double, but too large for a float.
        return static_cast<double>(std::numeric_limits<float>::max()) * 4;
    case 17:
        return OddText();
    case 18:
        return Json::Array{};
    case 19:
        return Json::Array{nullptr};
    case 20:
        return Json::Members{};
    case 21:
        // A record with an empty key and a key that is not valid UTF-8.
        return Json::Members{{"", nullptr}, {"\xff", Json::Array{}}};
    case 22:
        // One number repeated, not a list of different ones. The remainder 0 to 6 becomes -3 to 3,
        // so a 5 gives a list of 2s, and the list may be empty.
        return Json::Array(Below(HugeArraySize), Json(static_cast<std::int64_t>(Next() % 7) - 3));
    default:
        return std::to_string(static_cast<int>(Below(200)) - 100);
    }
}

// Makes one change somewhere at or below `node`, in place, and sets `What`. Records and lists
// mostly pass the call on to a random child, so the walk ends at a leaf, at an empty container or
// by chance before that.
void Mutator::DamageNode(Json& node, int depth) {
    // Go deeper now and then, so that inner records are reached too.
    if (node.IsObject() && !node.AsObject().empty() && !OneIn(3)) {
        auto& members = node.AsObject();
        auto it = members.begin() + static_cast<std::ptrdiff_t>(Below(members.size()));
        if (depth == 0) {
            // Only the first step down is noted. The comma is for a second pass by `Damage`:
            // "Name" and then "Level" gives "Name,Level".
            Where += (Where.empty() ? "" : ",") + it->first;
        }
        switch (Below(6)) {
        case 0: {
            // Copied, because removing the member would leave `it` pointing at nothing valid while
            // `What` still needs the key.
            const std::string key = it->first;
            members.Remove(key);
            What = "removed " + key;
            return;
        }
        case 1:
            What = "replaced " + it->first;
            it->second = OddValue();
            return;
        // Four picks in six go deeper, so the change tends to land further down.
        default:
            DamageNode(it->second, depth + 1);
            return;
        }
    }
    if (node.IsArray() && !node.AsArray().empty() && !OneIn(3)) {
        auto& items = node.AsArray();
        const std::size_t index = Below(items.size());
        if (depth == 0) {
            Where += (Where.empty() ? "" : ",") + std::to_string(index);
        }
        switch (Below(6)) {
        case 0:
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
            What = "removed an item";
            return;
        case 1:
            // Either empties the list or brings it to exactly `HugeArraySize`, filling up with
            // copies of the chosen item. A longer list is cut to that size.
            items.resize(Below(2) == 0 ? 0 : HugeArraySize, items[index]);
            What = fmt::format("made {} items", items.size());
            return;
        case 2:
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), OddValue());
            What = "inserted an item";
            return;
        default:
            DamageNode(items[index], depth + 1);
            return;
        }
    }
    // Changes this node itself. A case that does not suit the type falls through to the next: a
    // string that draws 0 is neither a record nor a number, so it ends up with its type changed.
    switch (Below(8)) {
    case 0:
        if (node.IsObject()) {
            node.AsObject().Set("Extra" + std::to_string(Below(100)), OddValue());
            What = "added a key";
            return;
        }
        [[fallthrough]];
    case 1:
        if (node.IsNumber()) {
            const double factors[] = {-1, 0, 1e6, 1e12, -1e12, 0.5};
            const double factor = factors[Below(std::size(factors))];
            // Integers stay integers except when halved: 5 becomes 2.5. The clamp keeps the
            // product within 64 bits, where the cast is defined: 5e12 times 1e12 is cut to 9e18.
            node = node.IsInteger() && factor != 0.5
                       ? Json(static_cast<std::int64_t>(std::clamp(node.AsDouble() * factor, -9e18, 9e18)))
                       : Json(node.AsDouble() * factor);
            What = fmt::format("scaled a number by {}", factor);
            return;
        }
        [[fallthrough]];
    case 2:
        // The same value under another type: "5" for 5, 1 for true.
        if (node.IsNumber() || node.IsBool()) {
            node = node.Dump();
        } else if (node.IsString() && ParseNumber<double>(node.AsString())) {
            node = *ParseNumber<double>(node.AsString());
        } else {
            // Null, lists, records and texts that are no number become the single item of a new
            // list.
            node = Json::Array{node};
        }
        What = "changed a type";
        return;
    case 3: {
        const bool isArray = OneIn(2);
        for (int levels = 50 + static_cast<int>(Below(200)); levels > 0; --levels) {
            // Each level moves the old node into the new one, so the tree is not copied again for
            // each of the 50 to 249 levels.
            node = isArray ? Json(Json::Array{std::move(node)}) : Json(Json::Members{{"a", std::move(node)}});
        }
        What = "nested it deeply";
    }
        return;
    default:
        node = OddValue();
        What = "replaced a value";
        return;
    }
}

Json Mutator::Damage(const Json& value) {
    Json damaged = value;
    What.clear();
    Where.clear();
    DamageNode(damaged, 0);
    if (OneIn(4)) {
        // `DamageNode` overwrites `What`, so the first text is set aside and joined with the
        // second, as in "removed Level, changed a type". The second pass works on the tree as the
        // first left it.
        const std::string first = What;
        DamageNode(damaged, 0);
        What = first + ", " + What;
    }
    return damaged;
}

std::string Mutator::BreakText(std::string_view text) {
    std::string broken(text);
    Where.clear();
    switch (Below(9)) {
    case 0:
        // The extra one allows the full length, which leaves the text as it was, and keeps the
        // bound above zero for an empty text.
        broken.resize(Below(broken.size() + 1));
        What = "cut the text short";
        break;
    case 1:
        // The count of 1 to 8 is drawn once, before the loop. An empty text has no byte to change
        // and is skipped.
        for (std::size_t i = 0, count = 1 + Below(8); i < count && !broken.empty(); ++i) {
            broken[Below(broken.size())] = static_cast<char>(Next());
        }
        What = "changed some bytes";
        break;
    case 2: {
        const std::size_t at = Below(broken.size() + 1);
        broken.insert(at, OddText());
        What = "spliced in some text";
        break;
    }
    case 3:
        // The depth runs from 5,000 to 9,999, around either the whole text or nothing.
        broken = Nested(OneIn(2) ? broken : "", DeepNesting + static_cast<int>(Below(DeepNesting)), OneIn(2));
        What = "nested it too deeply";
        break;
    case 4: {
        // A number that JSON cannot hold, where a number stood.
        const std::size_t digit = broken.find_first_of("0123456789", Below(broken.size() + 1));
        const char* tokens[] = {"NaN", "Infinity", "-Infinity", "1e999", "-1e999", "0x10", "1.", "-", "00"};
        // The token goes in front of the digit, which stays. In {"a":12}, a search from position 3
        // finds the 1 and gives {"a":NaN12}. With no digit from there on, the token goes at the
        // end.
        broken.insert(digit == std::string::npos ? broken.size() : digit, tokens[Below(std::size(tokens))]);
        What = "put in a bad number";
        break;
    }
    case 5:
        broken = OddText();
        What = "replaced the text";
        break;
    case 6:
        broken = "\xef\xbb\xbf" + broken;
        What = "put a byte-order mark in front";
        break;
    case 7:
        // Repeats the start of the text after its end: with three bytes, {"a":1} becomes
        // {"a":1}{"a.
        broken += broken.substr(0, Below(broken.size() + 1));
        What = "repeated a part";
        break;
    default:
        broken.clear();
        What = "emptied the text";
        break;
    }
    return broken;
}

std::string Mutator::DamageText(std::string_view text) {
    // Two times in three the text is parsed and damaged as a tree. Text that does not parse goes
    // on to `BreakText`, so any input gets a result.
    if (!OneIn(3)) {
        if (const std::optional<Json> value = Json::TryParse(text)) {
            return Damage(*value).Dump();
        }
    }
    return BreakText(text);
}

} // namespace badinput
