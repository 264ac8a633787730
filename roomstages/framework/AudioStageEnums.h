#pragma once

// The room stages' sound tables, each named after the stage template it was written for. BGM has
// no table.
enum class AudioStageEnums : int {
    BGM = 0,
    Common = 1,
    Start = 2,
    Stage1 = 3,
    Stage2 = 4,
    Stage4 = 5,
    Stage5 = 6,
    Stage6 = 7,
    Stage7 = 8,
    Stage8 = 9,
    Stage11 = 10,
    Stage12 = 11,
    Stage13 = 12,
    Stage14 = 13,
    Stage15 = 14,
    Stage16 = 15,
    Stage17 = 16,
    Stage18 = 17,
    Stage19 = 18,
    Stage20 = 19,
};
