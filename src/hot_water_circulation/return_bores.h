// The return line sizes of the recirculating pump and complex return windows:
// a listed nominal size (1/2 to 2 inch, typed as a number: .5, 1.25, 2.0) takes
// its type L copper bore from the pipe bore table; any other number is taken
// as the bore itself. Example: 0.75 gives 0.785; 3 gives 3.
#pragma once

namespace zorva::hot_water {

double returnBoreIn(double size);

}  // namespace zorva::hot_water
