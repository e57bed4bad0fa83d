/*
 * Implements the ownership tree of components, the references that follow a component's life, and
 * the table that creates components by class name. An owner holds its children through unique_ptr;
 * insert, extract and destroy keep that list and the child's owner_ in step. Each attached RefBase
 * is listed in its target, so a dying component can set it to null.
 */
#include "ui/Component.h"

#include <algorithm>
#include <mutex>

#include "rtl/Text.h"
#include "ui/Definition.h"

namespace ui {

Component::Component() = default;

Component::~Component() {
    detachRefs();
    // Detach the children before destroying them: a child's destructor may still look at its
    // siblings through the owner, and must not find itself or freed ones there.
    auto children = std::move(components_);
    components_.clear();
    // The last child inserted goes first. Its beforeDestruction still sees the owner, whose list
    // is empty by now; owner_ is cleared before the destructor runs.
    while (!children.empty()) {
        std::unique_ptr<Component> last = std::move(children.back());
        children.pop_back();
        last->beforeDestruction();
        last->owner_ = nullptr;
        last.reset();
    }
}

void Component::setName(std::string name) {
    if (owner_ && !name.empty()) {
        // Finding itself is allowed, so a name can change in case only, from "edit1" to "Edit1".
        if (Component* other = owner_->findComponent(name); other && other != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    name_ = std::move(name);
}

// Searches the direct children only and ignores case. Unnamed components are never found, so an
// owner can hold several of them.
Component* Component::findComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& c : components_)
        if (rtl::sameText(c->name_, name)) return c.get();
    return nullptr;
}

// Takes ownership. When the name is taken it throws before the list changes, and the child is
// freed with the parameter.
Component& Component::insert(std::unique_ptr<Component> child, std::string name) {
    if (!name.empty() && findComponent(name))
        throw EComponentError("A component named " + name + " already exists");
    child->name_ = std::move(name);
    child->owner_ = this;
    components_.push_back(std::move(child));
    return *components_.back();
}

std::unique_ptr<Component> Component::extract(Component& child) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == components_.end())
        throw EComponentError(child.name_ + " is not a component of " + name_);
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned->owner_ = nullptr;
    return owned;
}

void Component::destroy(Component& child) {
    if (child.owner_ != this)
        throw EComponentError(child.name_ + " is not a component of " + name_);
    // Runs while the child is still in the owner's list, so it can be found by name until extract
    // removes it.
    child.beforeDestruction();
    extract(child).reset();
}

bool Component::readProperty(std::string_view name, const DefValue& value, Reader&) {
    if (name == "Tag") setTag(static_cast<std::intptr_t>(value.asInteger()));
    else if (name == "Left") designLeft_ = static_cast<int>(value.asInteger());
    else if (name == "Top") designTop_ = static_cast<int>(value.asInteger());
    else return false;
    return true;
}

void Component::detachRefs() {
    for (RefBase* ref : refs_) ref->target_ = nullptr;
    refs_.clear();
}

// Leaves the old target's list before joining the new one; a stale entry there would let the old
// target's destructor clear this reference. Null only detaches.
void RefBase::attach(Component* target) {
    if (target_ == target) return;
    if (target_) {
        auto& refs = target_->refs_;
        refs.erase(std::remove(refs.begin(), refs.end(), this), refs.end());
    }
    target_ = target;
    if (target_) target_->refs_.push_back(this);
}

namespace {
struct ClassTable {
    std::map<std::string, ComponentFactory, std::less<>> factories;
    std::mutex mutex;
};
// A local static is built on first use, so registrars that run during static initialisation find
// the table ready in whatever order they start.
ClassTable& classTable() {
    static ClassTable table;
    return table;
}
}  // namespace

void registerClass(std::string className, ComponentFactory factory) {
    auto& t = classTable();
    std::lock_guard lock(t.mutex);
    // A second registration under the same name replaces the first.
    t.factories[std::move(className)] = std::move(factory);
}

void unregisterClass(std::string_view className) {
    auto& t = classTable();
    std::lock_guard lock(t.mutex);
    if (auto it = t.factories.find(className); it != t.factories.end()) t.factories.erase(it);
}

std::unique_ptr<Component> createByClassName(std::string_view className) {
    auto& t = classTable();
    ComponentFactory factory;
    {
        std::lock_guard lock(t.mutex);
        auto it = t.factories.find(className);
        if (it == t.factories.end()) return nullptr;
        factory = it->second;
    }
    // Called after the lock is released, because the mutex is not recursive and a factory that
    // used the table would block itself.
    return factory();
}

}  // namespace ui
