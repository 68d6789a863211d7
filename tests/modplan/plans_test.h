#pragma once
#include "tests/support/client_test.h"
