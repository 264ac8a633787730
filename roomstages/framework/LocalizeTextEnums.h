#pragma once

// The set's fixed texts; each has a Japanese, an English and a Chinese form (LocalizeTextConsts).
enum class LocalizeTextEnums : int {
    startText = 0,
    commonPrivacyPoricyText = 1,
    commonItemGetText = 2,
    nextworkErrorText = 3,
    commonItemFullText = 4,
    commonItemLockText = 5,
    commonRecommendText = 6,
    commonRecipitLockText = 7,
    adwErrorText = 8,
};
