#include "d2.h"
#include "odd.h"
