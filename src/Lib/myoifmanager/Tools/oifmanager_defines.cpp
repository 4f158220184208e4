#include "oifmanager_defines.h"
