#include "local.h"
#include "odd.h"
