/*
 * Drives the flat sprite of one board cell: hidden while a piece covers the cell, a dot once it is
 * freed, another picture when the level is complete. Create builds the node and its sprite,
 * Initialize binds the cell to an id and a place, and ReleaseTile clears the id and shows the dot.
 * Initialize has to come before ReleaseTile, ResetState and ChangeToCompleteState, which read
 * _gridConfigs, null until then.
 */
#include "puzzle/board/Tile.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/render/BoardOrder.h"

namespace puzzle {
namespace {

constexpr float DotSize = 0.2f;
constexpr float LieFlatDegrees = 90.0f;

} // namespace

Tile& Tile::Create(Node& parent) {
    return Instantiate<Tile>(parent, "Tile", [](Node& node, Tile& tile) {
        node.SetLocalEuler({LieFlatDegrees, 0.0f, 0.0f});
        tile._indicatorSprite = node.Add<SpriteRenderer>(Sprite{}, Vec2(DotSize));
        tile._indicatorSprite->SetSortingOrder(BoardOrder::Tile);
        tile.TurnOffState();
    });
}

void Tile::Initialize(int columns, int index, int assignedId) {
    _assignedId = assignedId;
    // Set first, because the tile colour below and ResetState both read it.
    _gridConfigs = &Configs::GameConfigs().GridConfigs();
    SetColor(_gridConfigs->GetTileColor());
    ResetState();
    PositionTile(columns, index);
}

// The sprite stays as it is; only ResetState puts the normal one back.
void Tile::ReleaseTile() {
    _assignedId = -1;
    TurnOnState();
    GetNode().SetLocalScale(1.0f);
    SetColor(_gridConfigs->GetTileColor());
}

void Tile::ResetState() {
    TurnOffState();
    GetNode().SetActive(true);
    _indicatorSprite->SetSprite(_gridConfigs->NormalSprite);
}

void Tile::PositionTile(int columns, int index) {
    GetNode().SetPosition(GridUtility::GetGridTilePosition(index, columns).At(GridUtility::TileHeight));
}

void Tile::ChangeToCompleteState() {
    _indicatorSprite->SetSprite(_gridConfigs->CompleteSprite);
}

Color Tile::GetColor() const {
    return _indicatorSprite->Tint();
}

void Tile::SetColor(Color color) {
    _indicatorSprite->SetTint(color);
}

void Tile::SetIndicatorState(bool on) {
    _indicatorSprite->SetEnabled(on);
}

void Tile::SetInidicatorDirection(ArrowDirection direction) {
    // The indicator's picture points up, the opposite of a head's.
    const auto yaw = static_cast<float>(ArrowUtility::GetHeadRotation(direction) - 180);
    GetNode().SetLocalEuler({LieFlatDegrees, yaw, 0.0f});
}

} // namespace puzzle
