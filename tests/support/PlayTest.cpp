#include "support/PlayTest.h"
