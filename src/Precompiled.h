#pragma once

// Compiled once and given to every source file. Only what nearly all of them use belongs here.
#include "engine/Core.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <deque>
#include <numeric>
#include <set>
#include <unordered_map>
#include <unordered_set>
