/*
 * Looks a Java class up on first need and hands back the kept result from then on.
 */
#include "shell/sdk/AndroidClassHandle.h"

#include "engine/platform/Platform.h"
#include "shell/sdk/LogUtil.h"

const engine::JavaClass& AndroidClassHandle::Get(const char* missingLine) {
    // Off Android cls_ is never filled, so the empty class is returned with no lookup and no log
    // line.
    if (cls_ || !engine::Platform::IsAndroid()) return cls_;
    cls_ = engine::Platform::FindClass(className_);
    if (!cls_ && missingLine) LogUtil::Debug(missingLine);
    return cls_;
}
