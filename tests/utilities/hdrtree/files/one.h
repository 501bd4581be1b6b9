#include "two.h"
#include <stdio.h>
