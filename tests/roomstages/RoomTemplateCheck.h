#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace roomcheck {

// The item ids the room set knows (assets/ScriptableObjects/MaItems.json under assetDir).
std::set<int> RoomItemIds(const std::string& assetDir);

// What is wrong with one stage template ("Prefabs/Stages/NAME.json" read as doc), one line per
// problem, "LABEL: what". Needs a current engine on the assets whose animations the template uses.
// Checks: every reference and binding resolves (the loader's own errors); the script and the
// objects every ending needs are there; every animation event names a method of its object;
// every drop target has an after-object per listed item; every item id is a room item; every
// animation that takes the input lock has a state that releases it. Animator controllers named in
// `controllers` are read from there instead of the assets.
std::vector<std::string> CheckRoomTemplate(const nlohmann::json& doc, const std::string& label,
                                           const std::set<int>& itemIds,
                                           const std::map<std::string, nlohmann::json>& controllers = {});

// What is wrong with the input lock in one template script's source: every function that takes
// the lock must release it, end in a dialog or an ending that does, or start one that does.
std::vector<std::string> CheckLockReleases(const std::string& source, const std::string& label);

}  // namespace roomcheck
