#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first letter from a text that is not empty. A malformed one reads as a question mark.
char32_t TakeUtf8Letter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

} // namespace engine
