#pragma once

#include "eval/Program.h"
