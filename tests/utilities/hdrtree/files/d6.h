#include "d7.h"
