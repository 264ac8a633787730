// Feeds arbitrary bytes to the preferences file parser. Whatever it accepts must write and read
// back as the same values, or a save followed by a load would change the player's data.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/PreferencesStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    auto values = engine::PreferencesStore::Parse(bytes, &reason);
    if (!values) {
        if (reason.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    auto again = engine::PreferencesStore::Parse(engine::PreferencesStore::Serialize(*values), &reason);
    if (!again || *again != *values) std::abort();
    return 0;
}
