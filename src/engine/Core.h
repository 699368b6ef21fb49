#pragma once

// The vocabulary that all game code shares. It is precompiled, so including it costs nothing.
#include "engine/core/Assets.h"
#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
