#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/type_id.hpp"

namespace engine {

class Container;

// The roles that the container itself calls, each in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Specialise with `static std::shared_ptr<T> Make(Container&)` for a family of types that needs no binding.
template <class T>
struct Provider {};

namespace detail {

// Turns into whatever a constructor of `Target` asks for.
template <class Target>
struct Argument {
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Target>)
    operator T&() const;
    Container& From;
};

struct Binding {
    TypeId Type;
    std::function<std::shared_ptr<void>(Container&)> Make;
    std::shared_ptr<void> Instance;
    bool NonLazy = false;
    bool BeingMade = false;
};

}  // namespace detail

// Makes each service once, on first need, from its constructor's parameters: references to other services,
// or `Lazy`, `All` and `Named` by value. Services are destroyed in the reverse order of their making.
class Container {
public:
    template <class T>
    class Binder {
    public:
        Binder(Container& container, detail::Binding& binding) : _container(container), _binding(binding) {}

        // Also offers the service under these interfaces and roles.
        template <class... Interfaces>
        Binder& As() {
            (_container.Offer(TypeIdOf<Interfaces>(), _binding, &Cast<Interfaces>), ...);
            return *this;
        }
        // Made when the container starts.
        Binder& NonLazy() {
            _binding.NonLazy = true;
            return *this;
        }

    private:
        template <class Interface>
        static void* Cast(void* instance) {
            return static_cast<Interface*>(static_cast<T*>(instance));
        }

        Container& _container;
        detail::Binding& _binding;
    };

    Container();
    Container(const Container&) = delete;
    ~Container();

    template <class T>
    Binder<T> Bind() {
        return BindFactory<T>([](Container& container) { return container.Make<T>(); });
    }

    template <class T>
    Binder<T> BindFactory(std::function<std::shared_ptr<T>(Container&)> make) {
        return Binder<T>(*this, Add(TypeIdOf<T>(), std::move(make))).template As<T>();
    }

    // An object that somebody else owns and that outlives its users.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        return BindFactory<T>([&instance](Container&) { return std::shared_ptr<T>(&instance, [](T*) {}); });
    }

    // A copy that the container owns.
    template <class T>
    Binder<T> BindValue(T value) {
        return BindFactory<T>([value](Container&) { return std::make_shared<T>(value); });
    }

    // The service bound last under `T`, so that a test can replace one by binding again.
    template <class T>
    T& Get() {
        if constexpr (requires { Provider<T>::Make(*this); }) {
            if (!Has<T>()) {
                BindFactory<T>(&Provider<T>::Make);
            }
        }
        return *static_cast<T*>(Resolve(TypeIdOf<T>()));
    }

    template <class T>
    bool Has() const {
        return _offers.contains(TypeIdOf<T>());
    }

    template <class T>
    std::vector<T*> GetAll() {
        std::vector<T*> services;
        for (void* service : ResolveAll(TypeIdOf<T>())) {
            services.push_back(static_cast<T*>(service));
        }
        return services;
    }

    // A new, unbound `T`, from its constructor with the fewest parameters.
    template <class T, class... Arguments>
    std::shared_ptr<T> Make(Arguments... arguments) {
        if constexpr (requires { T(arguments...); } &&
                      (sizeof...(Arguments) == 0 || !std::is_aggregate_v<T>)) {
            return std::shared_ptr<T>(new T(arguments...));
        } else {
            static_assert(sizeof...(Arguments) < 24, "No constructor takes only services by reference");
            return Make<T>(arguments..., detail::Argument<T>{*this});
        }
    }

    // Calls a method with services for its parameters.
    template <class T, class... Parameters>
    void Call(T& object, void (T::*method)(Parameters...)) {
        (object.*method)(Get<std::remove_cvref_t<Parameters>>()...);
    }

    // Makes the non-lazy services and those with a role, then initialises.
    void Start();
    void Tick();
    void Dispose();
    void DestroyServices();

private:
    struct Offering {
        detail::Binding* Source;
        void* (*Cast)(void*);
    };

    detail::Binding& Add(TypeId type, std::function<std::shared_ptr<void>(Container&)> make);
    void Offer(TypeId type, detail::Binding& binding, void* (*cast)(void*));
    void* InstanceOf(detail::Binding& binding);
    void* Resolve(TypeId type);
    std::vector<void*> ResolveAll(TypeId type);

    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::unordered_map<TypeId, std::vector<Offering>> _offers;
    std::vector<detail::Binding*> _made;
    std::vector<detail::Binding*> _making;
    std::vector<ITickable*> _tickables;
    std::vector<IDisposable*> _disposables;
};

template <class Target>
template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Target>)
detail::Argument<Target>::operator T&() const {
    return From.Get<std::remove_cv_t<T>>();
}

// A service that is looked up when used, for references that would form a cycle or that may be absent.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Container* container) : _container(container) {}

    bool IsBound() const { return _container && _container->Has<T>(); }
    T& operator*() const { return _container->Get<T>(); }
    T* operator->() const { return &**this; }

private:
    Container* _container = nullptr;
};

template <class T>
struct Provider<Lazy<T>> {
    static auto Make(Container& container) { return std::make_shared<Lazy<T>>(&container); }
};

// Every service bound under a role, in binding order.
template <class T>
struct All : std::vector<T*> {};

template <class T>
struct Provider<All<T>> {
    static auto Make(Container& container) { return std::make_shared<All<T>>(All<T>{container.GetAll<T>()}); }
};

template <std::size_t Size>
struct Identifier {
    constexpr Identifier(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
    char Text[Size];
};

// One of several objects of a type: `container.BindValue(Named<Canvas, "UiCanvas">{&canvas})`.
template <class T, Identifier Name>
struct Named {
    T& operator*() const { return *Object; }
    T* operator->() const { return Object; }
    T* Object = nullptr;
};

}  // namespace engine
