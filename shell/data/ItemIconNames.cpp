// Item icons without a picture show their item's name from the Item table on their placeholder box.
#include <string>

#include "engine/render/PlaceholderNames.h"
#include "shell/data/ItemStaticData.h"

namespace {

constexpr const char* IconPrefix = "ItemIcon_";

const bool registered = [] {
    engine::render::PlaceholderNamer() = [](const std::string& address) -> std::string {
        if (address.rfind(IconPrefix, 0) != 0) return {};
        const Item* item = ItemStaticData::Instance().GetItemByIcon(address);
        return item ? item->Name : std::string();
    };
    return true;
}();

}  // namespace
