#pragma once

#include "engine/assets/load_handle.hpp"

namespace moraine {

// A single asset loaded by its address, which the caller keeps and releases. Copies share the load.
class ICachedResource {
public:
    ICachedResource() = default;
    explicit ICachedResource(engine::LoadHandle handle) : OperationHandle(std::move(handle)) {}

    // Ends when the load has, whether it succeeded or not.
    engine::Task<> Task() const { return OperationHandle.Completion(); }
    bool IsValid() const { return OperationHandle.IsValid(); }
    engine::LoadHandle Handle() const { return OperationHandle; }

    // Empty until the load is done.
    std::string ResourceName() const {
        if (!IsValid() || !OperationHandle.IsDone()) {
            return "";
        }
        const auto asset = OperationHandle.Result();
        return asset ? asset->Name : "not found";
    }

    engine::LoadHandle OperationHandle;
};

template <class T>
class CachedResource : public ICachedResource {
public:
    using ICachedResource::ICachedResource;

    engine::AssetPtr<T> Result() const { return OperationHandle.template Result<T>(); }
};

}  // namespace moraine
