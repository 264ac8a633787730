#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace bench {

// The load of one busy stage object: every 1.5 s it blinks (its object's active flag flips) and
// steps 1 unit right, while a looping tween lifts it 100 units every 2 s.
class BenchBlinker : public engine::Component {
    ENGINE_COMPONENT(BenchBlinker)
public:
    float period = 1.5f;
    float step = 1.0f;
    float lift = 100.0f;
    float liftSeconds = 2.0f;

    void Start() override;

    // Blinks seen over every blinker, so a run can check that the routines really ran.
    static long long Blinks();
    static void ResetBlinks();

private:
    static engine::Routine Blink(engine::Ref<engine::GameObject> target, double period, float step);
};

}  // namespace bench
