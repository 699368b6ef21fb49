/*
 * Runs the bake_art program as a separate process on small SVG pictures and checks the .art files
 * it writes. Each test draws its sources into a temporary folder, bakes them, then judges the
 * result by the exit status and the files left behind. File times are set by hand, to make a
 * source look older or newer than its output.
 */
#include "engine/render/SpriteArt.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class BakeArtTest : public testing::Test {
protected:
    void Draw(const std::string& name, const std::string& attributes) const {
        fs::create_directories(Sources);
        std::ofstream(Sources / (name + ".svg")) << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes
                                                 << "><rect width='99' height='10' fill='red' opacity='.5'/></svg>";
        // Dated an hour back, so that a file baked now is clearly newer than its source.
        fs::last_write_time(Sources / (name + ".svg"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    bool Bake() const {
        // The baker is looked for beside the running test binary, whatever the working directory;
        // on Linux this link leads to that binary.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake_art");
        const auto command = fmt::format("'{}' '{}' '{}' 2>/dev/null", baker.c_str(), Sources.c_str(), Baked.c_str());
        return std::system(command.c_str()) == 0;
    }

    TempFolder Folder;
    fs::path Sources = fs::path(Folder.Path()) / "art";
    fs::path Baked = fs::path(Folder.Path()) / "baked";
};

TEST_F(BakeArtTest, KeepsTheSizeTheSliceAndPremultipliedPixels) {
    Draw("frame", "viewBox='0 0 40 20' data-slice='1 2 3 4'");
    ASSERT_TRUE(Bake());

    SpriteArt art{.File = Baked / "frame.art"};
    std::ifstream(art.File, std::ios::binary).read(reinterpret_cast<char*>(&art.Info), sizeof(art.Info));
    EXPECT_EQ(Vec2(art.Info.Width, art.Info.Height), Vec2(40, 20));
    EXPECT_EQ(std::to_array(art.Info.Border), (std::array<float, 4>{1, 2, 3, 4}));
    const Bitmap level = art.ReadLevel(art.LevelFor(0.8f));
    EXPECT_EQ(level.Width, 40);
    // Red at half opacity: 255 * 0.5 rounds to 128, in alpha and, being premultiplied, in red too.
    EXPECT_EQ(level.At(20, 5), (std::array<uint8_t, 4>{128, 0, 0, 128}));
    // The rectangle is 10 high, so row 15 is empty.
    EXPECT_EQ(level.At(20, 15)[3], 0);
}

TEST_F(BakeArtTest, RedoesOnlyWhatChangedForgetsWhatIsGoneAndFailsOnABadPicture) {
    for (const char* name : {"kept", "edited", "removed"}) {
        Draw(name, "width='40' height='20'");
    }
    ASSERT_TRUE(Bake());
    // One byte marks the output: its size stays 1 if it is skipped and grows if it is baked again.
    std::ofstream(Baked / "kept.art") << "1";
    std::ofstream(Baked / "edited.art") << "1";
    fs::last_write_time(Sources / "edited.svg", fs::file_time_type::clock::now() + std::chrono::hours(1));
    fs::remove(Sources / "removed.svg");
    Draw("bad", "width='40' height='20' data-slice='15'");

    EXPECT_FALSE(Bake());
    EXPECT_EQ(fs::file_size(Baked / "kept.art"), 1u);
    EXPECT_GT(fs::file_size(Baked / "edited.art"), 1u);
    EXPECT_FALSE(fs::exists(Baked / "removed.art"));
    EXPECT_FALSE(fs::exists(Baked / "bad.art"));
}

} // namespace
