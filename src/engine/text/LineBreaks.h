#pragma once

namespace engine {

/// A space that a line may end on, and that takes no room there.
bool IsBreakingSpace(char32_t letter);

/// Whether a line may end between two letters: after a space or a hyphen, and between Japanese
/// characters, but never so that closing punctuation or a small kana begins a line.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace engine
