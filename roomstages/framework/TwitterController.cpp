/*
 * Builds the share text from the game's link settings and opens the share page with that text in
 * the query.
 */
#include "roomstages/framework/TwitterController.h"

#include "engine/Engine.h"
#include "engine/web/UrlCodec.h"
#include "engine/web/UrlOpener.h"
#include "roomstages/framework/RoomLinkSettings.h"

// With a title T and a page link L the result begins "T L #T" and goes on with the four fixed
// hashtags. The title is used twice, as plain text and as the first tag.
std::string TwitterController::ShareMessage() {
    const RoomLinkSettings& links = RoomLinkSettings::Current();
    std::string message = links.gameTitle + " " + links.gamePageLink;
    for (const std::string& tag : {"#" + links.gameTitle, std::string("#無料ゲーム"),
                                   std::string("#脱出ゲーム"), std::string("#脱出"), std::string("#ゲーム")})
        message += " " + tag;
    return message;
}

void TwitterController::OpenLink() {
    // The whole text is escaped: '#', '&' and the rest must not end the query value.
    std::string url = RoomLinkSettings::Current().shareSite +
                      "/intent/tweet?text=" + engine::UrlCodec::Escape(ShareMessage());
    engine::Engine::Current().Global<engine::UrlOpener>().OpenURL(url);
}
