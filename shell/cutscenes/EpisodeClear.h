#pragma once

// What an ending scene stores for the chained episode it closes, as a stage clear would: a first
// clear records the stage, its rank and the next unlocked stage; a rank-mode replay raises the rank
// by one; a replay outside rank mode stores nothing.
class EpisodeClear {
public:
    EpisodeClear() = delete;

    static void Record(int stageID);
};
