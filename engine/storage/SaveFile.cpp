/*
 * Keeps JSON values in memory and rewrites the whole save file on each change. The Save overloads
 * and Seed turn their argument into JSON and pass it to Store, which checks it, puts it in values_
 * and calls WriteFile. The Load specialisations look the key up through FindValue and check its
 * type before converting. EnsureLoaded has to run before values_ is used, as a load replaces the
 * whole set. written_ remembers the bytes on disk, so that WriteFile can skip a write that would
 * change nothing.
 */
#include "engine/storage/SaveFile.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

// The document wraps the values two levels deep: {"values": {KEY: VALUE}}.
constexpr int MaxValueDepth = MaxJsonDepth - 2;

AtomicFile StoreFile() {
    return AtomicFile(Engine::Current().DataPath(SaveFile::FileName), SaveFile::FileName);
}

// The library's own type_name says "number" for ints and floats alike, so a log line could not
// tell them apart.
std::string TypeName(const OrderedJson& v) {
    if (v.is_boolean()) return "bool";
    if (v.is_number_integer()) return "int";
    if (v.is_number_float()) return "float";
    if (v.is_string()) return "string";
    return v.type_name();
}

void LogMismatch(std::string_view key, const char* expected, const std::string& found) {
    Log::Error(std::string(SaveFile::FileName) + ": key \"" + std::string(key) + "\": expected " + expected +
               ", found " + found + "; treated as missing");
}

// The double whose shortest text is the float's own ("0.1", not "0.100000001490116"), so that the
// file and the trace read as the value the game saved, and it reads back as the same float.
double FloatAsStored(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // The plain widened value, which stays if the text cannot be read back.
    double d = value;
    std::from_chars(text, end, d);
    return d;
}

}  // namespace

std::optional<SaveFile::Values> SaveFile::Parse(std::string_view bytes, std::string* reason) {
    Values values;
    bool read = ReadStoreDocument(
        bytes, MaxJsonDepth,
        [&values](const std::string& key, OrderedJson value, std::string* why) {
            // The same check and limit (64 - 2 = 62 levels) as in Store, so reading and writing
            // accept the same values.
            if (auto bad = WhyNotStorable(value, MaxValueDepth)) {
                *why = "/values/" + key + ": " + *bad;
                return false;
            }
            // A key that is handed over twice keeps its first place and takes the later value.
            values.Put(key, std::move(value));
            return true;
        },
        reason);
    if (!read) return std::nullopt;
    return values;
}

std::string SaveFile::Serialize(const Values& values) {
    // The text is joined by hand because an ordered JSON object searches its members one by one on
    // insertion, which would make a store of many keys take quadratic time.
    std::string text = "{\"version\":1,\"values\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) text += ',';
        first = false;
        // Dumped as a JSON string to get its quotes and escapes: a"b becomes "a\"b".
        text += DumpCompact(OrderedJson(key));
        text += ':';
        text += DumpCompact(value);
    }
    text += "}}\n";
    return text;
}

void SaveFile::EnsureLoaded() {
    if (loaded_) return;
    // Set first, so a load that finds nothing usable is not repeated at the next call.
    loaded_ = true;
    AtomicFile file = StoreFile();
    std::string loaded;
    LoadResult result = file.Load([this, &loaded](std::string_view bytes, std::string* reason) {
        auto parsed = Parse(bytes, reason);
        if (!parsed) return false;
        values_ = std::move(*parsed);
        // A copy, since the view belongs to the load and the bytes are compared after it.
        loaded = bytes;
        return true;
    });
    fileKept_ = result.fileKept;
    // A state taken from the kept copy is made the file again.
    if (result.source == LoadSource::Backup) WriteFile();
    // written_ is set only when the file is byte for byte what Serialize would produce; one with
    // an extra space, say, is rewritten at the next save. In a folder this run may not write, it
    // stays empty, so an unchanged save still goes to Write and is not reported as done.
    if (result.source == LoadSource::Main && Engine::Current().Global<DataFolder>().Writable() &&
        Serialize(values_) == loaded)
        written_ = std::move(loaded);
}

// The pointer leads into values_ and may dangle after the next change, so the Load functions copy
// the value out at once.
const OrderedJson* SaveFile::FindValue(std::string_view key) {
    EnsureLoaded();
    return values_.Find(key);
}

bool SaveFile::Exists(std::string_view key) {
    return FindValue(key) != nullptr;
}

bool SaveFile::FileExists() {
    // Loading may set a bad file aside or restore it from its copy, so the disk is looked at after
    // that.
    EnsureLoaded();
    return StoreFile().Exists();
}

template <>
std::optional<bool> SaveFile::Load<bool>(std::string_view key) {
    const OrderedJson* v = FindValue(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        LogMismatch(key, "bool", TypeName(*v));
        return std::nullopt;
    }
    return v->get<bool>();
}

template <>
std::optional<int> SaveFile::Load<int>(std::string_view key) {
    const OrderedJson* v = FindValue(key);
    if (!v) return std::nullopt;
    // Goes by how the number was written: 1.0 is a float and reads as missing here.
    if (!v->is_number_integer()) {
        LogMismatch(key, "int", TypeName(*v));
        return std::nullopt;
    }
    // Unsigned numbers are compared as unsigned, so none wraps to a negative: 3000000000 is above
    // 2147483647 and is refused.
    bool fits = v->is_number_unsigned()
                    ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : v->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          v->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        LogMismatch(key, "int", "an integer out of range (" + v->dump() + ")");
        return std::nullopt;
    }
    return static_cast<int>(v->get<std::int64_t>());
}

template <>
std::optional<float> SaveFile::Load<float>(std::string_view key) {
    const OrderedJson* v = FindValue(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        LogMismatch(key, "float", TypeName(*v));
        return std::nullopt;
    }
    double d = v->get<double>();
    // Converting a double beyond the float range is undefined, so 1e39 is refused before the cast.
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
        LogMismatch(key, "float", "a number out of range (" + v->dump() + ")");
        return std::nullopt;
    }
    return static_cast<float>(d);
}

template <>
std::optional<std::string> SaveFile::Load<std::string>(std::string_view key) {
    const OrderedJson* v = FindValue(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        LogMismatch(key, "string", TypeName(*v));
        return std::nullopt;
    }
    return v->get<std::string>();
}

template <>
std::optional<OrderedJson> SaveFile::Load<OrderedJson>(std::string_view key) {
    const OrderedJson* v = FindValue(key);
    if (!v) return std::nullopt;
    return *v;
}

template <>
std::optional<nlohmann::json> SaveFile::Load<nlohmann::json>(std::string_view key) {
    const OrderedJson* v = FindValue(key);
    if (!v) return std::nullopt;
    // This type sorts object members by key, so {"b":1,"a":2} comes back with a first. Load as
    // OrderedJson keeps the stored order.
    return nlohmann::json(*v);
}

bool SaveFile::Save(std::string_view key, bool value) {
    return Store(key, OrderedJson(value), true);
}

bool SaveFile::Save(std::string_view key, int value) {
    return Store(key, OrderedJson(value), true);
}

bool SaveFile::Save(std::string_view key, float value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        Log::Error(std::string(FileName) + ": key \"" + std::string(key) +
                   "\": cannot store a float that is not finite");
        return false;
    }
    // Stored as a double, so 2.0f is written as 2.0, not 2, and its type is still float after a
    // reload.
    return Store(key, OrderedJson(FloatAsStored(value)), true);
}

bool SaveFile::Save(std::string_view key, std::string_view value) {
    return Store(key, OrderedJson(std::string(value)), true);
}

bool SaveFile::Save(std::string_view key, const OrderedJson& value) {
    return Store(key, value, true);
}

bool SaveFile::Seed(std::string_view key, const OrderedJson& value) {
    return Store(key, value, false);
}

bool SaveFile::Store(std::string_view key, OrderedJson value, bool traced) {
    EnsureLoaded();
    // Checked before anything changes: a refused value leaves the old one under the key and no
    // trace line.
    if (auto why = WhyNotStorable(value, MaxValueDepth)) {
        Log::Error(std::string(FileName) + ": key \"" + std::string(key) + "\": cannot store " + *why);
        return false;
    }
    if (traced) Engine::Current().trace().Add("save", std::string(key) + " " + DumpCompact(value));
    // Put in memory before the write, so a value whose write failed goes out with the next one
    // that succeeds.
    values_.Put(key, std::move(value));
    return WriteFile();
}

void SaveFile::Delete(std::string_view key) {
    EnsureLoaded();
    Engine::Current().trace().Add("save", "delete " + std::string(key));
    // A missing key is traced but does not touch the file.
    if (values_.Erase(key)) WriteFile();
}

bool SaveFile::DeleteFile() {
    EnsureLoaded();
    for (const auto& entry : values_) Engine::Current().trace().Add("save", "delete " + entry.first);
    values_.Clear();
    // Without this, saving the same values again would match the old bytes, and the removed file
    // would not be made again.
    written_.clear();
    if (fileKept_) return false;
    return StoreFile().Remove();
}

bool SaveFile::WriteFile() {
    if (fileKept_) return false;
    // The text is never empty, so an empty written_ cannot match and the write goes ahead.
    std::string bytes = Serialize(values_);
    // A value saved again as it is (the room stages save the language at every start) leaves the
    // file as it is: a durable write costs a frame tens of milliseconds on a busy disk.
    if (bytes == written_) return true;
    if (!StoreFile().Write(bytes)) return false;
    // Updated only after a successful write; after a failure, saving the same value again makes a
    // new attempt.
    written_ = std::move(bytes);
    return true;
}

}  // namespace engine
