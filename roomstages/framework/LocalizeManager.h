#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "shell/common/LifecycleSingleton.h"

// The room stages' language, kept in the save file under "Localize". The set always runs in
// Chinese: the bootstrap stores it on every start.
class LocalizeManager : public LifecycleSingleton<LocalizeManager> {
    ENGINE_COMPONENT(LocalizeManager)
public:
    std::string languageType;

    void SetLanguage();
    // The stored language; empty when none is stored yet.
    std::string GetLanguage();
};
