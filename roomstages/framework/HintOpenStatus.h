#pragma once

// How many hints of one room stage are open.
struct HintOpenStatus {
    // The stage's hint index: its scene id minus 60.
    int stageId = 0;
    // Open hints, 0 to 3.
    int stageOpenIndex = 0;
};
