#include "d5.h"
