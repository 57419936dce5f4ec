#pragma once

namespace engine {
class JavaBridge;
}

namespace moraine {

namespace AndroidMemoryChecker {

// Free megabytes of the data storage, measured once in a run.
int GetFreeDiskSpace(engine::JavaBridge& java);
// What the native utility plugin reports as remaining memory; 2048 without it.
int GetMemory(engine::JavaBridge& java);

}  // namespace AndroidMemoryChecker

}  // namespace moraine
