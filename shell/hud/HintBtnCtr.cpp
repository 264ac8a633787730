#include "shell/hud/HintBtnCtr.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/services/AdManager.h"

void HintBtnCtr::Describe(engine::ClassBuilder<HintBtnCtr>& c) {
    c.Field("videoBtn", &HintBtnCtr::videoBtn);
    c.Field("consumeBtn", &HintBtnCtr::consumeBtn);
}
ENGINE_REGISTER(HintBtnCtr, void, "HintBtnCtr")

void HintBtnCtr::Start() {
    bool video = AdManager::Instance()->CheckVideo();
    if (videoBtn) videoBtn->SetActive(video);
    if (consumeBtn) consumeBtn->SetActive(!video);
}
