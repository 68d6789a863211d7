#include "tests/modplan/plans_test.h"
