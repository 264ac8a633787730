/*
 * Registers the component by name; the empty Describe exposes no fields or methods.
 */
#include "shell/services/FirebaseCloudMessageManager.h"

#include "engine/reflect/ClassBuilder.h"

void FirebaseCloudMessageManager::Describe(engine::ClassBuilder<FirebaseCloudMessageManager>&) {}
ENGINE_REGISTER(FirebaseCloudMessageManager, void, "FirebaseCloudMessageManager")
