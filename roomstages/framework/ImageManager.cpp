/*
 * Replaces an Image's picture with its localized copy. Init takes the picture's name from the
 * address the image already has; ChangeForLocalize builds a path from that name and the language,
 * loads the sprite and sizes the rect. If there is no picture to start from, or the load fails,
 * the image keeps what it had.
 */
#include "roomstages/framework/ImageManager.h"

#include <cstddef>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "roomstages/framework/LocalizeManager.h"
#include "roomstages/framework/LocalizePathConsts.h"
#include "roomstages/framework/LocalizeTypeConsts.h"
#include "shell/common/TextUtils.h"

void ImageManager::Describe(engine::ClassBuilder<ImageManager>& c) {
    c.Field("imageSprite", &ImageManager::imageSprite)
        .Field("isNoNativeSize", &ImageManager::isNoNativeSize)
        .Field("localizeResourcesPath", &ImageManager::localizeResourcesPath)
        .Field("isExecute", &ImageManager::isExecute);
}
ENGINE_REGISTER(ImageManager, BaseBehaviour, "ImageManager")

namespace {
// The last part of an address, as a sprite is named.
std::string NameOf(const std::string& address) {
    auto slash = address.rfind('/');
    // "A/B/cat" gives "cat", and an address without a slash is returned whole.
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

void ImageManager::Init() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image || image->sprite.empty()) {
        engine::Log::Warning("画像がアタッチされていません");
        return;
    }
    imageSprite.address = image->sprite;
    imageSprite.name = NameOf(image->sprite);
    ChangeForLocalize();
    engine::Log::Info("Init" + gameObject().name);
}

void ImageManager::ChangeForLocalize() {
    std::string language = LocalizeManager::Instance() ? LocalizeManager::Instance()->GetLanguage() : "";
    std::string path = localizeResourcesPath;
    for (std::size_t i = 0; i < LocalizeTypeConsts::Consts.size(); ++i) {
        // LocalizeTypeConsts and LocalizePathConsts are parallel tables: the position of the
        // language in the first selects the entry in the second, so their order must match.
        if (language != LocalizeTypeConsts::Consts[i]) continue;
        path = ReplaceAll(FormatMessage(path, LocalizePathConsts::Consts[i]), "{1}", imageSprite.name);
        break;
    }
    engine::Sprite sprite = engine::Resources::LoadSprite(path);
    if (!sprite) {
        engine::Log::Error("画像ロードエラー");
        return;
    }
    // Init has already found this component, so it is used without a null check.
    auto* image = gameObject().GetComponent<engine::Image>();
    auto& rect = transform();
    image->sprite = sprite.address;
    if (!isNoNativeSize) rect.size = sprite.nativeSize;
    // A rect away from its parent's origin takes the native size even when isNoNativeSize is set.
    if (rect.localPosition.x != 0 || rect.localPosition.y != 0) rect.size = sprite.nativeSize;
    // Both sides must exceed the limit: 800 by 1200 becomes 640 by 1136, while 800 by 1000 stays
    // as it is.
    if (rect.size.y > 1136 && rect.size.x > 640) rect.size = {640, 1136};
}
