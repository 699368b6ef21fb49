/*
 * Finds sprites, sounds and materials by path, and applies a configured sprite or material to its
 * target. A lookup that finds nothing gives an empty optional, which LoadAsset hands on as null
 * and the setters turn into a default value.
 */
#include "Velkit/Utility/ResourcesAsset.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace velkit {

std::optional<Sprite> FindResource(const std::string& path, std::type_identity<Sprite>) {
    return !path.empty() && Sprite::Exists(path) ? std::optional(Sprite(path)) : std::nullopt;
}

std::optional<AudioClip> FindResource(const std::string& path, std::type_identity<AudioClip>) {
    // The clip is built first because it knows the asset path that has to be checked.
    const AudioClip clip(path);
    return Assets::Exists(clip.AssetPath()) ? std::optional(clip) : std::nullopt;
}

std::optional<Material> FindResource(const std::string& path, std::type_identity<Material>) {
    const std::string file = path + ".json";
    if (!Assets::Exists(file)) {
        return std::nullopt;
    }
    try {
        // Rejecting unknown keys is what tells a material from other JSON; a lenient read could
        // accept a file of another kind.
        return FromJson<Material>(Assets::ReadJson(file), {.RejectUnknownKeys = true});
    } catch (const JsonError&) {
        // The file is some other kind of asset.
        return std::nullopt;
    }
}

void ResourcesSprite::SetSprite(ui::Image& image) const {
    LoadAsset([&](const Sprite* sprite) { image.SetSprite(sprite ? *sprite : Sprite()); });
}

void ResourcesMaterial::SetMaterial(MeshRenderer& renderer, int index) const {
    if (index != 0) {
        throw std::out_of_range("index");
    }
    LoadAsset([&](const Material* material) { renderer.SetMaterial(material ? *material : Material()); });
}

std::string ResourcesAssetExt::GetResourceFilePath(std::string_view path) {
    constexpr std::string_view Folder = "/Resources/";
    const auto start = path.find(Folder);
    if (start == std::string_view::npos) {
        Log::Error("File is not in Resources Folder");
        return "";
    }
    // For "Assets/Resources/Icons/star.png" the folder starts at 6 and is 11 long, so 17
    // characters go and "Icons/star.png" is left.
    path.remove_prefix(start + Folder.size());
    // Cuts at the first dot, so "star.v2.png" gives "star"; without a dot the whole rest is kept.
    return std::string(path.substr(0, path.find('.')));
}

} // namespace velkit
