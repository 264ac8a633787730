/*
 * Runs one play of a scene stage from the Stage row found through thisStageNo. Start leads to
 * EnterStage, which copies the row into curStage and splits its pick-up list; TapItem and the
 * endings then work from those copies, so they depend on a row having been found. Derived scripts
 * override the hooks and build their scenes from the static helpers, which reach the HUD through
 * UIManager and skip it when there is none. Both endings pass through TakeEnding, whose flag is
 * never reset, so a replay needs a new component.
 */
#include "scenestages/base/BaseStageManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/TextUtils.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/data/StageStaticData.h"
#include "shell/hud/UIManager.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/services/AdManager.h"

namespace StageManager {

using hv::AudioManager;

// curStage and TapItems are not offered to the scene data because EnterStage fills them from the
// row.
void BaseStageManager::Describe(engine::ClassBuilder<BaseStageManager>& c) {
    c.Field("thisStageNo", &BaseStageManager::thisStageNo)
        .Field("stage_background", &BaseStageManager::stage_background)
        .Field("IsTutorialStart", &BaseStageManager::IsTutorialStart);
}
ENGINE_REGISTER(BaseStageManager, void, "StageManager.BaseStageManager")

namespace {

// The title places the HUD for the whole run. A stage scene opened without it (a test, a scene
// loaded straight after start-up) brings a copy, which then stays as the title's would.
UIManager* Hud() {
    if (UIManager* hud = UIManager::Instance()) return hud;
    engine::Log::Warning(std::string("No HUD in the open scenes; one is made from ") +
                         BaseStageManager::HudTemplatePath);
    if (const engine::GameObject* tpl = engine::LoadTemplate(BaseStageManager::HudTemplatePath))
        engine::Instantiate(*tpl);
    // Asked for again after the template is placed, so the result is still null when the template
    // could not be loaded; callers have to test it.
    return UIManager::Instance();
}

}  // namespace

void BaseStageManager::Start() {
    EnterStage();
}
void BaseStageManager::OnEnable() {
    OnStageEnabled();
}
void BaseStageManager::OnDestroy() {
    OnStageDestroyed();
}

// Refuses whatever is dropped, so a stage without item puzzles needs no override and no item is
// used up.
bool BaseStageManager::Swipe(int, std::string) {
    return false;
}

// Falls back to id 0 while curStage is empty, so it can be called without a row.
std::string BaseStageManager::AnalyticsLevel() const {
    return PlayerData::Instance().AnalyticsLevel(curStage ? curStage->StageID : 0);
}

void BaseStageManager::EnterStage() {
    auto* audio = AudioManager::Instance();
    // Changed only when another track is on, so a stage entered with the game track already
    // playing leaves it alone.
    if (audio->gMType != AudioManager::BGMType::RYGAME) audio->ChangeBGM(AudioManager::BGMType::RYGAME);
    // thisStageNo is a scene id; progress and analytics use the row's StageID instead, and the two
    // must not be mixed up.
    const Stage* row = StageStaticData::Instance().GetStageBySceneID(thisStageNo);
    // Without a row the HUD is not bound, no tutorial begins and no level start is reported.
    // curStage stays empty, which later makes TakeEnding refuse an ending.
    if (!row) {
        engine::Log::Error("Error，Can't Find Stage，ID：" + std::to_string(thisStageNo));
        return;
    }
    curStage = *row;
    // The order of the list matters, as scripts ask by position: with "56,57,95", TapItem(1) shows
    // item 57.
    if (!curStage->TapItems.empty()) TapItems = SplitAtCommas(curStage->TapItems);
    // The HUD is given the address of this component's copy, not of the table's row, so that
    // pointer is good only as long as the component lives.
    if (UIManager* ui = Hud()) ui->SetStage(&*curStage, stage_background.Get());
    // Comes after the HUD is bound because the steps are shown through it. The base StartTutorial
    // is empty, so a listed tutorial has an effect only in stages that override it.
    if (!curStage->Tutorials.empty()) StartTutorial();
    AnalysisManager::Instance().StartLevel(AnalyticsLevel());
}

// The index is a position in the row's list, not an item id. A position outside the list, such as
// 3 in a list of three, is only logged, so a short row costs the player the item but does not stop
// the play.
void BaseStageManager::TapItem(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < TapItems.size()) {
        const std::string& entry = TapItems[index];
        if (auto id = ParseWholeNumber(entry)) {
            if (UIManager* ui = UIManager::Instance()) ui->ShowItem(*id);
        } else {
            engine::Log::Error("Error：Load Item Fail，ItemID：" + entry);
        }
        return;
    }
    engine::Log::Info("Can't Find Item，Index：" + std::to_string(index));
}

// Appends without clearing first: entries already in the list stay in front, and entry 0 is then
// the first of those, not the row's first.
bool BaseStageManager::BeginTutorial(std::vector<std::string>& steps) {
    if (!curStage) return false;
    if (!curStage->Tutorials.empty())
        for (auto& step : SplitAtCommas(curStage->Tutorials)) steps.push_back(step);
    if (steps.empty()) return false;
    return ShowTutorialStep(steps, 0);
}

// Steps count from 0 and hold ids as text. True means that the entry was a number, even if there
// was no HUD to show it, so a caller can go on counting steps.
bool BaseStageManager::ShowTutorialStep(const std::vector<std::string>& steps, std::size_t k) {
    if (k >= steps.size()) {
        engine::Log::Warning("Tutorial of stage " + std::to_string(thisStageNo) + " has no step " +
                             std::to_string(k) + "; it ends here");
        return false;
    }
    auto id = ParseWholeNumber(steps[k]);
    if (!id) {
        engine::Log::Error("Tutorial step \"" + steps[k] + "\" of stage " + std::to_string(thisStageNo) +
                           " is no number; the tutorial ends here");
        return false;
    }
    if (UIManager* ui = UIManager::Instance()) ui->ShowTutorial(*id);
    return true;
}

void BaseStageManager::MoveX(const engine::Ref<engine::GameObject>& object, float x, float seconds) {
    engine::Tween::LocalMoveX(object.Get(), x, seconds);
}

void BaseStageManager::MoveY(const engine::Ref<engine::GameObject>& object, float y, float seconds) {
    engine::Tween::LocalMoveY(object.Get(), y, seconds);
}

void BaseStageManager::MoveTo(const engine::Ref<engine::GameObject>& object, float x, float y,
                              float seconds) {
    engine::Tween::LocalMove(object.Get(), {x, y, 0}, seconds);
}

void BaseStageManager::ShowPicture(const engine::Ref<engine::Image>& image, const std::string& picture) {
    if (image) image->sprite = picture;
}

void BaseStageManager::Remove(const engine::Ref<engine::GameObject>& object) {
    if (object) engine::Destroy(object.Get());
}

void BaseStageManager::SoundStage(int index) {
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::STAGE, index);
}

void BaseStageManager::SoundSystem(int index) {
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::SYSTEM, index);
}

// Sets the scale outright instead of flipping its sign, so a repeated call changes nothing more.
// Any other x or y size the object had is lost; z is kept.
void BaseStageManager::Mirror(const engine::Ref<engine::GameObject>& object, bool mirrored) {
    if (!object) return;
    object->transform.localScale.x = mirrored ? -1 : 1;
    object->transform.localScale.y = 1;
}

void BaseStageManager::Fade(const engine::Ref<engine::Image>& cover, float alpha, float seconds) {
    if (cover) engine::Tween::Fade(cover.Get(), alpha, seconds);
}

void BaseStageManager::SetUntouchable() {
    if (UIManager* ui = UIManager::Instance()) ui->SetUntouchable();
}

void BaseStageManager::ShowBlockPanel(bool show) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowBlockPanel(show);
}

void BaseStageManager::ShowStagePanel(bool show) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowStagePanel(show);
}

// The text goes only into the log line; clear and out share one flag, so either of them shuts out
// the other.
bool BaseStageManager::TakeEnding(const char* which) {
    if (!curStage) return false;  // no row: the stage shows its picture but cannot end
    if (ended_) {
        engine::Log::Warning(std::string("A second ending (") + which + ") of stage " +
                             std::to_string(curStage->StageID) + " was ignored");
        return false;
    }
    // Set before the caller touches the HUD, sounds or progress, so that an ending asked for in
    // the meantime is already turned away.
    ended_ = true;
    return true;
}

// Needs no test of curStage after the first line, since TakeEnding returns true only when there is
// a row.
void BaseStageManager::StageClear() {
    if (!TakeEnding("clear")) return;
    int stageID = curStage->StageID;
    if (UIManager* ui = UIManager::Instance()) ui->SetStageClear(curStage->ClearSprite);
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::RESULT, curStage->ClearSound);
    auto& player = PlayerData::Instance();
    player.RecordClear(stageID);
    player.UnlockNextStage(stageID);
    AdManager::Instance()->ShowInterstitial();
    AnalysisManager::Instance().FinishLevel(player.AnalyticsLevel(stageID));
    // Saving comes last so that it follows the recorded clear and the unlocked stage.
    PreferencesManager::Save();
}

void BaseStageManager::StageOut(OutType outType) {
    int n = static_cast<int>(outType);
    // An OutType cast from some other integer can hold a number outside 1 to 3, which would index
    // past the arrays below.
    if (n < 1 || n > 3) {
        // Checked before the ending is taken, so a bad call leaves the play able to end properly.
        engine::Log::Error("Out type " + std::to_string(n) + " of scene " + std::to_string(thisStageNo) +
                           " does not exist");
        return;
    }
    if (!TakeEnding("out")) return;
    // The enum counts from 1 and the arrays from 0: Out2 gives n = 2 and index 1, hence OutSprite2
    // and OutSound2, while the HUD gets n itself. A new out type needs an entry in both arrays and
    // a wider range check above.
    const std::string* pictures[] = {&curStage->OutSprite1, &curStage->OutSprite2, &curStage->OutSprite3};
    const int sounds[] = {curStage->OutSound1, curStage->OutSound2, curStage->OutSound3};
    if (UIManager* ui = UIManager::Instance()) ui->SetStageOut(*pictures[n - 1], n);
    AudioManager::Instance()->SoundSE(AudioManager::SoundType::RESULT, sounds[n - 1]);
    AdManager::Instance()->ShowInterstitial();
    // Reported as a failure, with no clear recorded and no stage unlocked.
    AnalysisManager::Instance().FailLevel(AnalyticsLevel());
    PreferencesManager::Save();
}

}  // namespace StageManager
