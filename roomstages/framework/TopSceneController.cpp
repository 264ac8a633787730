/*
 * Builds the stage buttons of the top menu, keeps the number of the selected stage and starts
 * stages. A button writes its choice into SelectStageId, and a tap on the big picture or on the
 * button again ends in OnClickStageSelect, which saves the number and lets LoadStage swap the
 * scenes. Stage numbers here count from 1, while the buttons hold a StageId that counts from 0.
 * DataManager must already exist when Init runs, since its instance is used unchecked. The
 * remaining handlers show or hide dialogs and open links.
 */
#include "roomstages/framework/TopSceneController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/UiQueries.h"
#include "engine/web/UrlOpener.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/RoomLinkSettings.h"
#include "roomstages/framework/SaveFileKeyConsts.h"
#include "roomstages/framework/SceneConsts.h"
#include "roomstages/framework/TopStageSelectPrefabController.h"
#include "roomstages/framework/TwitterController.h"
#include "shell/common/LoadSceneHelper.h"
#include "shell/common/ShowHide.h"
#include "shell/data/PlayerData.h"
#include "shell/data/StageStaticData.h"

namespace {
// The page links and the store link go out through this one call to the engine's global opener.
void Open(const std::string& url) {
    engine::Engine::Current().Global<engine::UrlOpener>().OpenURL(url);
}
}  // namespace

void TopSceneController::Describe(engine::ClassBuilder<TopSceneController>& c) {
    c.Field("menuDialogGameObject", &TopSceneController::menuDialogGameObject)
        .Field("wrapListGameObject", &TopSceneController::wrapListGameObject)
        .Field("stageNumberGameObject", &TopSceneController::stageNumberGameObject)
        .Field("recipitErrorDialog", &TopSceneController::recipitErrorDialog)
        .Field("stageDebugDialog", &TopSceneController::stageDebugDialog)
        .Field("clearDialog", &TopSceneController::clearDialog)
        .Field("debugClick", &TopSceneController::debugClick)
        .Field("StageIconImage", &TopSceneController::StageIconImage)
        .Field("SelectStageId", &TopSceneController::SelectStageId)
        .Method("DisableSelectIcon", &TopSceneController::DisableSelectIcon)
        .Method("OnClickStageImage", &TopSceneController::OnClickStageImage)
        .Method("OnFirst", &TopSceneController::OnFirst)
        .Method("OnClickStageSelect", &TopSceneController::OnClickStageSelect)
        .Method("OnClickTutorialButton", &TopSceneController::OnClickTutorialButton)
        .Method("OnClickMenuButton", &TopSceneController::OnClickMenuButton)
        .Method("OnClickDialogCloseButton", &TopSceneController::OnClickDialogCloseButton)
        .Method("OnClickPraivacyLink", &TopSceneController::OnClickPraivacyLink)
        .Method("OnClickTermLink", &TopSceneController::OnClickTermLink)
        .Method("OnClickMenuPerlwick", &TopSceneController::OnClickMenuPerlwick)
        .Method("OnClickMenuRecipit", &TopSceneController::OnClickMenuRecipit)
        .Method("OnClickTwitterButton", &TopSceneController::OnClickTwitterButton);
}
ENGINE_REGISTER(TopSceneController, BaseBehaviour, "TopSceneController")

void TopSceneController::Init() {
    BaseBehaviour::Init();
    engine::Log::Info("Top Scene Start");
    // The buttons are made before SelectStageId is set below, so the saved stage replaces a number
    // that OnClickFirstSelect stored while the list was being built.
    SetStageNumber();
    DataManager* data = DataManager::Instance();
    // The flag is written only when it is not yet set, so later visits save nothing here.
    if (!data->GetData<bool>(SaveFileKeyConsts::CheckOpening))
        data->SaveData(SaveFileKeyConsts::CheckOpening, true);
    int saved = data->GetData<int>(SaveFileKeyConsts::StageId);
    // Stages count from 1, so a saved 0, a negative value or 1 all give stage 1, while a saved 7
    // stays 7.
    SelectStageId = saved < 2 ? 1 : saved;
    SetShown(clearDialog.Get(), true);
}

void TopSceneController::SetStageNumber() {
    // Without the template button or the list to hold the copies, no buttons are made and the rest
    // of Init still runs.
    if (!stageNumberGameObject || !wrapListGameObject) return;
    DataManager* data = DataManager::Instance();
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* made = engine::Instantiate(*stageNumberGameObject, wrapListGameObject.Get());
        // The list has no layout of its own: five buttons a row, numbered for finding them.
        made->name = "StageButton" + std::to_string(i + 1);
        engine::Vector2 cell = stageNumberGameObject->transform.size;
        engine::Vector3 at = stageNumberGameObject->transform.localPosition;
        // Column is i % 5 and row is i / 5, with a gap of 20 between cells. For i = 7 that is
        // column 2, row 1: two cell widths plus 40 to the right of the template and one cell
        // height plus 20 below it.
        made->transform.localPosition = {at.x + (i % 5) * (cell.x + 20), at.y - (i / 5) * (cell.y + 20), 0};
        made->SetActive(true);
        auto* button = made->GetComponent<TopStageSelectPrefabController>();
        // A copy without the controller stays visible in its place but gets no stage and no
        // number.
        if (!button) continue;
        // Zero-based: StageButton1 holds 0, and the button adds 1 whenever it hands its stage
        // back.
        button->StageId = i;
        button->TopSceneController = this;
        button->IsSelect = true;
        // The stored value is compared with the zero-based index, so a stored 4 preselects
        // StageButton5, and a value outside 0 to 29 preselects none. StageId and the link to this
        // menu must be set by now, because OnClickFirstSelect reads both.
        if (i == data->GetData<int>(SaveFileKeyConsts::ClearStageId)) button->OnClickFirstSelect();
        // Comes after the fields above because it reads IsSelect and StageId to choose what to
        // show and which number to write.
        button->InitializePrefab();
    }
}

// Puts the selectable buttons back to their unselected picture, finding them by tag rather than
// from a list kept here. OnClickFirstSelect calls it before it marks its own button.
void TopSceneController::DisableSelectIcon() {
    for (auto* g : engine::FindObjectsWithTag("StageSelectPrefab")) {
        auto* button = g->GetComponent<TopStageSelectPrefabController>();
        if (!button || !button->IsSelect) continue;
        SetShown(g->Find("SecondImage"), false);
        SetShown(g->Find("FirstImage"), true);
    }
}

void TopSceneController::OnClickStageImage() {
    OnClickStageSelect(SelectStageId);
}

void TopSceneController::OnFirst() {
    OnClickStageSelect(SelectStageId);
}

// The set's stage scene opens on the template the shell names, so the stage number goes there too.
void TopSceneController::LoadStage(int stageId) {
    // An answer of -1 means the stage has no scene id; LevelWillIndex then keeps its former value
    // and the stage scene is loaded all the same.
    int sceneId = StageStaticData::Instance().GetSceneIDByStageID(stageId);
    if (sceneId != -1) PlayerData::Instance().LevelWillIndex = sceneId;
    LoadSceneHelper::Load(SceneConsts::Stage);
    LoadSceneHelper::UnLoad(SceneConsts::Top);
}

void TopSceneController::OnClickStageSelect(int stageId) {
    DataManager* data = DataManager::Instance();
    // Saved before LoadStage, so the chosen number is already stored when the stage scene is asked
    // for.
    data->SaveData(SaveFileKeyConsts::StageId, stageId);
    // Stage 1 can be entered from two places, and this key tells which: "StageSelect" here,
    // "Method" from the tutorial button. Other stages leave the key as it was.
    if (stageId == 1) data->SaveData(SaveFileKeyConsts::Stage01From, "StageSelect");
    LoadStage(stageId);
}

// Starts stage 1 whatever is selected; SelectStageId is left alone, but the saved StageId becomes
// 1.
void TopSceneController::OnClickTutorialButton() {
    DataManager* data = DataManager::Instance();
    data->SaveData(SaveFileKeyConsts::StageId, 1);
    data->SaveData(SaveFileKeyConsts::Stage01From, "Method");
    LoadStage(1);
}

void TopSceneController::OnClickMenuButton() {
    SetShown(menuDialogGameObject.Get(), true);
}

void TopSceneController::OnClickDialogCloseButton() {
    SetShown(menuDialogGameObject.Get(), false);
}

void TopSceneController::OnClickPraivacyLink() {
    Open(RoomLinkSettings::Current().makerSite + "/products/zamokoPrivacyPolicy");
}

void TopSceneController::OnClickTermLink() {
    Open(RoomLinkSettings::Current().makerSite + "/products/zamokoTerm");
}

void TopSceneController::OnClickMenuPerlwick() {
    // The market scheme is handled by the store app on Android rather than by a web page.
    Open("market://details?id=" + RoomLinkSettings::Current().otherGameAppId);
}

void TopSceneController::OnClickMenuRecipit() {
    SetShown(recipitErrorDialog.Get(), true);
}

void TopSceneController::OnClickTwitterButton() {
    TwitterController::OpenLink();
}
