#pragma once

// A capture header that reaches up to a screen: the layer check must refuse it.
#include "core/screens/Form1.h"
