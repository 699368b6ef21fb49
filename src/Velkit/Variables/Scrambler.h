#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velkit::Utility {

/// XORs each UTF-16 code unit of the text with the key's low 16 bits, so the same call unscrambles.
/// It keeps a value from being edited by eye; it is not encryption.
std::string Encrypt(std::string_view text, int32_t key);

} // namespace velkit::Utility
