#include "roomstages/framework/EndingAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

void EndingAnimation::Describe(engine::ClassBuilder<EndingAnimation>& c) {
    c.Field("endButton", &EndingAnimation::endButton)
        .Field("completeText", &EndingAnimation::completeText)
        .Method("ShowEndButton", &EndingAnimation::ShowEndButton);
}
ENGINE_REGISTER(EndingAnimation, void, "EndingAnimation")

void EndingAnimation::ShowEndButton() {
    if (endButton) endButton->SetActive(true);
    if (completeText) completeText->SetActive(true);
}
