#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The key chain the templates of scene ids 79, 80 and 89 share. GetKey(k) hands over item 79 + k,
// which OpenKey(k + 1) serves when it is dropped: a key older than the one picked up last is
// refused with the key-lock dialog (and used up all the same). Item 79 cuts the onion; the heart
// key 86 opens the door straight to the set's ending. A template script carries this beside its
// own puzzle and says what each key opens there.
class KeyChainTemplate {
public:
    static constexpr int knifeItemId = 79;
    static constexpr int firstKeyItemId = 80;  // key 2
    static constexpr int lastKeyItemId = 85;   // key 7
    static constexpr int heartKeyItemId = 86;

    int openKeyCount = 0;

    virtual ~KeyChainTemplate() = default;

    // Bound in the templates.
    void GetKey(int keyNum);
    void ShowKeyLock();

    // What the drop targets call; they start OnDropKeyHeart on themselves.
    virtual void ShowOnion();
    virtual void OpenKey(int keyNum);
    engine::Routine OnDropKeyHeart();

protected:
    explicit KeyChainTemplate(StagePrefabController& script) : script_(script) {}

    // What an accepted key (2 to 7) does in this template.
    virtual void UseKey(int keyNum) = 0;
    // The last room stage (scene id 89): its heart key records the clear and leaves through the
    // shell's route to the ending; the others swap the stage scene for the ending scene.
    virtual bool IsLastRoomStage() const { return false; }

    // A lock opened by its key: the opening sound, the closed picture hidden, the open one shown.
    static void OpenWithKey(const engine::Ref<engine::GameObject>& closed,
                            const engine::Ref<engine::GameObject>& open);
    // The onion cut in two: the whole one hidden, the halves shown.
    static void CutOnion(const engine::Ref<engine::GameObject>& onion,
                         const engine::Ref<engine::GameObject>& onionCut);
    // The robot opening on its own: 1.2 s behind the input lock, then the opened robot. Run it on
    // the template script.
    static engine::Routine moveRobot(engine::Ref<engine::GameObject> robot,
                                     engine::Ref<engine::GameObject> robotOpen);

private:
    void LeaveForEnding();

    StagePrefabController& script_;
};
