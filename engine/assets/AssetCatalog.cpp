/*
 * Turns sprite and sound addresses into asset records with a size or length. The first lookup that
 * misses the cache takes stock of the asset folders and loads the manifests, reusing the
 * process-wide listing if the same documents come back. A lookup then prefers a real file, whose
 * header gives the measurements, and falls back to a manifest entry with an empty file path.
 * Results are cached by address, failures included, so files added later are not noticed for an
 * address already asked for.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;

// An address without a slash is returned whole; "ui/icons/key" gives "key".
std::string LastPart(const std::string& address) {
    auto slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// PNG stores its numbers with the high byte first: 00 00 01 00 is 256.
std::uint32_t ReadBigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// RIFF and Ogg store the low byte first, so the bytes are taken from the last to the first: 44 AC
// 00 00 in hex is 44100.
std::uint64_t ReadLittleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Width and height from the IHDR chunk that every PNG starts with.
std::optional<Vector2> PngSize(const std::string& bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the 8-byte signature, the chunk's length and type at 8 and 12, and the width
    // and height at 16 and 20.
    if (bytes.size() < 24) return std::nullopt;
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = ReadBigEndian32(p + 16), h = ReadBigEndian32(p + 20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

// Length of a RIFF/WAVE file: data size over byte rate.
std::optional<float> WavLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint64_t byteRate = 0;
    // Walks the chunks after the 12-byte RIFF header. Each has a 4-byte name and a 4-byte size
    // before its content, and unknown ones are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint64_t size = ReadLittleEndian(p + at + 4, 4);
        // The byte rate lies 8 bytes into the chunk's content, after format, channel count and
        // sample rate, hence at + 16.
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 20 <= bytes.size()) {
            byteRate = ReadLittleEndian(p + at + 16, 4);
        } else if (bytes.compare(at, 4, "data") == 0) {
            // The format chunk has to come before the data; otherwise there is nothing to divide
            // by.
            if (byteRate == 0) return std::nullopt;
            // The stated size is capped by the bytes present, so a file that was cut short gets
            // the length it can really play. 88200 bytes at 44100 bytes per second make 2 s.
            std::uint64_t available = bytes.size() - (at + 8);
            return static_cast<float>(static_cast<double>(std::min(size, available)) / byteRate);
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Length of an Ogg Vorbis file: the last page's granule position over the sample rate.
std::optional<float> OggLength(const std::string& bytes) {
    // Finds the Vorbis identification header. Its 7-byte mark, 4-byte version and 1-byte channel
    // count put the sample rate at offset 12.
    auto id = bytes.find("\x01vorbis");
    if (bytes.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > bytes.size())
        return std::nullopt;
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint64_t rate = ReadLittleEndian(p + id + 12, 4);
    // The granule position of a page starts 6 bytes in and takes 8, so 14 bytes must be there. A
    // last position of 96000 at 48000 Hz gives 2 s.
    auto last = bytes.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > bytes.size()) return std::nullopt;
    std::uint64_t granule = ReadLittleEndian(p + last + 6, 8);
    // All bits set means that no packet ends on this page, so it carries no position.
    if (granule == ~std::uint64_t(0)) return std::nullopt;
    return static_cast<float>(static_cast<double>(granule) / rate);
}

}  // namespace

AssetCatalog& AssetCatalog::Current() {
    return Engine::Current().Global<AssetCatalog>();
}

// Binary mode keeps line-ending translation from altering the bytes that the header readers index
// into.
std::optional<std::string> AssetCatalog::ReadAssetFile(const std::string& relative) const {
    if (!CheckAddress(relative)) return std::nullopt;
    std::ifstream in(Engine::Current().AssetPath(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    // For an empty file this sets the fail bit of ss, which is not tested, so the result is an
    // empty string rather than none.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// Accepts parts joined by single slashes. An empty address, a leading slash, a backslash, a NUL
// character and the parts "", "." and ".." are refused, which keeps the address from naming a path
// above the asset folder by its text.
bool AssetCatalog::CheckAddress(const std::string& address) const {
    bool ok = !address.empty() && address.front() != '/' && address.find('\\') == std::string::npos &&
              address.find('\0') == std::string::npos;
    // The <= gives a trailing slash one more round: for "a/" start becomes 2, the size, and the
    // empty part found there refuses the address.
    for (std::size_t start = 0; ok && start <= address.size();) {
        auto end = address.find('/', start);
        if (end == std::string::npos) end = address.size();
        std::string part = address.substr(start, end - start);
        ok = !part.empty() && part != "." && part != "..";
        start = end + 1;
    }
    // insert tells whether the entry is new, so each bad address is logged once per catalog.
    if (!ok && reported_.insert("invalid:" + address).second)
        Log::Error("Asset address \"" + address + "\" is not a relative path");
    return ok;
}

// The kind is part of the key, so the same address can be reported once as a sprite and once as a
// sound.
void AssetCatalog::ReportMissing(const std::string& kind, const std::string& address) {
    if (reported_.insert(kind + ":" + address).second) Log::Error(kind + " \"" + address + "\" not found");
}

// The manifest of a kind: "<Folder>/manifest.json" and every "<Folder>/manifests/*.json", in name
// order, so each part of the game can keep its own list. The folder's files taken in stock name
// them without listing the folder again, when the parts lie in the folder that was taken stock of.
static std::vector<std::string> ManifestFiles(const std::string& folder, const std::set<std::string>* stock) {
    namespace fs = std::filesystem;
    // The main manifest is named without checking that it exists; ManifestList passes over one
    // that was not found. Being first, it is overridden by the part manifests.
    std::vector<std::string> files{folder + "/manifest.json"};
    const std::string parts = folder + "/manifests";
    auto isPart = [](const fs::path& name) { return name.extension() == ".json"; };
    // AssetPath may place the parts somewhere other than under the folder that was listed, and
    // then the stock says nothing about them.
    if (stock && Engine::Current().AssetPath(parts) == Engine::Current().AssetPath(folder) + "/manifests") {
        const std::string prefix = parts + "/";
        // The set is sorted, so paths sharing the prefix lie next to each other and the walk can
        // end at the first one without it.
        for (auto it = stock->lower_bound(prefix); it != stock->end() && it->compare(0, prefix.size(), prefix) == 0;
             ++it) {
            std::string name = it->substr(prefix.size());
            // Files in deeper folders are left out, matching the directory listing below, which
            // does not descend.
            if (name.find('/') == std::string::npos && isPart(name)) files.push_back(*it);
        }
        return files;
    }
    // With an error code, a missing manifests folder gives an empty walk instead of an exception.
    std::error_code ec;
    std::vector<std::string> found;
    for (auto& e : fs::directory_iterator(Engine::Current().AssetPath(parts), ec))
        if (isPart(e.path().filename())) found.push_back(parts + "/" + e.path().filename().string());
    // Directory order is unspecified. Sorting makes it predictable which manifest wins when two
    // list the same name.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
    return files;
}

// A manifest file as read; a listing built from the same documents is the same listing.
struct AssetCatalog::ManifestFile {
    std::string file;
    JsonFile read;
    // The documents are compared as pointers, not by content. The listing keeps its documents
    // alive, so a new document cannot turn up at an old one's address and pass as equal.
    bool operator==(const ManifestFile& o) const {
        return file == o.file && read.found == o.read.found && read.doc == o.read.doc;
    }
};

// What the manifests list, built once for each state of the manifest files and shared by every
// engine of the process; each engine logs the listing's errors again.
struct AssetCatalog::Listing {
    std::string assetDir;
    std::vector<ManifestFile> sprites, clips;  // holding the documents keeps the comparison sound
    std::map<std::string, Vector2> listedSprites;
    std::map<std::string, float> listedClips;
    std::vector<std::string> errors;
};

std::vector<AssetCatalog::ManifestFile> AssetCatalog::ReadManifests(const std::string& folder) const {
    std::vector<ManifestFile> files;
    // Without a stock for the folder, a null pointer makes ManifestFiles list the directory
    // itself.
    auto stock = stock_.find(folder);
    for (auto& file : ManifestFiles(folder, stock == stock_.end() ? nullptr : &stock->second))
        files.push_back({file, JsonFile::Read(Engine::Current().AssetPath(file))});
    return files;
}

// The named list of a manifest; none when there is no manifest, an error when it is malformed.
static const nlohmann::json* ManifestList(const std::string& file, const JsonFile& read, const char* key,
                                          std::vector<std::string>& errors) {
    // An absent manifest is no error, since manifests are optional.
    if (!read.found) return nullptr;
    const json* doc = read.doc.get();
    if (!doc || !doc->is_object() || !doc->contains(key) || !(*doc)[key].is_object()) {
        // Errors are collected rather than logged here, because the listing outlives this call and
        // LoadManifests logs them for each engine that uses it.
        errors.push_back(file + ": expected {\"" + key + "\": {...}}; nothing listed");
        return nullptr;
    }
    return &(*doc)[key];
}

// Builds both maps from manifests in the order given; a name listed again replaces the earlier
// entry. A bad value still lists its name, with a default size or length, so the asset can be
// found.
std::shared_ptr<const AssetCatalog::Listing> AssetCatalog::BuildListing(std::vector<ManifestFile> sprites,
                                                                        std::vector<ManifestFile> clips) {
    auto listing = std::make_shared<Listing>();
    // Kept for the reuse test in LoadManifests, so a listing made for one asset folder does not
    // serve another.
    listing->assetDir = Engine::Current().AssetPath("");
    auto& errors = listing->errors;
    for (const auto& m : sprites) {
        const json* list = ManifestList(m.file, m.read, "sprites", errors);
        if (!list) continue;
        for (auto it = list->begin(); it != list->end(); ++it) {
            const json& v = it.value();
            // The type checks come first because get<float>() throws on a value that is not a
            // number.
            bool sized = v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
                         v[0].get<float>() > 0 && v[1].get<float>() > 0;
            if (!sized)
                errors.push_back(m.file + ": /sprites/" + it.key() +
                                 ": expected [width, height]; using 100 x 100");
            listing->listedSprites[it.key()] =
                sized ? Vector2{v[0].get<float>(), v[1].get<float>()} : Vector2{100, 100};
        }
    }
    for (const auto& m : clips) {
        const json* list = ManifestList(m.file, m.read, "clips", errors);
        if (!list) continue;
        for (auto it = list->begin(); it != list->end(); ++it) {
            const json& v = it.value();
            bool timed = v.is_number() && v.get<float>() > 0;
            // null is an accepted way to list a clip without a length: it gets 1 s with no error,
            // while text or a number of 0 or less is also logged.
            if (!timed && !v.is_null())
                errors.push_back(m.file + ": /clips/" + it.key() + ": expected a length in seconds; using 1");
            listing->listedClips[it.key()] = timed ? v.get<float>() : 1.0f;
        }
    }
    // Moved only now, since the loops above still read from them.
    listing->sprites = std::move(sprites);
    listing->clips = std::move(clips);
    return listing;
}

// Relative paths of every file under "assets/<folder>"; none when the folder cannot be listed whole.
static std::optional<std::set<std::string>> FolderStock(const std::string& folder) {
    namespace fs = std::filesystem;
    std::set<std::string> files;
    fs::path root = Engine::Current().AssetPath(folder);
    std::error_code ec;
    // A folder that does not exist has an empty stock, which answers later lookups without
    // touching the disk. If its existence cannot be determined, there is no stock.
    if (!fs::exists(root, ec)) return ec ? std::nullopt : std::optional(files);
    fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec) && !ec)
            files.insert(folder + "/" + it->path().lexically_relative(root).generic_string());
    // A partial list must not be used: MayExist would deny files that are there.
    if (ec) return std::nullopt;
    return files;
}

// Says no only if the path's top folder was taken in stock and lacks the file. For a folder
// without a stock it says yes, and the attempt to open the file decides. The comparison is exact,
// including letter case.
bool AssetCatalog::MayExist(const std::string& relative) const {
    auto slash = relative.find('/');
    auto stock = stock_.find(relative.substr(0, slash));
    return slash == std::string::npos || stock == stock_.end() || stock->second.count(relative) > 0;
}

void AssetCatalog::LoadManifests() {
    manifestsLoaded_ = true;
    // This has to come before ReadManifests, which looks for the part manifests in the stock.
    for (const char* folder : {"Sprites", "Sounds"})
        if (auto files = FolderStock(folder)) stock_[folder] = std::move(*files);
    // Shared by the whole process, hence the mutex around comparing and replacing it. The files
    // are read before the lock is taken.
    static std::mutex mutex;
    static std::shared_ptr<const Listing> last;
    auto sprites = ReadManifests("Sprites");
    auto clips = ReadManifests("Sounds");
    {
        std::lock_guard lock(mutex);
        if (last && last->assetDir == Engine::Current().AssetPath("") && last->sprites == sprites &&
            last->clips == clips) {
            listing_ = last;
        } else {
            // A changed manifest or asset folder replaces the shared listing; engines that hold
            // the previous one keep it alive through their own pointer.
            listing_ = last = BuildListing(std::move(sprites), std::move(clips));
        }
    }
    for (const auto& error : listing_->errors) Log::Error(error);
}

Sprite AssetCatalog::FindSprite(const std::string& address) {
    // An empty sprite from an earlier failure is returned here too, so a missing picture is not
    // searched for again.
    if (auto it = sprites_.find(address); it != sprites_.end()) return it->second;
    if (!manifestsLoaded_) LoadManifests();
    Sprite sprite;
    if (CheckAddress(address)) {
        std::string relative = "Sprites/" + address + ".png";
        auto listed = listing_->listedSprites.find(address);
        // MayExist spares an attempt to open a file that the stock already rules out.
        if (auto bytes = MayExist(relative) ? ReadAssetFile(relative) : std::nullopt) {
            if (auto size = PngSize(*bytes)) {
                sprite =
                    Sprite{LastPart(address), address, Engine::Current().AssetPath(relative), *size, false};
            } else {
                // A damaged picture is logged, yet the manifest below can still supply the sprite
                // with its listed size.
                Log::Error(relative + ": not a PNG picture");
            }
        }
        if (!sprite && listed != listing_->listedSprites.end())
            sprite = Sprite{LastPart(address), address, "", listed->second, true};
        if (!sprite) ReportMissing("Sprite", address);
    }
    sprites_[address] = sprite;
    return sprite;
}

// Unlike a sprite's address, the path is used as it is, with its folder and without the ending:
// "Sounds/step" tries "Sounds/step.ogg" and then "Sounds/step.wav".
AudioClip AssetCatalog::FindClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    if (!manifestsLoaded_) LoadManifests();
    AudioClip clip;
    if (CheckAddress(path)) {
        auto listed = listing_->listedClips.find(path);
        // The order is the preference: with both files readable, the .ogg is taken and the .wav is
        // not opened.
        for (const char* ending : {".ogg", ".wav"}) {
            std::string relative = path + ending;
            auto bytes = MayExist(relative) ? ReadAssetFile(relative) : std::nullopt;
            if (!bytes) continue;
            auto length = std::string(ending) == ".ogg" ? OggLength(*bytes) : WavLength(*bytes);
            // The length comes from the file if it can be read there, then from the manifest, and
            // finally is taken as 1 s with a warning. The clip keeps its file in each case.
            if (!length && listed != listing_->listedClips.end()) length = listed->second;
            if (!length) {
                Log::Warning(relative + ": length unreadable; taken as 1 s");
                length = 1.0f;
            }
            clip = AudioClip{LastPart(path), path, Engine::Current().AssetPath(relative), *length, false};
            break;
        }
        // Reached without a clip when neither file could be read; the manifest then gives a clip
        // with a length but no file path.
        if (!clip && listed != listing_->listedClips.end())
            clip = AudioClip{LastPart(path), path, "", listed->second, true};
        if (!clip) ReportMissing("Sound", path);
    }
    // Stored even when empty, so a missing sound costs one search per catalog.
    clips_[path] = clip;
    return clip;
}

}  // namespace engine
