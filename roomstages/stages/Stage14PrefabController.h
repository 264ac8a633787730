#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"
#include "roomstages/framework/ZamokoPrefabController.h"

// The music-box template: the brother is sent to sleep with the music box, two items combine into
// the stump trap (item 75) laid before the door, and the rival who comes in stares at it while the
// boy gets away. The angry brother, a masked man standing up and the rival on top of the shelf end
// the stage. The key-chain template of scene id 80 carries all of this and adds its keys.
class Stage14PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage14PrefabController)
public:
    static constexpr int trapItemIdStump = 75;

    engine::Ref<engine::GameObject> trapStumpImage;
    engine::Ref<ZamokoPrefabController> zamokoPrefabController;
    engine::Ref<engine::GameObject> zamokoShelfTopGameObject;
    engine::Ref<engine::GameObject> zamokoShelfTopGameObject2;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> brotherGameObject;
    engine::Ref<engine::GameObject> shelfTopOpen;
    engine::Ref<engine::GameObject> shelfTopClose;
    engine::Ref<engine::GameObject> shelfMiddleOpen;
    engine::Ref<engine::GameObject> shelfMiddleClose;
    engine::Ref<engine::GameObject> shelfBottomOpen;
    engine::Ref<engine::GameObject> shelfBottomClose;
    engine::Ref<engine::GameObject> musicBox;

    void OnClickDoor();
    void OnClickDoorBad();
    // A masked man woken: maskStandingObject is his standing picture (none: a plain game over).
    void GetMaskToBadend(engine::GameObject* maskStandingObject);
    // virtual: the key-chain template also hides its knife and onion here.
    virtual void OnClickShelfTop();
    void OnClickBrotherAngry();

protected:
    void CallbackCombineItems() override;

    engine::Routine StageFinishForStump(bool isSuccess);
    // The template's own caught ending: the rival's copy and the caught picture are removed.
    engine::Routine BadEndForDoor();
    engine::Routine ShowStageGameOver(engine::Ref<engine::GameObject> maskStandingObject);
    engine::Routine moveShelfTopAnimation();
    void openShelfDoor();
    engine::Routine PlayAngry();

private:
    // Template bindings pass no objects: the standing picture is named by its path in the template.
    void GetMaskToBadendAt(const std::string& maskStandingPath);
};
