// Feeds arbitrary JSON to the scene loader: bad files must be reported, never crash the loader.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"

namespace {

// Gives the loader an enum field to fill; the values themselves play no part in this file.
enum class Mode { Off, On, Blink };

// A component with a field of every kind the loader reads.
class FuzzFields : public engine::Component {
    ENGINE_COMPONENT(FuzzFields)
public:
    int count = 0;
    float speed = 0;
    double ratio = 0;
    unsigned char level = 0;
    Mode mode = Mode::Off;
    bool flag = false;
    std::string label;
    engine::Vector2 at;
    engine::Vector3 offset;
    engine::Color tint;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Image> picture;
    std::vector<int> ids;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::CallList onTap;
    void Poke(int) {}
};

}  // namespace

// Links each JSON-facing name to its member. A field added to the class also needs a line here, or
// the loader is not told about it and the fuzzer does not exercise it.
void FuzzFields::Describe(engine::ClassBuilder<FuzzFields>& c) {
    c.Field("count", &FuzzFields::count)
        .Field("speed", &FuzzFields::speed)
        .Field("ratio", &FuzzFields::ratio)
        .Field("level", &FuzzFields::level)
        .Field("mode", &FuzzFields::mode)
        .Field("flag", &FuzzFields::flag)
        .Field("label", &FuzzFields::label)
        .Field("at", &FuzzFields::at)
        .Field("offset", &FuzzFields::offset)
        .Field("tint", &FuzzFields::tint)
        .Field("target", &FuzzFields::target)
        .Field("picture", &FuzzFields::picture)
        .Field("ids", &FuzzFields::ids)
        .Field("targets", &FuzzFields::targets)
        .Field("onTap", &FuzzFields::onTap);
    // The body of Poke is empty, so calling it changes nothing.
    c.Method("Poke", &FuzzFields::Poke);
}
ENGINE_REGISTER(FuzzFields, void, "FuzzFields")

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and never deleted, so all inputs share one engine and no run pays
    // for another start.
    static engine::Engine* running = [] {
        engine::EngineOptions options;
        options.echoLog = false;
        return new engine::Engine(options);
    }();
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, and the
    // loader is then skipped.
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!doc.is_discarded()) {
        engine::LoadResult result = engine::LoadObjectsFromJson(doc, "fuzz.json");
        // Moves each loaded tree to the engine to be destroyed, so objects from one input do not
        // stay around for the next.
        for (auto& root : result.roots) running->DestroyTree(std::move(root));
    }
    running->trace().Clear();  // the loader's error lines would pile up across runs
    return 0;
}
