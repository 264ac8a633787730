#pragma once

#include "shell/data/BaseStaticData.h"
#include "shell/data/Language.h"

class LanguageStaticData : public BaseStaticData<LanguageStaticData, Language> {
public:
    // The message of a code (exact, case-sensitive match), or "" when no row has it.
    static std::string GetLanguageByCode(const std::string& code) {
        return Instance().InternalGetLanguageByCode(code);
    }

protected:
    std::string TxtName() const override { return "Language_cn"; }

private:
    std::string InternalGetLanguageByCode(const std::string& code) {
        const Language* row = First([&code](const Language& r) { return r.Code == code; });
        return row ? row->Msg : std::string();
    }
};
