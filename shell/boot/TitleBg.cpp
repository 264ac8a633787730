/*
 * Asks SdkConfig once, at start, and shows one logo while hiding the other; a later change of the
 * answer is not followed.
 */
#include "shell/boot/TitleBg.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"
#include "shell/sdk/SdkConfig.h"

void TitleBg::Describe(engine::ClassBuilder<TitleBg>& c) {
    c.Field("ryLogo", &TitleBg::ryLogo).Field("hvLogo", &TitleBg::hvLogo);
}
ENGINE_REGISTER(TitleBg, void, "TitleBg")

void TitleBg::Start() {
    bool isRy = SdkConfig::IsRy();
    SetShown(ryLogo, isRy);
    SetShown(hvLogo, !isRy);
}
