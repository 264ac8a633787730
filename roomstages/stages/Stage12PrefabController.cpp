/*
 * Keeps the endless row of rooms going and plays the escape. InfiniteScrollRoom works purely from
 * the rooms' current positions, with no index to keep in step, so the order of the list has no
 * bearing on the row. The escape is one coroutine that runs from the boy's walk to the clear
 * dialog.
 */
#include "roomstages/stages/Stage12PrefabController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/framework/AudioStageEnums.h"
#include "roomstages/framework/VeruPrefabController.h"

void Stage12PrefabController::Describe(engine::ClassBuilder<Stage12PrefabController>& c) {
    c.Field("rooms", &Stage12PrefabController::rooms)
        .Field("SuccessItemIds", &Stage12PrefabController::SuccessItemIds)
        .Field("zamokoWrapGameObject", &Stage12PrefabController::zamokoWrapGameObject)
        .Method("InfiniteScrollRoom", &Stage12PrefabController::InfiniteScrollRoom)
        .Method("OnClickEscapeZone", &Stage12PrefabController::OnClickEscapeZone);
}
ENGINE_REGISTER(Stage12PrefabController, StagePrefabController, "Stage12PrefabController")

void Stage12PrefabController::InfiniteScrollRoom(int move) {
    if (move != MOVE_LEFT && move != MOVE_RIGHT) return;
    engine::GameObject* largest = nullptr;
    engine::GameObject* smallest = nullptr;
    // On equal positions the later room of the list is taken, for either end.
    for (auto& room : rooms) {
        if (!room) continue;
        float x = room->transform.localPosition.x;
        if (!largest || x >= largest->transform.localPosition.x) largest = room.Get();
        if (!smallest || x <= smallest->transform.localPosition.x) smallest = room.Get();
    }
    // Happens when the list is empty or holds nothing but unset entries. Both ends are found
    // together, so testing one is enough.
    if (!largest) return;
    float maxX = largest->transform.localPosition.x;
    float minX = smallest->transform.localPosition.x;
    if (move == MOVE_RIGHT) {
        // With rooms at -1080, 0 and 1080, a move right puts the first at 2160, and a move left
        // would put the last at -2160. Local y and z are set to 0, so rooms have to lie on that
        // line.
        smallest->transform.localPosition = {maxX + roomWidth, 0, 0};
    } else {
        largest->transform.localPosition = {minX - roomWidth, 0, 0};
    }
}

// Makes no check of the pictures or the wrench; whatever makes the zone clickable has to see to
// that.
void Stage12PrefabController::OnClickEscapeZone() {
    StartCoroutine(playSuccessAnimation());
}

engine::Routine Stage12PrefabController::playSuccessAnimation() {
    InputLock(true);
    // The boy must be away before the door opens, so his walk is awaited ahead of the sound and
    // the rival's entrance.
    co_await VeruWalkOff(&VeruPrefabController::PlayFenchAway);
    co_await engine::Wait(0.5f);
    if (auto* sounds = zamoko::AudioManager::Instance()) sounds->Play(AudioStageEnums::Common, 9);
    DoorOpen();
    engine::Ref<ZamokoPrefabController> zamoko;
    // The rival enters under the centre room; zamoko is passed by reference and used once the
    // entrance is over.
    co_await ZamokoEntrance(centerRoomGameObject.Get(), zamoko);
    co_await PlayZamoko(zamoko, &ZamokoPrefabController::PlayLeave);
    co_await engine::Wait(1);
    ShowGameClearAndUnlock();
}
