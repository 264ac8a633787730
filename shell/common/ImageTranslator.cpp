/*
 * Requests the localised sprite at start and swaps it in when it arrives in a later frame; until
 * then the original picture shows. With translator_name "logo" and a suffix "_en", the address
 * asked for is "logo_en".
 */
#include "shell/common/ImageTranslator.h"

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "shell/common/AddressableManager.h"
#include "shell/data/PlayerData.h"

void ImageTranslator::Describe(engine::ClassBuilder<ImageTranslator>& c) {
    c.Field("translator_name", &ImageTranslator::translator_name);
}
ENGINE_REGISTER(ImageTranslator, void, "ImageTranslator")

void ImageTranslator::Start() {
    if (!gameObject().GetComponent<engine::Image>() || translator_name.empty()) return;
    // The callback outlives this call, so it captures a Ref, which tests as empty once the object
    // is destroyed, instead of a raw pointer.
    engine::Ref<engine::GameObject> object(&gameObject());
    AddressableManager::LoadAssetAsync<engine::Sprite>(
        translator_name + PlayerData::Instance().ImageTranslatorSuffix(),
        [object](engine::Sprite sprite) {
            auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
            // A missing localised picture leaves the original in place rather than a blank.
            if (image && sprite) image->sprite = sprite.address;
        },
        this);
}
