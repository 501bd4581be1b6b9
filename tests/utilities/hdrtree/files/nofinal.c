/* no line end */
#include "odd.h"