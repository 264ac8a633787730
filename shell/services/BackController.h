#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/web/HttpClient.h"

// The persistent back-key and ranking object: answers the Android back key, carries the replay
// flag of the room-stage opening and ending between scenes, and asks the publisher's ranking
// server for the player's global rank. The first one created is kept across scene loads; a later
// copy destroys its whole object.
class BackController : public engine::Component {
    ENGINE_COMPONENT(BackController)
public:
    struct RankResponse;

    // The kept instance; none before the first is created and once it is destroyed.
    static BackController* Instance();

    // The room-stage opening or ending was opened from the stage select's replay buttons, so it
    // returns there instead of going on with the game.
    bool TitleVideo = false;

    void Awake() override;

    // The Android back key, delivered as a message by method name to the object "BackController".
    void TryBackToMain();
    // Asks for the player's global rank; GlobalEventHandle::OnGetRank follows the reply.
    void GetRank();
    // Reports the player's rank-mode level.
    void ReportRank(int stage);

    // The name of the object that receives the back key.
    static constexpr const char* ObjectName = "BackController";

private:
    using Reply = std::shared_ptr<std::optional<engine::HttpResponse>>;

    engine::Routine RankRequest();
    engine::Routine ReportRequest(int stage);
    // Posts to the ranking server; the reply fills in a later frame (a failure too).
    Reply Post(const std::string& path, const engine::FormFields& fields);
};
