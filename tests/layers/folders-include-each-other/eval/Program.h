#pragma once

// A program that includes its plots, whose plot reaches back into the program: the check must refuse the pair.
#include "eval/plots/Plot.h"
