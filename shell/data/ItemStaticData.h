/*
 * Looks up items by scanning the loaded rows; the result points into the table itself, or is null
 * when no row matches.
 */
#pragma once

#include "shell/data/BaseStaticData.h"
#include "shell/data/Item.h"

class ItemStaticData : public BaseStaticData<ItemStaticData, Item> {
public:
    const Item* GetItemByID(int id) {
        return First([id](const Item& r) { return r.ID == id; });
    }
    const Item* GetItemByIcon(const std::string& icon) {
        return First([&icon](const Item& r) { return r.Icon == icon; });
    }

protected:
    std::string TxtName() const override { return "Item"; }
};
