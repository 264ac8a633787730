#include "engine/assets/JsonFile.h"

#include <simdjson.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

using nlohmann::json;

// What stat says of a file. A file whose stamp is unchanged and was last changed well before it was
// read has not been written since: any write sets its change time to the current time.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && Same(modified, o.modified) &&
               Same(changed, o.changed);
    }
    static bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
};

// Of a file, or none when it cannot be looked at.
std::optional<Stamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return Stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// Whether a stamp taken at `now` tells any later write: only when the file was last changed a while
// before, as file times are coarse (a write in the same tick of the file system's clock, or the
// same second on some file systems, may leave them as they were). A file changed just now is read
// again each time, however close the next write comes.
bool Settled(const Stamp& stamp, const timespec& now) {
    constexpr long long Margin = 2'000'000'000;  // ns
    auto ns = [](const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; };
    return stamp.changed.tv_sec != 0 && ns(stamp.changed) + Margin < ns(now) && ns(stamp.modified) + Margin < ns(now);
}

struct Cached {
    std::string text;
    std::optional<Stamp> settled;  // the file's stamp, when it tells a later write
    std::shared_ptr<const simdjson::dom::document> dom;
    std::shared_ptr<const json> doc;  // made from `dom` when first asked for
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, Cached> files;
    simdjson::dom::parser parser;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The document as the rest of the engine reads it. Numbers keep the kinds the engine's JSON
// library gives them: a non-negative integer is unsigned, a negative one signed.
json ToJson(simdjson::dom::element e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
        case element_type::ARRAY: {
            json out = json::array();
            auto& items = out.get_ref<json::array_t&>();
            simdjson::dom::array array = e.get_array().value_unsafe();
            items.reserve(array.size());
            for (simdjson::dom::element item : array) items.push_back(ToJson(item));
            return out;
        }
        case element_type::OBJECT: {
            json out = json::object();
            auto& fields = out.get_ref<json::object_t&>();
            simdjson::dom::object object = e.get_object().value_unsafe();
            for (auto field : object)
                fields.insert_or_assign(std::string(field.key),
                                        ToJson(field.value));  // the last of a repeated key
            return out;
        }
        case element_type::INT64: {
            std::int64_t v = e.get_int64().value_unsafe();
            return v >= 0 ? json(static_cast<std::uint64_t>(v)) : json(v);
        }
        case element_type::UINT64:
            return json(e.get_uint64().value_unsafe());
        case element_type::DOUBLE:
            return json(e.get_double().value_unsafe());
        case element_type::STRING:
            return json(std::string(e.get_string().value_unsafe()));
        case element_type::BOOL:
            return json(e.get_bool().value_unsafe());
        case element_type::NULL_VALUE:
            break;
    }
    return json(nullptr);
}

std::shared_ptr<const simdjson::dom::document> ParseDocument(simdjson::dom::parser& parser, const std::string& text) {
    auto dom = std::make_shared<simdjson::dom::document>();
    if (parser.parse_into_document(*dom, text).error() != simdjson::SUCCESS) return nullptr;
    return dom;
}

// The fast parser first. What it refuses (numbers beyond its range, a byte-order mark, very deep
// nesting) goes to the engine's JSON library, so a file means exactly what it meant before; the
// library's reading is then given to the scene loader as a document of its own.
std::shared_ptr<const simdjson::dom::document> Parse(simdjson::dom::parser& parser, const std::string& text,
                                                     std::shared_ptr<const json>& doc) {
    if (auto dom = ParseDocument(parser, text)) return dom;
    json fallback = json::parse(text, nullptr, false);
    if (fallback.is_discarded()) return nullptr;
    doc = std::make_shared<const json>(std::move(fallback));
    return JsonDocument::FromJson(*doc);
}

// The whole file into `text`, whose storage is reused; false when it cannot be read.
bool ReadWhole(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    std::size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    text.resize(expected + 1);  // one byte more shows the end without another call
    std::size_t length = 0;
    bool ok = true;
    for (;;) {
        if (length == text.size()) text.resize(text.size() * 2 + 4096);
        ssize_t got = ::read(fd, text.data() + length, text.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // A folder reads as nothing, as it did through the streams.
            ok = got == 0 || errno == EISDIR;
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);
    text.resize(length);
    return ok;
}

// The cache's entry for the file's text, parsed when the text is new; none when it is not JSON.
Cached* Lookup(Cache& cache, const std::string& fullPath, const std::string& text,
               const std::optional<Stamp>& settled) {
    // Reading is cheap beside parsing; comparing the text keeps a rewritten file from being served
    // stale, however close in time the rewrite came.
    auto it = cache.files.find(fullPath);
    if (it != cache.files.end() && it->second.text == text) {
        it->second.settled = settled;
        return &it->second;
    }
    std::shared_ptr<const json> doc;
    auto dom = Parse(cache.parser, text, doc);
    if (!dom && !doc) {
        if (it != cache.files.end()) cache.files.erase(it);
        return nullptr;
    }
    Cached& entry = cache.files[fullPath];
    entry = Cached{text, settled, std::move(dom), std::move(doc)};
    return &entry;
}

// The text of the file last read on this thread; its storage serves the next read.
std::string& ReadBuffer() {
    thread_local std::string text;
    return text;
}

// Calls `use(entry, text)` under the cache's lock with the cache's entry for the file (null when
// the file is not JSON) and its text, which is read again unless the file's stamp vouches for the
// cached one. False, without a call, when the file cannot be read.
template <class F>
bool WithEntry(const std::string& fullPath, F&& use) {
    Cache& cache = TheCache();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::optional<Stamp> stamp = StampOf(fullPath);
    if (!stamp) return false;
    {
        std::lock_guard lock(cache.mutex);
        auto it = cache.files.find(fullPath);
        if (it != cache.files.end() && it->second.settled == stamp) {
            use(&it->second, it->second.text);
            return true;
        }
    }
    std::string& text = ReadBuffer();
    if (!ReadWhole(fullPath, text)) return false;
    // Taken before the read: a write after it leaves the file with another stamp.
    if (!Settled(*stamp, now)) stamp.reset();
    std::lock_guard lock(cache.mutex);
    use(Lookup(cache, fullPath, text, stamp), text);
    return true;
}

}  // namespace

JsonFile JsonFile::Read(const std::string& fullPath) {
    JsonFile result;
    result.found = WithEntry(fullPath, [&result](Cached* entry, const std::string& text) {
        if (!entry) {
            result.text = text;
            return;
        }
        if (!entry->doc) entry->doc = std::make_shared<const json>(ToJson(entry->dom->root()));
        result.doc = entry->doc;
    });
    return result;
}

JsonDocument JsonFile::ReadDocument(const std::string& fullPath) {
    JsonDocument result;
    result.found = WithEntry(fullPath, [&result](Cached* entry, const std::string&) {
        if (entry) result.dom = entry->dom;
    });
    return result;
}

std::shared_ptr<const simdjson::dom::document> JsonDocument::FromJson(const json& doc) {
    std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace);
    // The library nests as deep as the text does; simdjson is told to follow it.
    simdjson::dom::parser parser;
    if (parser.allocate(text.size(), text.size() + 1) != simdjson::SUCCESS) return nullptr;
    return ParseDocument(parser, text);
}

std::size_t JsonFile::CachedCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.files.size();
}

}  // namespace engine
