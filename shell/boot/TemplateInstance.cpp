#include "shell/boot/TemplateInstance.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"

void TemplateInstance::Describe(engine::ClassBuilder<TemplateInstance>& c) {
    c.Field("templatePath", &TemplateInstance::templatePath);
}
ENGINE_REGISTER(TemplateInstance, void, "TemplateInstance")

void TemplateInstance::Awake() {
    if (templatePath.empty()) return;
    // A missing template is logged by the loader; the scene goes on without the copy.
    if (const engine::GameObject* tpl = engine::LoadTemplate(templatePath)) engine::Instantiate(*tpl);
}
