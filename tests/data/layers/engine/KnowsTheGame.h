#pragma once

// A fixture for the layering check: the engine may not include the shell.
#include "shell/data/PlayerData.h"
