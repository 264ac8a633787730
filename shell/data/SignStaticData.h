/*
 * Looks up Sign rows by ID; callers must be ready for null when no row matches.
 */
#pragma once

#include "shell/data/BaseStaticData.h"
#include "shell/data/Sign.h"

class SignStaticData : public BaseStaticData<SignStaticData, Sign> {
public:
    const Sign* GetSignByID(int id) {
        return First([id](const Sign& r) { return r.ID == id; });
    }

protected:
    std::string TxtName() const override { return "Sign"; }
};
