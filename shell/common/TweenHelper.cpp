/*
 * Packs typed arguments into the string-keyed list that the hashtable tween takes, then hands over
 * the target and the list in one call. Keys are matched as text, so a misspelt one still compiles.
 */
#include "shell/common/TweenHelper.h"

#include "engine/tween/HashTween.h"

void TweenHelper::MoveTo(engine::GameObject* target, engine::Vector3 to, float time,
                         const std::string& onComplete, engine::GameObject* onCompleteTarget, bool isLocal,
                         float delay) {
    engine::HashArgs args{{"time", time}, {"x", to.x},          {"y", to.y},
                          {"z", to.z},    {"isLocal", isLocal}, {"delay", delay}};
    // The two callback keys go in only when there is something to pass, so the tween sees no empty
    // method name and no null target.
    if (!onComplete.empty()) args.emplace_back("oncomplete", onComplete);
    if (onCompleteTarget) args.emplace_back("oncompletetarget", onCompleteTarget);
    engine::HashTween::MoveTo(target, args);
}

void TweenHelper::RotateTo(engine::GameObject* target, engine::Vector3 to, float time, bool isLocal,
                           engine::Ease easeType, float delay) {
    // Unlike MoveTo, this passes an ease and has no completion callback.
    engine::HashTween::RotateTo(target, {{"time", time},
                                         {"easeType", easeType},
                                         {"x", to.x},
                                         {"y", to.y},
                                         {"z", to.z},
                                         {"isLocal", isLocal},
                                         {"delay", delay}});
}
