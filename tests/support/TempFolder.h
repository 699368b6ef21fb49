#pragma once

#include "drive/TempFolder.h"
