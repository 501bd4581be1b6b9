#include "d3.h"
