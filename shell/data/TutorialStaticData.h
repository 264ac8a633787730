/*
 * Looks up Tutorial rows by ID; callers must be ready for null when no row matches.
 */
#pragma once

#include "shell/data/BaseStaticData.h"
#include "shell/data/Tutorial.h"

class TutorialStaticData : public BaseStaticData<TutorialStaticData, Tutorial> {
public:
    const Tutorial* GetTutorialByID(int id) {
        return First([id](const Tutorial& r) { return r.ID == id; });
    }

protected:
    std::string TxtName() const override { return "Tutorial"; }
};
