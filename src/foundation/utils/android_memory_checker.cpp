/*
 * Asks Android, through the Java bridge, for free storage and for remaining memory. Both queries
 * share one per-game state: the storage figure itself is kept after the first success, while the
 * memory query keeps only the Java objects and asks the plugin anew on each call that has them.
 */
#include "foundation/utils/android_memory_checker.hpp"

#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/platform/java_bridge.hpp"

namespace moraine {
namespace {

using engine::JavaRef;

constexpr std::int64_t BytesInMegabyte = 1 << 20;
constexpr int AssumedMemory = 2048;

struct MemoryCheckerState {
    JavaRef CurrentActivity;
    JavaRef ApiClass;
    JavaRef ApiInstance;
    std::optional<int> FreeMegabytes;
};

int MeasureFreeMegabytes(engine::JavaBridge& java) {
    const auto folder = java.Class("android.os.Environment")->CallFor<JavaRef>("getDataDirectory");
    if (!folder) {
        throw engine::JavaError("There is no data directory");
    }
    const JavaRef stats = java.New("android.os.StatFs", {folder->Call("getAbsolutePath")});
    // Multiplied before the division, since a block smaller than a megabyte would otherwise count
    // as 0: 262144 blocks of 4096 bytes give 1024.
    return static_cast<int>(stats->CallFor<std::int64_t>("getAvailableBlocksLong") *
                            stats->CallFor<std::int64_t>("getBlockSizeLong") / BytesInMegabyte);
}

}  // namespace

int AndroidMemoryChecker::GetFreeDiskSpace(engine::JavaBridge& java) {
    auto& state = engine::PerGame<MemoryCheckerState>();
    // An optional, so that a measured 0 counts as known. If measuring throws, nothing is stored
    // and the next call tries again.
    if (!state.FreeMegabytes) {
        state.FreeMegabytes = MeasureFreeMegabytes(java);
    }
    return *state.FreeMegabytes;
}

int AndroidMemoryChecker::GetMemory(engine::JavaBridge& java) {
    auto& state = engine::PerGame<MemoryCheckerState>();
    if (!state.ApiClass) {
        state.ApiClass = java.Class("com.vq.utility.api");
    }
    if (!state.ApiInstance) {
        state.ApiInstance = state.ApiClass->CallFor<JavaRef>("instance");
    }
    if (!state.CurrentActivity) {
        state.CurrentActivity = java.CurrentActivity();
    }
    // A reference that stayed null is looked up again on the next call, so the assumed figure is
    // not final.
    if (!state.ApiInstance || !state.CurrentActivity) {
        return AssumedMemory;
    }
    return state.ApiInstance->CallFor<std::int32_t>("GetAndroidRemianMemory", {state.CurrentActivity});
}

}  // namespace moraine
