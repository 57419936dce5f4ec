#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
// std::monostate is Java's null, and the result of a void method.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                               std::vector<std::int64_t>, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

// A missing class or method, or a value of the wrong type.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value as a T. Null reads as an empty JavaRef or text; any other mismatch throws JavaError.
template <class T>
T JavaCast(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    if constexpr (std::is_same_v<T, JavaRef> || std::is_same_v<T, std::string>) {
        if (std::holds_alternative<std::monostate>(value)) {
            return {};
        }
    }
    throw JavaError("A Java value has an unexpected type");
}

// An object on the Java side. The methods of an object that stands for a class are its static ones.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) = 0;

    template <class Result>
    Result CallFor(const std::string& method, const JavaArguments& arguments = {}) {
        return JavaCast<Result>(Call(method, arguments));
    }
};

// A Java object whose methods are written in C++: how Java code calls back.
class JavaProxy : public JavaObject {
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;
    using Methods = std::map<std::string, Method>;

    JavaProxy(std::string typeName, Methods methods);

    JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) override;

    // The Java interface or class that this implements.
    const std::string TypeName;

private:
    Methods _methods;
};

// The way to Android's Java classes. An unknown class throws JavaError.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaRef CurrentActivity() = 0;
    virtual JavaRef Class(const std::string& className) = 0;
    virtual JavaRef New(const std::string& className, const JavaArguments& arguments = {}) = 0;
};

}  // namespace engine
