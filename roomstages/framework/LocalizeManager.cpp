/*
 * Keeps the chosen language twice: in languageType and, through DataManager, in the save data.
 * GetLanguage reads the save data, so changing the field alone does not change its answer.
 */
#include "roomstages/framework/LocalizeManager.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/SaveFileKeyConsts.h"

void LocalizeManager::Describe(engine::ClassBuilder<LocalizeManager>& c) {
    c.Field("languageType", &LocalizeManager::languageType)
        .Method("SetLanguage", &LocalizeManager::SetLanguage);
}
ENGINE_REGISTER(LocalizeManager, void, "LocalizeManager")

void LocalizeManager::SetLanguage() {
    languageType = "Chinese";
    // Without a DataManager the choice stays in the field and GetLanguage returns an empty string.
    if (auto* data = DataManager::Instance()) data->SaveData(SaveFileKeyConsts::Localize, languageType);
}

std::string LocalizeManager::GetLanguage() {
    auto* data = DataManager::Instance();
    return data ? data->GetData<std::string>(SaveFileKeyConsts::Localize) : std::string();
}
