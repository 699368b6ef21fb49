/*
 * Checks UI helpers for scrolling, grids, sizes, build labels and resources that are named by
 * path. Layout tests compare a node's place as text, with its lower left corner measured from the
 * screen's centre, followed by width and height. Resource tests read a path from JSON or a
 * constructor, load it into an image or a callback, and look at the name that results.
 */
#include "Velkit/Booster/BoosterViewConfig.h"
#include "Velkit/Extensions/RectTransformExtensions.h"
#include "Velkit/MechanicUnlock/MechanicViewConfigs.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/Utility/BuildIdView.h"
#include "Velkit/Utility/BuildRuntimeInfo.h"
#include "Velkit/Utility/ResourcesAsset.h"
#include "Velkit/Utility/ScrollRectFocusButton.h"
#include "Velkit/Utility/SmartGridLayoutGroup.h"
#include "engine/ui/UiTest.h"

namespace velkit {
namespace {

using UiHelpersTest = ui::UiTest;

// The 30 cells of 100 units match the content height of 3000. Focus is changed between cases.
struct Map : Object, IScrollRect {
    int TotalCells() const override { return 30; }
    int IndexToFocus() const override { return Focus; }
    void OnScrollComplete() override {}

    int Focus = 1;
};

TEST_F(UiHelpersTest, TheFocusButtonPointsAtItsCellOnlyWhileThatIsOutOfView) {
    auto& area = ui::AddScrollArea(Screen, "Map").Size(800, 1000);
    area.Content().Tall(3000);
    auto& button = ui::AddButton(Screen, "Focus");
    auto& arrow = ui::AddImage(button, {});
    auto& focus = button.Add<ScrollRectFocusButton>(ScrollRectFocusButton::Setup{.ArrowImage = arrow,
                                                                                 .Button = button,
                                                                                 .ButtonObject = button,
                                                                                 .ScrollRect = area,
                                                                                 .CellSize = 100,
                                                                                 .VisibleCells = 10});
    Map map;
    focus.Initialize(map);
    Step();

    // The arrow's y scale, or 0 when the button is hidden.
    const std::tuple<int, float, float> cases[] = {{1, 1900, 0}, {1, 1899, -1}, {11, 1500, 0}, {11, 1501, 1},
                                                   {11, 500, 0}, {11, 499, -1}, {99, 500, 0},  {99, 501, 1}};
    // Limits are tried at the edge and one unit beyond. For cell 11 the button is hidden at 500
    // and at 1500; 1501 shows it with the arrow's y scale at 1, and 499 with -1. Cell 99 lies
    // beyond the 30 cells and must still give an answer.
    for (const auto& [cell, position, pointing] : cases) {
        // Initialize ran once, before the loop, so the button has to ask the map again for its
        // focus on an update.
        map.Focus = cell;
        focus.UpdateContentPosition(position);
        focus.OnScrollUpdate();
        EXPECT_EQ(button.IsActive() ? arrow.LocalScale().y : 0, pointing) << cell << " at " << position;
    }
}

TEST_F(UiHelpersTest, TheSmartGridCentresOnlyAnIncompleteLastRow) {
    auto& grid = ui::Box(Screen).Size(400, 400);
    ui::GridOptions options{.Columns = 3, .Cell = {100, 100}, .Gap = {10, 0}, .Align = ui::Anchor::TopLeft};
    options.Padding.Left = 20;
    grid.Add<SmartGridLayoutGroup>(options).Install();
    std::vector<ui::Node*> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(&ui::Box(grid));
    }
    // The box's left edge is at -200 and the padding adds 20, so a full row starts at -180.
    EXPECT_EQ(PlaceOf(*cells[3]), "-180 0 100 100");
    cells[5]->SetActive(false);
    EXPECT_EQ(PlaceOf(*cells[0]), "-180 100 100 100");
    // Two cells and a gap take 210 of the 380 units left after padding: -180 + (380 - 210) / 2 =
    // -95. The next cell follows 110 further on, at 15.
    EXPECT_EQ(PlaceOf(*cells[3]), "-95 0 100 100");
    EXPECT_EQ(PlaceOf(*cells[4]), "15 0 100 100");
}

TEST_F(UiHelpersTest, AWidthGrowsAboutThePivot) {
    auto& bubble = ui::Box(Screen).Size(100, 40).PivotAt(ui::Anchor::Left);
    // With the pivot on the left side that edge stays at -50, and all 200 extra units go to the
    // right.
    RectTransformExtensions::SetWidth(bubble, 300);
    EXPECT_EQ(PlaceOf(bubble), "-50 -20 300 40");
}

TEST_F(UiHelpersTest, TheBuildStampsItsIdAndADottedVersion) {
    auto& label = ui::AddText(Screen);
    label.Add<BuildIdView>();
    Step();
    // An assert, because the lines below dereference the instance.
    ASSERT_NE(BuildRuntimeInfo::Instance(), nullptr);
    EXPECT_EQ(Split(BuildRuntimeInfo::Instance()->Version, '.').size(), 3u);
    EXPECT_EQ(label.Content(), "Build ID: " + BuildRuntimeInfo::Instance()->BuildId);
}

TEST_F(UiHelpersTest, AResourceLoadsByItsPathOrGivesNothing) {
    auto& image = ui::AddImage(Screen, {});
    FromJson<ResourcesSprite>(Json::Parse(R"({"resourceFilePath": "common/star"})")).SetSprite(image);
    EXPECT_EQ(image.GetSprite().Name(), "common/star");
    // A path without a sprite clears the image instead of leaving the star from before.
    ResourcesSprite("common/nothing").SetSprite(image);
    EXPECT_FALSE(image.GetSprite());
    ResourcesMaterial("config/variables").LoadAsset([](const Material* material) { EXPECT_EQ(material, nullptr); });

    Templates::Register("Tag", [](Node& parent) -> Node& { return ui::AddText(parent, "tag"); });
    std::string made;
    // A prefab's path names a registered template. The callback gets a pointer to its maker, which
    // builds the node under the given parent.
    ResourcesPrefab<ui::Text>("Tag").LoadAsset([&](const auto* make) { made = (*make)(Screen).Content(); });
    EXPECT_EQ(made, "tag");

    // The result starts after the first Resources folder, so a second one stays in it. Only the
    // file's extension is cut; the dot in a.b does not count as one.
    EXPECT_EQ(ResourcesAssetExt::GetResourceFilePath("a.b/Resources/x/Resources/star.png"), "x/Resources/star");
    EXPECT_EQ(ResourcesAssetExt::GetResourceFilePath("Icons/star.png"), "");
    EXPECT_TRUE(Logged.Has("File is not in Resources Folder"));
}

TEST_F(UiHelpersTest, TheMechanicAndStreakArtAreResourcesThatNameSprites) {
    std::vector<ResourcesSprite> art;
    const Json mechanics = Assets::ReadJson("config/MechanicUnlockSystem.json").At("Mechanics");
    for (const auto& mechanic : FromJson<std::vector<MechanicViewConfigs>>(mechanics)) {
        art.push_back(mechanic.MechanicSprite);
    }
    std::ranges::copy(FromJson<StreakSettings>(Assets::ReadJson("config/StreakSystem.json")).StreakSprites,
                      std::back_inserter(art));
    ASSERT_GE(art.size(), 5U);

    auto& image = ui::AddImage(Screen, {});
    for (const ResourcesSprite& sprite : art) {
        SCOPED_TRACE(sprite.ResourceFilePath());
        // Cleared for each entry, so a sprite left by the previous one cannot satisfy the check.
        image.SetSprite({});
        sprite.SetSprite(image);
        EXPECT_EQ(image.GetSprite().Name(), sprite.ResourceFilePath());
    }
}

TEST_F(UiHelpersTest, ABoostersNameSpriteIsAResourceThatItsConfigNames) {
    const auto config = FromJson<BoosterViewConfig>(
        Json::Parse(R"({"BoosterNameSprite": {"resourceFilePath": "common/booster_hint"}})"));
    auto& image = ui::AddImage(Screen, {});
    config.BoosterNameSprite.SetSprite(image);
    EXPECT_EQ(image.GetSprite().Name(), "common/booster_hint");
    // The path must also survive being written to JSON and read back.
    EXPECT_EQ(FromJson<BoosterViewConfig>(ToJson(config)).BoosterNameSprite.ResourceFilePath(), "common/booster_hint");
}

} // namespace
} // namespace velkit
