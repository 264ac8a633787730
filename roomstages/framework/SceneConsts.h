#pragma once

// The room-stage set's scene names. The set's stage and ending scenes are the shell's "StageRy" and
// "RyEnding" (the shell routes to them by those names); the service and menu scenes keep theirs.
struct SceneConsts {
    static constexpr const char* Bootstrap = "Bootstrap";
    static constexpr const char* Start = "Start";
    static constexpr const char* Ending = "RyEnding";
    static constexpr const char* Top = "Top";
    static constexpr const char* Stage = "StageRy";
};
