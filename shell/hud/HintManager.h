#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

// The hint panel of a scene stage (the panel is this component's own object). It sells two texts
// per stage, the hint and the full answer, each for Price coins or one rewarded video; a bought
// text is stored under the scene id and shown again on every later visit.
class HintManager : public engine::Component {
    ENGINE_COMPONENT(HintManager)
public:
    static constexpr int Price = 3;

    engine::Ref<engine::GameObject> btn_hint;
    engine::Ref<engine::GameObject> obj_hintCoin;
    engine::Ref<engine::GameObject> obj_hintAd;
    engine::Ref<engine::GameObject> obj_hintLog;
    engine::Ref<engine::Text> text_hint;
    engine::Ref<engine::GameObject> btn_answer;
    engine::Ref<engine::GameObject> obj_answerCoin;
    engine::Ref<engine::GameObject> obj_answerAd;
    engine::Ref<engine::GameObject> obj_answerLog;
    engine::Ref<engine::Text> text_answer;
    engine::Ref<engine::Text> text_tip;
    int curStageID = 0;
    std::string hintCode;
    std::string answerCode;
    bool getHint = false;
    bool getAnswer = false;
    bool isAdLoaded = false;

    // Binds the panel to a stage (its scene id and message codes) and closes it.
    void Init(int stageID, const std::string& hint, const std::string& answer);
    void OpenPanel();
    // The out panel's video has paid: opens the panel and buys the next text not yet bought.
    void OpenPanelWithHintOrAnswer();
    void TapGetHintBtn();
    void TapGetAnswerBtn();
    void TapCloseBtn();
    void ClosePanel();
    void ShowHint(bool isFirstShow);
    void ShowAnswer(bool isFirstShow);
    void RefreshHintBtnStatus(bool showAd);
    void RefreshAnswerBtnStatus(bool showAd);
    void OnRefreshBtnStatus(bool adLoaded);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Hint, Answer };
    void ShowPanel();
    void RefreshTip();
    void Buy(Kind which);
    void Show(Kind which, bool isFirstShow);
    // What a video reward buys: the text on this panel when it is still bound to that stage,
    // else only the stored flag, so a reward that lands after the stage changed is not lost.
    static std::function<void()> RewardFor(engine::Ref<HintManager> panel, int stageID, Kind which);

    engine::Subscription adLoaded_;
};
