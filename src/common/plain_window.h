// A window that is a plain frame for now: its name, caption and client area from
// the frame table, and nothing inside yet.
#pragma once

#include "common/calculator_window.h"

#define ZORVA_PLAIN_WINDOW(Name)                                      \
    namespace zorva {                                                 \
    class Name : public CalculatorWindow {                            \
    public:                                                           \
        static constexpr const char* kName = #Name;                   \
        Name() : CalculatorWindow(kName) {}                           \
    };                                                                \
    }
