#include "d6.h"
#include "after5.h"
