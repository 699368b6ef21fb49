/*
 * Checks Format's patterns against exact text: number styles, repeated and reordered placeholders,
 * and malformed patterns that must throw FormatError.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Format, NumbersFollowTheirStyle) {
    struct Case {
        const char* Pattern;
        FormatArg Value;
        const char* Expected;
    };
    // Halves round away from zero, and 2.675 gives 2.68 although the nearest double lies just
    // below it. A value that rounds to zero loses its minus sign. The lowest 64-bit integer is
    // here because its positive counterpart does not fit the type.
    const Case cases[] = {
        {"{0}", 0.1f, "0.1"},
        {"{0}", 3.0f, "3"},
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:00}", -7, "-07"},
        {"{0: 00}", 5, " 05"},
        {"{0:0}", 2.5f, "3"},
        {"{0:F0}", 99.5, "100"},
        {"{0:F0}", -0.2f, "0"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:###}", 1.6, "2"},
        {"{0:###}", 0, ""},
        {"{0:0.##}", 1.5f, "1.5"},
        {"{0:D4}", 7, "0007"},
        {"{0:N0}", 1240, "1,240"},
        {"{0:#,0}", 123456, "123,456"},
        {"{0:N0}", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:00}", "text", "text"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        EXPECT_EQ(Format(pattern, value), expected) << pattern;
    }
}

TEST(Format, PlaceholdersRepeatAndReorderAndArgumentsAreNotRead) {
    // Doubled braces stand for one, so {{{0}}} is a brace, the 4 and a brace. The inserted "{0}"
    // is not expanded again.
    EXPECT_EQ(Format("{1} {{{0}}} {1}", 4, "{0}"), "{0} {4} {0}");
}

TEST(Format, BadPatternsThrow) {
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{name}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

} // namespace
} // namespace engine
