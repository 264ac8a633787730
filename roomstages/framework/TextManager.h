#pragma once

#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/LocalizeTextEnums.h"

// Gives its text one of the set's fixed texts when it is created: the Japanese form when the stored
// language is Japanese, the Chinese form otherwise.
class TextManager : public BaseBehaviour {
    ENGINE_COMPONENT(TextManager)
public:
    LocalizeTextEnums localizeTextEnum = LocalizeTextEnums::startText;

    void Init() override;

private:
    void ChangeForLocalize();
};
