// Includes for the layering check's own test: it must find the seven in this folder that break a rule.
#include "core/records/json.h"
#include "core/scenes.h"
#include "server/db.h"
#include <nlohmann/json.hpp>
