#pragma once

#include "engine/render/Sprite.h"
#include "puzzle/Puzzle.h"
#include "puzzle/config/GridObjectsConfig.h"

namespace puzzle {

/// Tuning of the board: its tiles, its tunnels and how far a tap reaches. Distances are in cells.
struct GridConfigs {
    puzzle::GridObjectsConfig GridObjectsConfig;
    int InitialPoolSize = 0;
    int MaxPoolSize = 0;

    /// Prefers an arrow that can leave to a nearer one that cannot.
    bool SmartTouchEnabled = false;
    float GridSmartTouchRadius = 2.0f;
    float GridTouchRadius = 5.0f;
    /// A squared distance. A tap farther than this from an arrow never makes it bump.
    float WrongMoveDistanceThreshold = 1.0f;

    Color TileDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The dot on a freed cell, during play and in the level-complete wave.
    Sprite NormalSprite;
    Sprite CompleteSprite;

    /// The active theme's tile colour, or the default one.
    Color GetTileColor() const;

    RECORD_FIELDS(GridObjectsConfig, InitialPoolSize, MaxPoolSize, SmartTouchEnabled, GridSmartTouchRadius,
                  GridTouchRadius, WrongMoveDistanceThreshold, TileDefaultColor, NormalSprite, CompleteSprite);
};

} // namespace puzzle
