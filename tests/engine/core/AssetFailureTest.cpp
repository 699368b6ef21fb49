#include "engine/core/AssetFailure.h"

#include "engine/core/Assets.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(AssetFailureTest, OnlyAMissingAssetStopsTheGameAndTheFirstIsNamed) {
    Engine engine;
    Guarded([] { throw ArgumentError("an ordinary fault"); });
    EXPECT_NO_THROW(AssetFailure::Get().ThrowIfAny());

    Guarded([] { Assets::Read("first.json"); });
    Guarded([] { Assets::Read("second.json"); });
    EXPECT_THAT([] { AssetFailure::Get().ThrowIfAny(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("first.json")));
}

} // namespace
} // namespace engine
