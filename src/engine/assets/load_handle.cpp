/*
 * Brings a load or download to its end and lets each copy of a handle see the outcome. Settle
 * fills in the shared operation, called either when the background work is over or from
 * WaitForCompletion. The accessors go through IsValid, so releasing one copy also empties what the
 * others report.
 */
#include "engine/assets/load_handle.hpp"

#include "engine/assets/load_operation.hpp"

namespace engine {

void LoadOperation::Settle(const std::function<std::vector<AssetPtr<Asset>>()>& outcome) {
    // A blocking wait may have settled the load before the worker finished, or Release may have
    // ended it. The late outcome is then dropped, and OnLoaded does not run a second time.
    if (Done) {
        return;
    }
    try {
        Assets = outcome();
        for (const AssetPtr<Asset>& asset : Assets) {
            if (OnLoaded) {
                OnLoaded(asset);
            }
        }
    } catch (const std::exception& error) {
        // An exception from OnLoaded lands here too, so the load can fail after some assets were
        // already announced.
        Assets.clear();
        Error = error.what();
    } catch (const Cancelled&) {
        Error = "cancelled";
    }
    // Set before the completion, so that whoever it wakes finds the handle done.
    Done = true;
    Completion.SetResult();
}

LoadHandle::LoadHandle(std::shared_ptr<LoadOperation> operation) : _operation(std::move(operation)) {}

bool LoadHandle::IsValid() const {
    return _operation && !_operation->Released;
}

bool LoadHandle::IsDone() const {
    return !IsValid() || _operation->Done;
}

bool LoadHandle::Succeeded() const {
    return IsValid() && _operation->Done && !_operation->Error;
}

std::optional<std::string> LoadHandle::Error() const {
    return IsValid() ? _operation->Error : std::nullopt;
}

std::uint64_t LoadHandle::DownloadedBytes() const {
    return IsValid() && _operation->Received ? _operation->Received->load() : 0;
}

AssetPtr<Asset> LoadHandle::Result() const {
    return Succeeded() && !_operation->Assets.empty() ? _operation->Assets.front() : nullptr;
}

Task<> LoadHandle::Completion() const {
    return IsDone() ? Task<>() : _operation->Completion.GetTask();
}

void LoadHandle::WaitForCompletion() const {
    // A copy, since an awaiter may drop this handle.
    if (const auto operation = _operation; operation && operation->Work) {
        operation->Settle(operation->Work);
    }
}

void LoadHandle::Release() {
    // The handle is emptied first and the operation kept in a local, because completing it may run
    // code that uses or destroys this handle.
    if (const auto operation = std::exchange(_operation, nullptr)) {
        operation->Released = true;
        operation->Done = true;
        operation->Assets.clear();
        operation->Completion.SetResult();
    }
}

}  // namespace engine
