// Includes for the layering check's own test: it must find the seven in this folder that break a rule.
#include "battle/battle.h"
#include <AL/al.h>
