/*
 * Asks the ad manager once in Start and shows one button or the other accordingly; a video that
 * becomes ready later does not switch them.
 */
#include "shell/hud/HintBtnCtr.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"
#include "shell/services/AdManager.h"

void HintBtnCtr::Describe(engine::ClassBuilder<HintBtnCtr>& c) {
    c.Field("videoBtn", &HintBtnCtr::videoBtn);
    c.Field("consumeBtn", &HintBtnCtr::consumeBtn);
}
ENGINE_REGISTER(HintBtnCtr, void, "HintBtnCtr")

void HintBtnCtr::Start() {
    bool video = AdManager::Instance()->CheckVideo();
    SetShown(videoBtn, video);
    SetShown(consumeBtn, !video);
}
