/*
 * Turns button taps and the object's own showing or hiding into requests to the scene's
 * ItemGetHost. Init finds that host by object name, and the handlers reach it through Host. A
 * failed condition or a direct game-over tap goes through the GameOver coroutine, which may play
 * an animation before the dialog.
 */
#include "roomstages/framework/ItemGetController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/ItemGetHost.h"
#include "roomstages/framework/ItemPrefabController.h"

void ItemGetController::Describe(engine::ClassBuilder<ItemGetController>& c) {
    c.Field("badAnimator", &ItemGetController::badAnimator)
        .Field("conditionalItemId", &ItemGetController::conditionalItemId)
        .Field("activeGetItemId", &ItemGetController::activeGetItemId)
        .Field("disableGetItemId", &ItemGetController::disableGetItemId)
        .Field("stagePrefabController", &ItemGetController::stagePrefabController)
        .Method("OnClickGetConditionally", &ItemGetController::OnClickGetConditionally)
        .Method("OnClickGameOver", &ItemGetController::OnClickGameOver)
        .Method("OnClickItemGetCheckItemMax", &ItemGetController::OnClickItemGetCheckItemMax);
}
ENGINE_REGISTER(ItemGetController, BaseBehaviour, "ItemGetController")

void ItemGetController::Init() {
    // A host that is already assigned is kept, and the search by name is skipped.
    if (stageSceneController) return;
    auto* object = engine::FindObjectByName("StageSceneController");
    auto* host = object ? object->GetComponent<ItemGetHost>() : nullptr;
    if (host) stageSceneController = dynamic_cast<engine::Component*>(host);
}

ItemGetHost* ItemGetController::Host() const {
    // ItemGetHost is not itself a component, so the reference is stored as a Component and cast
    // across to the interface at each use. An empty or unsuitable reference gives null.
    return dynamic_cast<ItemGetHost*>(stageSceneController.Get());
}

void ItemGetController::OnEnable() {
    // An id of 0 means that nothing is offered; the same holds in OnDisable.
    if (auto* host = Host(); host && activeGetItemId != 0) host->ItemGetDialog(activeGetItemId);
}

void ItemGetController::OnDisable() {
    if (auto* host = Host(); host && disableGetItemId != 0) host->ItemGetDialog(disableGetItemId);
}

void ItemGetController::OnClickGetConditionally(int itemId) {
    auto* host = Host();
    if (!host) {
        engine::Log::Error("ItemGetController: no StageSceneController for \"" + gameObject().Path() + "\"");
        return;
    }
    if (conditionalItemId == 0) return host->ItemGetDialog(itemId);
    for (const auto& held : host->GetUserItems()) {
        // Destroyed icons stay in the list as empty references, so each entry is tested before its
        // component is read.
        auto* icon = held ? held->GetComponent<ItemPrefabController>() : nullptr;
        if (icon && icon->itemId == conditionalItemId) return host->ItemGetDialog(itemId);
    }
    StartCoroutine(GameOver());
}

void ItemGetController::OnClickGameOver() {
    StartCoroutine(GameOver());
}

void ItemGetController::OnClickItemGetCheckItemMax(int itemId) {
    auto* host = Host();
    if (!host) {
        engine::Log::Error("ItemGetController: no StageSceneController for \"" + gameObject().Path() + "\"");
        return;
    }
    auto* bar = host->GetItemList();
    // The limit is four icons: with three in the bar the pick-up goes on, with four the full
    // dialog appears. The button stays active in that case, so the item can be taken later.
    if (bar && bar->childCount() > 3) return host->ShowItemFullDialog();
    host->ItemGetDialog(itemId);
    // Hiding the object also brings on OnDisable, which makes its own offer if disableGetItemId is
    // set.
    gameObject().SetActive(false);
}

engine::Routine ItemGetController::GameOver() {
    // Without an animator the dialog comes at once; otherwise the wait gives "Action" time to be
    // seen. The host is looked up after the wait, because it may have gone by then.
    if (badAnimator) {
        badAnimator->Play("Action");
        co_await engine::Wait(1);
    }
    if (auto* host = Host()) host->ShowGameOverDialog();
}
