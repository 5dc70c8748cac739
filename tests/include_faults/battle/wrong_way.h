// Includes for the layering check's own test: it must find the seven in this folder that break a rule.
#pragma once
#include "arcade/arcade.h"
#include "core/records/battle.h"
#include "engine/scene/object.h"
#include <SDL.h>
#include <nlohmann/json.hpp>
