// A result of an engine as its box would end: the number's text, "" for an
// emptied box, "kept" for a box left as it was.
#pragma once

#include <string>

#include "common/entry.h"
#include "common/numbers.h"

namespace zorva::test {

inline std::string shownText(const Shown<double>& v)
{
    return v.isKept() ? "kept" : v.isEmptied() ? "" : formatDouble(*v.value());
}

inline std::string shownText(const Shown<float>& v)
{
    return v.isKept() ? "kept" : v.isEmptied() ? "" : formatFloat(*v.value());
}

}  // namespace zorva::test
