#include "engine/core/AssetFailure.h"

#include "engine/core/Assets.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(AssetFailureTest, OnlyAMissingAssetStopsTheGameAndTheFirstIsNamed) {
    Engine engine;
    Guarded([] { throw ArgumentError("an ordinary fault"); });
    EXPECT_NO_THROW(AssetFailure::Get().ThrowIfAny());

    Guarded([] { Assets::Read("first.json"); });
    Guarded([] { Assets::Read("second.json"); });
    EXPECT_THAT([] { AssetFailure::Get().ThrowIfAny(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("first.json")));
}

TEST(AssetFailureTest, OnlyPathsUnderTheAssetsAreAssets) {
    Engine engine;
    const std::string config = Assets::Locate("config/AppConfigs.json");
    const std::pair<std::string, bool> cases[] = {
        {"config/AppConfigs.json", true},
        {"./config/../config/AppConfigs.json", true},
        {config, false},
        {"/etc/hostname", false},
        {"../assets/config/AppConfigs.json", false},
        {"config/../../assets/config/AppConfigs.json", false},
        {"config/../../../../../../../../etc/hostname", false},
    };
    for (const auto& [path, isAsset] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Assets::Exists(path), isAsset);
        EXPECT_EQ(!Assets::List(fs::path(path).parent_path().string()).empty(), isAsset);
        if (!isAsset) {
            EXPECT_THAT([&] { Assets::Read(path); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("leaves")));
        }
    }
}

} // namespace
} // namespace engine
