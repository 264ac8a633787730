#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/select/UISign.h"

// One day of the sign-in dialog: light background up to today, dark after it, and the claimed mark
// on the days already claimed.
class UISignItem : public engine::Component {
    ENGINE_COMPONENT(UISignItem)
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> obj_bgLight;
    engine::Ref<engine::GameObject> obj_bgDark;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Image> img_rewardIcon;
    engine::Ref<engine::Text> text_rewardValue;
    engine::Ref<engine::GameObject> obj_mask;

    void Open(int signID, UISign::SignStatus status);
};
