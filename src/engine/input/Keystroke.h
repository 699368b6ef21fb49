#pragma once

#include <string>

namespace engine {

/// The keys that edit text rather than type it.
enum class EditKey { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Either some typed text or one editing key.
struct Keystroke {
    EditKey Key = EditKey::None;
    /// UTF-8.
    std::string Text;
};

} // namespace engine
