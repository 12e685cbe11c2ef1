#pragma once

namespace mirabun {

// Where the connection to the X display breaks, as when its server ends, the game ends as it would
// at its end, with what it could not yet write written, and says why in one line, rather than
// being ended by the X library on the spot.
void endWhenTheDisplayIsLost();

}  // namespace mirabun
