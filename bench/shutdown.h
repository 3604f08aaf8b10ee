// The end every benchmark program shares with the player: the world shut down (quit hooks,
// every object destroyed while the stand-ins they unhook from are alive), then the
// renderer detached and the benchmark library closed.
#pragma once

namespace bench {

void Shutdown();

}  // namespace bench
