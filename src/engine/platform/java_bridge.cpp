/*
 * Finds a called method by its exact name among those the proxy was built with and runs it; an
 * unknown name throws JavaError.
 */
#include "engine/platform/java_bridge.hpp"

namespace engine {

JavaProxy::JavaProxy(std::string typeName, Methods methods)
    : TypeName(std::move(typeName)), _methods(std::move(methods)) {}

JavaValue JavaProxy::Call(const std::string& method, const JavaArguments& arguments) {
    const auto found = _methods.find(method);
    if (found == _methods.end()) {
        throw JavaError("No method " + method + " in " + TypeName);
    }
    return found->second(arguments);
}

}  // namespace engine
