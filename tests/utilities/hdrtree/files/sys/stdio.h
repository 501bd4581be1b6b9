#include "stddef.h"
#include <types.h>
