#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The picture frame: the screwdriver takes the frame off the wall, the boy makes himself up at the
// dresser, and the frame hung on the marked place shows him as its picture. Powdered he passes for
// one and the rival leaves; drawn on with the marker, or bare-faced, he is carried off frame and
// all. Template 29 is this one with a second boy at the dresser (Stage29PrefabController).
class Stage19PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage19PrefabController)
public:
    static constexpr int driverItemId = 19;
    static constexpr int oshiroiItemId = 69;
    static constexpr int magicItemId = 70;
    static constexpr int gakuItemId = 71;

    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::Animator> wallBroken;
    engine::Ref<engine::GameObject> wallBrokenAfter;
    engine::Ref<engine::GameObject> gakuGameObject;
    engine::Ref<engine::GameObject> gakuDrop;
    engine::Ref<engine::Animator> dresserVeru;
    engine::Ref<engine::Animator> veruOshiroi;
    engine::Ref<engine::GameObject> veruNiku;
    engine::Ref<engine::GameObject> veruGaku;
    engine::Ref<engine::Animator> zamokoGaku;
    bool isVeruOshiroi = false;
    bool isVeruMagic = false;
    bool isSuccess = false;
    bool isNikuBadEnd = false;
    bool isGakuBadEnd = false;

    void OnClickDoor();
    void OnClickWallBroken();

    // The drops; the drop target starts the timed ones on itself.
    void OnDropDriverToPicture();
    engine::Routine OnDropOshiroiToMirror();
    engine::Routine OnDropMagicToMirror();
    void OnDropGakuToWall();
    // What the marker does at the dresser: template 19 draws on the boy.
    virtual engine::Routine OnDropMarker() { return OnDropMagicToMirror(); }

protected:
    // The object the screwdriver takes off the wall: template 19 the frame itself.
    virtual engine::GameObject* FrameOnWall() const { return gakuGameObject.Get(); }
    engine::Routine playWallBroken();
    // A boy at the dresser makes himself up for 1.5 s behind the input lock; then the flag is set
    // (when given) and, with hangFrame, the frame is hung at once.
    engine::Routine MakeUp(engine::Ref<engine::Animator> dresser, std::string state,
                           bool Stage19PrefabController::*flag, bool hangFrame);

private:
    engine::Routine SuccessEnd();
    engine::Routine BadEnd();
};
