#pragma once

#include "common/plain_window.h"

ZORVA_PLAIN_WINDOW(frmcircuit)
