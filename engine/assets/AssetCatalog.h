#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"

namespace engine {

// Which pictures and sounds the game has, one per engine (Engine::Global). An asset exists when its
// file is there, or when its manifest lists it (then it is a placeholder until art arrives);
// anything else is absent, logged once per address.
//
// assets/Sprites/manifest.json   {"sprites": {"Sprite/ItemImage/item_3": [150, 150], ...}}
//     address -> native size [width, height]; a picture lives at assets/Sprites/<address>.png and
//     its own size (read from the PNG header) wins over the listed one.
// assets/Sounds/manifest.json    {"clips": {"Sounds/SE/door_gacha": 0.8, ...}}
//     resource path -> length in seconds (null: 1 s); a sound lives at assets/<path>.ogg or .wav,
//     whose own length wins.
// Beside each manifest, "<Folder>/manifests/*.json" of the same form add to it (one per part of the
// game). A missing manifest lists nothing; a malformed one is a logged error and lists what it could.
// The files under Sprites/ and Sounds/ are taken stock of once, with the manifests, so that asking
// for a picture or sound that is not there is answered without going to the file system; that
// listing also names the manifests/ parts. Manifests go through the JSON cache (JsonFile.h), so an
// engine whose manifests are unchanged only looks at them.
class AssetCatalog {
public:
    static AssetCatalog& Current();

    Sprite FindSprite(const std::string& address);
    AudioClip FindClip(const std::string& path);
    // Whole file as bytes from "assets/<relative>"; none when it cannot be read.
    std::optional<std::string> ReadAssetFile(const std::string& relative) const;
    // Addresses are relative paths: no leading "/", no "\", no empty, "." or ".." part. Logs once.
    bool CheckAddress(const std::string& address) const;
    // Logs "<kind> "<address>" not found" the first time only.
    void ReportMissing(const std::string& kind, const std::string& address);

private:
    struct ManifestFile;
    struct Listing;
    std::vector<ManifestFile> ReadManifests(const std::string& folder) const;
    static std::shared_ptr<const Listing> BuildListing(std::vector<ManifestFile> sprites,
                                                       std::vector<ManifestFile> clips);
    void LoadManifests();
    // Whether "assets/<relative>" may be there: false only for a file missing from a folder in stock.
    bool MayExist(const std::string& relative) const;
    bool manifestsLoaded_ = false;
    std::map<std::string, std::set<std::string>> stock_;  // folder -> relative paths of its files
    std::shared_ptr<const Listing> listing_;
    std::map<std::string, Sprite> sprites_;
    std::map<std::string, AudioClip> clips_;
    mutable std::set<std::string> reported_;  // logging once is no change of what the catalog holds
};

}  // namespace engine
