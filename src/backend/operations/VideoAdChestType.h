#pragma once

#include "engine/reflect/Enum.h"

// Whether a video-ad chest is offered after a won level or a lost one.
enum class VideoAdChestType { Win, Lose };
ENUM_NAMES(VideoAdChestType, Win, Lose)
