#pragma once

#include <jni.h>

// The one Java VM of the test run, made on first use on the calling thread with the engine's Java
// classes and the publisher stand-ins on its class path. The stand-ins' natives write to the
// current engine's trace and log and read its clock.
JavaVM* TestJvm();
JNIEnv* TestJniEnv();
