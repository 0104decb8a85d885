// A run of pipe sections whose values add up to one total (the friction loss
// of a standpipe run, of a return branch). A section whose inputs are each
// blank or 0 is unused and adds nothing; a section with inputs but no value
// leaves the run without a total, since a total that is too low would size the
// pump too small. Nothing here knows about widgets.
//
//   SectionRun run;
//   for (const Section& s : in.sections)
//       run.add(lossOf(s), {s.flowGpm, s.lengthFt, s.diameterIn});
//   r.totalPsi = run.sum();
#pragma once

#include <initializer_list>
#include <optional>

#include "common/entry.h"

namespace zorva {

class SectionRun {
public:
    // Adds a section's value; a section without one is checked for use.
    void add(const std::optional<double>& value, std::initializer_list<NumberEntry> inputs)
    {
        if (value) {
            sum_ += *value;
            return;
        }
        if (!unused(inputs)) complete_ = false;
    }
    // Whether a section's inputs are each blank or 0.
    static bool unused(std::initializer_list<NumberEntry> inputs)
    {
        for (const NumberEntry& e : inputs) {
            const auto v = e.blankAsZero();
            if (!v || *v != 0) return false;
        }
        return true;
    }
    // The values added from 0 in the order given; nothing when a used section
    // had no value.
    std::optional<double> sum() const
    {
        if (!complete_) return std::nullopt;
        return sum_;
    }

private:
    double sum_ = 0;
    bool complete_ = true;
};

}  // namespace zorva
