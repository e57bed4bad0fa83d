/*
 * Builds a component tree from parsed definitions and connects the references between components
 * by name. The definitions of one root are applied in order, so a later one can change components
 * that an earlier one created. References are queued while properties are read, because their
 * targets may come later, and are resolved once all definitions are in. Those naming a root that
 * has not been read wait in a global list until read() handles that root.
 */
#include "ui/Reader.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace ui {
namespace {

// Roots whose definitions have been read, and references still waiting for a root.
struct Global {
    std::vector<Ref<Component>> roots;
    struct Pending {
        Ref<Component> holder;
        std::string rootName;
        std::string componentName;
        std::function<void(Component*)> assign;
    };
    std::vector<Pending> pending;
};

Global& global() {
    static Global instance;
    return instance;
}

// Splits at the first dot: Form2.Query1 gives Form2 and Query1, while Query1 alone gives an empty
// root name, meaning the root being read.
std::pair<std::string, std::string> splitTarget(const std::string& target) {
    auto dot = target.find('.');
    if (dot == std::string::npos) return {{}, target};
    return {target.substr(0, dot), target.substr(dot + 1)};
}

Component* componentOf(Component& root, const std::string& name) {
    if (name.empty()) return &root;
    return root.findComponent(name);
}

}  // namespace

Component* Reader::findRoot(std::string_view name) {
    for (const auto& r : global().roots)
        if (r && rtl::sameText(r->name(), name)) return r.get();
    return nullptr;
}

// Gives the root, the current component and the property, such as Form1.Button1.Caption. Parents
// between root and component are left out.
std::string Reader::where() const {
    std::string w = root_.name();
    if (current_ != &root_) w += "." + current_->name();
    if (!property_.empty()) w += "." + property_;
    return w;
}

void Reader::fail(std::string_view what) const {
    throw rtl::EReadError("Error reading " + where() + ": " + std::string(what));
}

void Reader::read(Component& root, const std::vector<std::string_view>& definitions) {
    Reader reader(root);
    for (std::string_view text : definitions) {
        DefObject object;
        try {
            object = parseDefinition(text);
        } catch (const rtl::EReadError& e) {
            // Before the first definition is applied the root may have no name yet, so its class
            // name stands in.
            throw rtl::EReadError("Error reading " +
                                  (root.name().empty() ? std::string(root.className()) : root.name()) +
                                  ": " + e.message());
        }
        if (root.name() != object.name) root.setName(object.name);
        reader.readObject(object, root);
    }
    // Must come before the loaded() calls, so that components find their references within this
    // root already assigned.
    reader.resolveLocal();

    root.loaded();
    for (std::size_t i = 0; i < root.componentCount(); ++i) root.component(i).loaded();

    auto& g = global();
    g.roots.erase(std::remove_if(g.roots.begin(), g.roots.end(), [](const auto& r) { return !r; }),
                  g.roots.end());
    g.roots.emplace_back(&root);
    // References of earlier roots to this one can be resolved now.
    for (auto it = g.pending.begin(); it != g.pending.end();) {
        // erase returns the next entry, so only the branch that keeps an entry advances the
        // iterator. An entry whose holder is gone is dropped without calling assign.
        if (!it->holder) {
            it = g.pending.erase(it);
        } else if (rtl::sameText(it->rootName, root.name())) {
            if (Component* c = componentOf(root, it->componentName)) it->assign(c);
            it = g.pending.erase(it);
        } else {
            ++it;
        }
    }
}

void Reader::readObject(const DefObject& object, Component& component) {
    Component* saved = current_;
    current_ = &component;
    readProperties(object.properties, component);
    for (const DefObject& child : object.children) {
        Component* target = nullptr;
        if (child.inherited) {
            // Searched from the root and not from the enclosing component, because the root holds
            // the components whatever their nesting.
            target = root_.findComponent(child.name);
            if (!target)
                fail("the inherited component " + child.name + " does not exist");
        } else {
            std::unique_ptr<Component> made = createByClassName(child.className);
            if (!made) fail("class " + child.className + " not found");
            if (root_.findComponent(child.name))
                fail("a component named " + child.name + " already exists");
            // The root takes ownership; readParent then makes the link to the enclosing component,
            // as TMenuItem does with its item or menu.
            target = &root_.insert(std::move(made), child.name);
            target->readParent(component);
        }
        readObject(child, *target);
    }
    current_ = saved;
}

void Reader::readProperties(const std::vector<DefProperty>& properties, Component& component) {
    for (const DefProperty& p : properties) {
        property_ = p.name;
        bool known = false;
        try {
            known = component.readProperty(p.name, p.value.front(), *this);
        } catch (const rtl::EReadError& e) {
            // A message that already carries a path passes unchanged, so the path is not put in
            // front twice.
            if (rtl::startsWith(e.message(), "Error reading ")) throw;
            fail(e.message());
        } catch (const rtl::Exception& e) {
            fail(e.message());
        }
        if (!known) fail("Property " + p.name + " does not exist");
    }
    // Otherwise an error about a child would still name the last property read.
    property_.clear();
}

void Reader::forEach(const std::vector<DefProperty>& properties,
                     const std::function<bool(std::string_view, const DefValue&)>& apply) {
    // Nested names extend the path, as in Panels.Width. If apply throws, the longer path stays in
    // place for readProperties to report.
    std::string saved = property_;
    for (const DefProperty& p : properties) {
        property_ = saved + "." + p.name;
        if (!apply(p.name, p.value.front())) fail("Property " + p.name + " does not exist");
    }
    property_ = saved;
}

void Reader::addFixup(std::string target, std::function<void(Component*)> assign) {
    // Holder and path are captured now, since the current component and property will have changed
    // when the reference is resolved.
    fixups_.push_back(Fixup{Ref<Component>(current_), where(), std::move(target), std::move(assign)});
}

void Reader::resolveLocal() {
    auto& g = global();
    for (Fixup& f : fixups_) {
        auto [rootName, componentName] = splitTarget(f.target);
        // The root's own name is tested here because read() adds this root to the global list only
        // later.
        if (rootName.empty() || rtl::sameText(rootName, root_.name())) {
            Component* c = componentOf(root_, componentName);
            if (!c)
                throw rtl::EReadError("Error reading " + f.holderPath + ": component " + f.target +
                                      " not found");
            f.assign(c);
        } else if (Component* other = findRoot(rootName)) {
            // A root already read may lack the component, so assign has to accept null.
            f.assign(componentOf(*other, componentName));
        } else {
            g.pending.push_back({f.holder, rootName, componentName, std::move(f.assign)});
        }
    }
    fixups_.clear();
}

}  // namespace ui
