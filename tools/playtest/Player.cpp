#include "playtest/Player.h"
