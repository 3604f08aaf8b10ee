// Small integer ids for threads (1, 2, 3 ... in order of first use), for log lines and
// for telling the frame thread apart from SDK worker threads.
#pragma once

namespace foundation {

int CurrentThreadId();

// The thread that runs the frames: the one that loaded the program until a frame says
// otherwise.
int MainThreadId();
bool IsMainThread();
void MarkCurrentThreadAsMain();

}  // namespace foundation
