#pragma once

#include "engine/text/Fonts.h"
#include "support/TempFolder.h"

#include <filesystem>

/// While it lives the game finds only its Latin and Japanese faces, as on a machine that lacks the others.
class LatinFontsOnly : public TempFolder {
public:
    LatinFontsOnly() {
        std::filesystem::create_directory_symlink("/usr/share/fonts/opentype", Path() + "/opentype");
        engine::Fonts::Get().SetFolder(Path() + "/");
    }
};
