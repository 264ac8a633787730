#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "roomstages/framework/BaseBehaviour.h"

// Swaps its image's picture for the copy of the stored language when it is created: the picture's
// name is looked up in the language's folder under "Sprite/Localize".
class ImageManager : public BaseBehaviour {
    ENGINE_COMPONENT(ImageManager)
public:
    engine::Sprite imageSprite;
    bool isNoNativeSize = false;
    std::string localizeResourcesPath = "Sprite/Localize/{0}/{1}";
    bool isExecute = false;  // nothing reads it

    void Init() override;

private:
    void ChangeForLocalize();
};
