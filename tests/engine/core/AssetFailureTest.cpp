#include "engine/core/AssetFailure.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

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

/// A data file on disk that a damaged build made longer than any real one is left unread, as a settings file is; one
/// at the longest a settings file may be is read. The file lies among what the build bakes, under a name of its own.
TEST(AssetFailureTest, ADataFileLongerThanASettingsFileIsLeftUnread) {
    Engine engine;
    const fs::path baked = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    const std::string name = fmt::format("LongData{}.json", getpid());
    const std::string longest(Files::LongestSettingsBytes - 2, ' ');
    for (const auto& [text, isRead] : {std::pair{"{}" + longest, true}, std::pair{"{}" + longest + " ", false}}) {
        ASSERT_TRUE(Files::Write((baked / name).string(), text));
        if (isRead) {
            EXPECT_EQ(Assets::ReadJsonCapped(name), Json(Json::Members{}));
        } else {
            EXPECT_THAT([&] { Assets::ReadJsonCapped(name); },
                        testing::ThrowsMessage<AssetError>(testing::HasSubstr(name + " is longer than 8 MB")));
        }
    }
    fs::remove(baked / name);
}

} // namespace
} // namespace engine
