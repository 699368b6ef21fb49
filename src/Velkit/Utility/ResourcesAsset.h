#pragma once

#include "Velkit/Kit.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
namespace ui {
class Image;
}
} // namespace engine

namespace velkit {

// How each kind of asset is found by its path. Nothing there is no error.
std::optional<Sprite> FindResource(const std::string& path, std::type_identity<Sprite>);
std::optional<AudioClip> FindResource(const std::string& path, std::type_identity<AudioClip>);
/// From assets/<path>.json.
std::optional<Material> FindResource(const std::string& path, std::type_identity<Material>);

/// A registered template; its instances have, or are, a `T`.
template <class T> std::optional<Template<T>> FindResource(const std::string& path, std::type_identity<Template<T>>) {
    if (!Templates::Has(path)) {
        return std::nullopt;
    }
    return [path](Node& parent) -> T& {
        if constexpr (std::is_base_of_v<Node, T>) {
            return dynamic_cast<T&>(Templates::Instantiate(path, parent));
        } else {
            return Templates::Instantiate(path, parent).Get<T>();
        }
    };
}

/// Names an asset in a config, to be loaded only when it is needed: `{"resourceFilePath": "common/star"}`.
template <class T> class ResourcesAsset {
public:
    /// Gets null when the path names nothing.
    using LoadCallback = std::function<void(const T*)>;

    ResourcesAsset() = default;
    explicit ResourcesAsset(std::string path) : resourceFilePath(std::move(path)) {}

    const std::string& ResourceFilePath() const { return resourceFilePath; }
    void SetResourceFilePath(std::string path) { resourceFilePath = std::move(path); }

    // Bookkeeping for whoever edits the config; the game does not read it.
    const std::string& FileName() const { return fileName; }
    void SetFileName(std::string name) { fileName = std::move(name); }
    const std::string& FileGuid() const { return fileGuid; }
    void SetFileGuid(std::string guid) { fileGuid = std::move(guid); }
    const std::string& FullFilePath() const { return filePath; }
    void SetFullFilePath(std::string path) { filePath = std::move(path); }

    /// Loads, and calls back, at once.
    void LoadAsset(const LoadCallback& loadCallback) const { LoadAsset(resourceFilePath, loadCallback); }
    void LoadAsset(const std::string& resourcesPath, const LoadCallback& loadCallback) const {
        const std::optional<T> asset = FindResource(resourcesPath, std::type_identity<T>());
        Invoke(loadCallback, asset ? &*asset : nullptr);
    }

    RECORD_FIELDS(fileName, fileGuid, resourceFilePath, filePath);

private:
    // Spelt as their keys.
    std::string fileName;
    std::string fileGuid;
    std::string resourceFilePath;
    std::string filePath;
};

class ResourcesSprite : public ResourcesAsset<Sprite> {
public:
    using ResourcesAsset::ResourcesAsset;

    /// Clears the image's sprite when the path names none.
    void SetSprite(ui::Image& image) const;
};

class ResourcesMaterial : public ResourcesAsset<Material> {
public:
    using ResourcesAsset::ResourcesAsset;

    /// A mesh has one material, so `index` must be 0.
    void SetMaterial(MeshRenderer& renderer, int index = 0) const;
};

using ResourcesAudioClip = ResourcesAsset<AudioClip>;
// How a surface is shaded, lit or flat and how it blends, is part of its material here.
using ResourcesShader = ResourcesAsset<Material>;
// A texture is a sprite that a material repeats.
using ResourcesTexture = ResourcesAsset<Sprite>;
using ResourcesTexture2D = ResourcesAsset<Sprite>;
template <class T> using ResourcesPrefab = ResourcesAsset<Template<T>>;

namespace ResourcesAssetExt {

/// ".../Resources/Icons/star.png" gives "Icons/star".
std::string GetResourceFilePath(std::string_view path);

} // namespace ResourcesAssetExt
} // namespace velkit
