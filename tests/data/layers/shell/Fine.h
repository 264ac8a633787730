#pragma once

// A fixture for the layering check: the shell may include the engine.
#include "engine/Engine.h"
