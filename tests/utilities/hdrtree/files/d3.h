#include "d4.h"
