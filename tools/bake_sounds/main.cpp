// Synthesises every recipe of one book into WAV files.
#include "Recipe.h"
#include "engine/core/Files.h"

using namespace engine;
using namespace sounds;

namespace {

template <class T> T ReadBook(const std::string& path) {
    return FromJson<T>(Json::Parse(Files::Read(path).value_or("")), {.RejectUnknownKeys = true});
}

// Throwing takes a failed write to the handler of main, which ends the run with status 1. Files
// saved earlier stay.
void Save(const std::string& path, const std::string& wave) {
    if (!Files::Write(path, wave)) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        throw std::runtime_error("usage: bake_sounds INSTRUMENTS.json RECIPES.json FOLDER");
    }
    const auto instruments = ReadBook<Instruments>(argv[1]);
    for (const auto& [name, recipe] : ReadBook<OrderedMap<std::string, Recipe>>(argv[2])) {
        // Without variants there is one file at the written pitch and the loop below does nothing.
        if (recipe.Variants.empty()) {
            Save(fmt::format("{}/{}.wav", argv[3], name), Synthesise(recipe, instruments, 0));
        }
        // Numbers start at 1. Variants [0, 2] of a recipe named tap give tap_1.wav as written and
        // tap_2.wav two degrees higher, each synthesised from scratch.
        for (std::size_t i = 0; i < recipe.Variants.size(); ++i) {
            Save(fmt::format("{}/{}_{}.wav", argv[3], name, i + 1),
                 Synthesise(recipe, instruments, recipe.Variants[i]));
        }
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake_sounds: {}\n", error.what());
    return 1;
}
