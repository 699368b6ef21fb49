#pragma once

// Everything a layout needs. See docs/adding-a-view.md.
#include "Velkit/UI/ViewTemplate.h"
#include "Velkit/UI/Widgets/Buttons.h"
#include "Velkit/UI/Widgets/Frames.h"
#include "Velkit/UI/Widgets/Indicators.h"
#include "Velkit/UI/Widgets/Labels.h"
#include "Velkit/UI/Widgets/Pictures.h"
#include "Velkit/UI/Widgets/Surfaces.h"
#include "Velkit/UI/Widgets/Switch.h"
#include "Velkit/UI/Widgets/Themed.h"
#include "engine/ui/Ui.h"
