#pragma once
// Components: named objects in an ownership tree. An owner frees its components; a component
// keeps a plain pointer to its owner. Roots (forms, data modules) also carry the published
// methods that their definitions bind to events by name.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Exceptions.h"

namespace ui {

class Reader;
struct DefValue;
class RefBase;

class EComponentError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The class name as definitions write it ("TPanel").
    virtual std::string_view className() const { return "TComponent"; }

    const std::string& name() const { return name_; }
    // Raises EComponentError when the owner already has a component of that name.
    void setName(std::string name);
    Component* owner() const { return owner_; }

    std::intptr_t tag() const { return tag_; }
    void setTag(std::intptr_t tag) { tag_ = tag; }
    // Where the designer placed a component that is not a control; nothing else reads it.
    int designLeft() const { return designLeft_; }
    int designTop() const { return designTop_; }

    std::size_t componentCount() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_.at(index); }
    // The owned component of that name (a-z compared without case), or null.
    Component* findComponent(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findComponent(name));
    }
    // As find, but a missing or mistyped component raises EComponentError naming it.
    template <class T>
    T& get(std::string_view name) const;

    // Creates a component owned by this one. Owner and name are set before it is returned.
    template <class T, class... Args>
    T& add(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        insert(std::move(child), std::move(name));
        return ref;
    }
    // Takes ownership of a component made elsewhere (by a definition reader, say).
    Component& insert(std::unique_ptr<Component> child, std::string name);
    // Gives up ownership of an owned component; it keeps its name.
    std::unique_ptr<Component> extract(Component& child);
    // Frees an owned component now, after its last words (beforeDestruction).
    void destroy(Component& child);

    // Runs while the component is still whole, just before its owner frees it (a form's
    // OnDestroy). A component freed without an owner's help skips it.
    virtual void beforeDestruction() {}

    // Called for every component of a root once its whole definition has been read, in
    // creation order (cross references are resolved by then).
    virtual void loaded() {}

    // Reads one property of a definition. Returns false for a name the class does not know;
    // derived classes handle theirs and pass the rest to their base. Every component takes
    // Tag, and Left and Top as the design position of a component that is not a control.
    virtual bool readProperty(std::string_view name, const DefValue& value, Reader& reader);
    // A definition nests this component inside `enclosing`; controls take it as parent.
    virtual void readParent(Component& enclosing) {}

    // Published methods, bound by name from definitions. Registering a name again replaces
    // the earlier method, so a derived class's handler of the same name wins.
    template <class Sig>
    void publish(std::string name, std::function<Sig> method) {
        published_[std::move(name)] = std::move(method);
    }
    template <class C, class R, class... A>
    void publish(std::string name, R (C::*method)(A...)) {
        C* self = static_cast<C*>(this);
        publish<R(A...)>(std::move(name),
                         std::function<R(A...)>([self, method](A... a) -> R {
                             return (self->*method)(std::forward<A>(a)...);
                         }));
    }
    bool hasPublished(std::string_view name) const { return published_.count(std::string(name)) > 0; }
    // The published method of that name and signature; null function when missing or of
    // another signature.
    template <class Sig>
    std::function<Sig> published(std::string_view name) const {
        auto it = published_.find(std::string(name));
        if (it == published_.end()) return {};
        if (auto* fn = std::any_cast<std::function<Sig>>(&it->second)) return *fn;
        return {};
    }

private:
    friend class RefBase;
    void detachRefs();

    std::string name_;
    Component* owner_ = nullptr;
    std::intptr_t tag_ = 0;
    int designLeft_ = 0;
    int designTop_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::map<std::string, std::any> published_;
    std::vector<RefBase*> refs_;  // references to this component, cleared when it goes
};

// A reference to a component that becomes null when the component is freed, so a dataset
// may point at a connection of another form without dangling after that form goes.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) { attach(other.target_); }
    RefBase& operator=(const RefBase& other) {
        if (this != &other) attach(other.target_);
        return *this;
    }
    ~RefBase() { attach(nullptr); }

protected:
    void attach(Component* target);
    Component* target_ = nullptr;

private:
    friend class Component;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) { attach(target); }
    Ref& operator=(T* target) {
        attach(target);
        return *this;
    }
    T* get() const { return static_cast<T*>(target_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return target_ != nullptr; }
};

template <class T>
T& Component::get(std::string_view name) const {
    if (auto* c = find<T>(name)) return *c;
    throw EComponentError("Component " + std::string(name) + " not found in " + name_);
}

// Classes that definitions can create, by class name.
using ComponentFactory = std::function<std::unique_ptr<Component>()>;
void registerClass(std::string className, ComponentFactory factory);
void unregisterClass(std::string_view className);
std::unique_ptr<Component> createByClassName(std::string_view className);  // null when unknown

// Registers a class for as long as the registrar lives. A library that registers its classes
// takes them away again when it is unloaded, so that no factory outlives its code.
template <class T>
class ClassRegistrar {
public:
    explicit ClassRegistrar(const char* className) : name_(className) {
        registerClass(name_, [] { return std::make_unique<T>(); });
    }
    ~ClassRegistrar() { unregisterClass(name_); }
    ClassRegistrar(const ClassRegistrar&) = delete;
    ClassRegistrar& operator=(const ClassRegistrar&) = delete;

private:
    std::string name_;
};

// Declares className() for a component class.
#define NM_COMPONENT_CLASS(Name) \
    std::string_view className() const override { return #Name; }

}  // namespace ui
