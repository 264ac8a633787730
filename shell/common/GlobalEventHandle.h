#pragma once

#include "engine/core/Event.h"

// The static event hub between the shell and the stage scripts. Raising an event without
// subscribers does nothing; subscribers run in the order they subscribed.
class GlobalEventHandle {
public:
    // The new coin balance, and whether to play the fly-in.
    static engine::Event<int, bool>& OnAddCoin();
    static engine::Event<int>& OnConsumeCoin();
    static engine::Event<>& OnClickLeftBtn();
    static engine::Event<>& OnClickRightBtn();
    // Whether a rewarded video is loaded.
    static engine::Event<bool>& OnAdLoaded();
    static engine::Event<bool>& OnBannerLoaded();
    // The stage id of the tapped stage-select cell.
    static engine::Event<int>& OnSelectStage();
    static engine::Event<>& OnGetRank();
};
