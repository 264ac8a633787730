#pragma once

namespace StageManager {

// Which out ending a scene stage takes; the number picks the Stage row's out picture and sound.
enum class OutType : int { Out1 = 1, Out2 = 2, Out3 = 3 };

}  // namespace StageManager
