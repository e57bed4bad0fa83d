#pragma once
// Reads definitions into a root component (a form or data module): creates the components it
// names, sets their properties, binds events to the root's published methods by name and
// resolves references to other components, of this root or of another loaded root
// ("DtmNmTavix.QryNmContr"). A reference to a root that is not loaded yet waits until it is.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Component.h"
#include "ui/Definition.h"

namespace ui {

class Reader {
public:
    // Reads the definitions, base first, into `root`. Any failure raises rtl::EReadError whose
    // message names the root, the component and the property.
    static void read(Component& root, const std::vector<std::string_view>& definitions);

    // The loaded root of that name, or null.
    static Component* findRoot(std::string_view name);

    Component& root() const { return root_; }
    Component& current() const { return *current_; }
    // "FrmNmTavix.BitBtnPrelimin.OnClick": where the reader stands.
    std::string where() const;
    [[noreturn]] void fail(std::string_view what) const;

    // Binds an event to the root's published method named by the value.
    template <class Sig>
    void bindEvent(std::function<Sig>& event, const DefValue& value) {
        const std::string& handler = value.asIdent();
        std::function<Sig> method = root_.published<Sig>(handler);
        if (!method) {
            if (root_.hasPublished(handler))
                fail("the published method " + handler + " does not fit this event");
            fail("the form has no published method " + handler);
        }
        event = std::move(method);
    }

    // Resolves the component named by the value and hands it to `assign`, now or once the
    // component exists. `assign` receives null when the component has the wrong class.
    template <class T>
    void reference(const DefValue& value, std::function<void(T*)> assign) {
        addFixup(value.asIdent(), [assign = std::move(assign)](Component* c) {
            assign(dynamic_cast<T*>(c));
        });
    }

    // Reads the properties of a collection item or a nested object: calls `apply` for each.
    void forEach(const std::vector<DefProperty>& properties,
                 const std::function<bool(std::string_view, const DefValue&)>& apply);

private:
    explicit Reader(Component& root) : root_(root), current_(&root) {}
    void readObject(const DefObject& object, Component& component);
    void readProperties(const std::vector<DefProperty>& properties, Component& component);
    void addFixup(std::string target, std::function<void(Component*)> assign);
    void resolveLocal();

    struct Fixup {
        Ref<Component> holder;
        std::string holderPath;
        std::string target;
        std::function<void(Component*)> assign;
    };

    Component& root_;
    Component* current_;
    std::string property_;
    std::vector<Fixup> fixups_;
};

}  // namespace ui
