// Everything game code needs to make tweens: include this one header.
#pragma once

#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/fadable.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"
