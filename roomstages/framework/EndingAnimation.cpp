/*
 * Reveals the button and text that close the ending; ShowEndButton is registered by name so that
 * an animation event can call it, and it shows both objects together.
 */
#include "roomstages/framework/EndingAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void EndingAnimation::Describe(engine::ClassBuilder<EndingAnimation>& c) {
    c.Field("endButton", &EndingAnimation::endButton)
        .Field("completeText", &EndingAnimation::completeText)
        .Method("ShowEndButton", &EndingAnimation::ShowEndButton);
}
ENGINE_REGISTER(EndingAnimation, void, "EndingAnimation")

void EndingAnimation::ShowEndButton() {
    SetShown(endButton, true);
    SetShown(completeText, true);
}
