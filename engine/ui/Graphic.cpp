/*
 * Registers the base graphic and its two drawn kinds in one place, listing the fields reflection
 * knows by name; Image and Text name Graphic as their base and list only what they add.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Graphic::Describe(ClassBuilder<Graphic>& c) {
    c.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}
ENGINE_REGISTER(Graphic, void, "Graphic")

void Image::Describe(ClassBuilder<Image>& c) {
    c.Field("sprite", &Image::sprite).Field("material", &Image::material);
}
ENGINE_REGISTER(Image, Graphic, "Image")

void Text::Describe(ClassBuilder<Text>& c) {
    c.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
}
ENGINE_REGISTER(Text, Graphic, "Text")

}  // namespace engine
