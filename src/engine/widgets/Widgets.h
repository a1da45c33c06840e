#pragma once

// The whole toolkit, for the source files of windows.
#include "engine/widgets/Anchor.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TapArea.h"
#include "engine/widgets/TweenComponents.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/Views.h"
