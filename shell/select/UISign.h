#pragma once

#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/data/Sign.h"

class UISignItem;

// The seven-day sign-in dialog (this component's own object). Today's coins are claimed once a
// day, plain or doubled by a rewarded video; a claim closes the dialog.
class UISign : public engine::Component {
    ENGINE_COMPONENT(UISign)
public:
    enum class SignStatus : int { Signed = 0, CanSign = 1, UnSign = 2 };

    // Set in the scene: day i + 1 at position i.
    std::vector<engine::Ref<UISignItem>> list_items;
    engine::Ref<engine::GameObject> btn_get;
    engine::Ref<engine::Button> btn_doubleGet;
    engine::Ref<engine::Image> img_doubleGet;
    engine::Ref<engine::GameObject> obj_tip;
    // Today's row of the Sign table, set by Open; none when the table has no row for today.
    std::optional<Sign> todaySign;

    void Open();
    void Close();
    void TapGetRewardBtn();
    void TapGetDoubleRewardBtn();
    void TapCloseBtn();
    // Claims today's reward. Once today is claimed it does nothing, so a late or repeated reward
    // never pays twice.
    void SetSign(bool isDouble);
};
