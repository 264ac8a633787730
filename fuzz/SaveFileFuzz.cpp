// Feeds arbitrary bytes to the save file parser. Whatever it accepts must write and read back as
// the same values, member order included.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    auto values = engine::SaveFile::Parse(bytes, &reason);
    if (!values) {
        if (reason.empty()) std::abort();
        return 0;
    }
    std::string written = engine::SaveFile::Serialize(*values);
    auto again = engine::SaveFile::Parse(written, &reason);
    if (!again || *again != *values || engine::SaveFile::Serialize(*again) != written) std::abort();
    return 0;
}
