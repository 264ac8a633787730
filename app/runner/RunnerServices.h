#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace veru {

// The engine services a scenario drives, in one place so the runner reads as the grammar.
// Each call that cannot be done says why in `error` and returns false / none.
namespace services {

using PrefValue = std::variant<int, std::string>;

bool SeedPref(const std::string& key, const PrefValue& value, std::string& error);
std::optional<PrefValue> ReadPref(const std::string& key);
bool SeedSave(const std::string& key, const nlohmann::json& value, std::string& error);
std::optional<nlohmann::json> ReadSave(const std::string& key);

bool SetAdvertFill(const std::string& kind, bool filled, std::string& error);
bool SetSdkFlag(const std::string& name, bool value, std::string& error);
bool AdvertShowing();
bool VideoShowing();
// How the rewarded video now showing ends: "reward", "close" or "fail".
bool EndVideo(const std::string& how, std::string& error);

// Starts the app at the title: the ranking client is pointed at the loopback server, then the
// game's own boot runs, or the "Title" scene loads while the game offers none. The caller runs
// the first frame.
void Boot(const std::string& rankServerUrl);
// The Android back key; false when the game offers none yet.
bool BackKey(std::string& error);

void Press(engine::Vector2 screen);
void Move(engine::Vector2 screen);
void Release(engine::Vector2 screen);
// The gestures of a scenario's tap and drag lines, frames included: a tap presses and releases a
// frame apart; a drag presses, moves there in eight steps across frames and releases.
void TapAt(engine::Vector2 screen);
void DragBetween(engine::Vector2 from, engine::Vector2 to);

engine::GameObject* Select(const std::string& selector, std::string& error);
engine::Vector2 ScreenPointOf(engine::GameObject& object);

// A ranking server on loopback answering with this rank, whatever it is (-1 says "not ranked");
// without a rank, a port that refuses every connection, so requests fail at once as with no
// network ("server down").
class RankServer;
std::shared_ptr<RankServer> StartRankServer(std::optional<int> rank, std::string& baseUrl, std::string& error);
// Web replies land in the frame after their request however fast the machine is.
void KeepRepliesInStep();

bool Screenshot(const std::string& path, std::string& error);

}  // namespace services
}  // namespace veru
