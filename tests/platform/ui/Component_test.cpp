/*
 * Checks the base rules of components: an owner frees its children, names are unique among
 * siblings, references go null when their target is freed, and published methods are looked up by
 * name and signature. Most of this is seen through Probe, whose destructor calls back so that a
 * test can look at a component while it is being freed.
 */
#include "ui/Component.h"

#include <gtest/gtest.h>

#include "ui/Reader.h"

namespace {

class Probe : public ui::Component {
public:
    NM_COMPONENT_CLASS(TProbe)
    ~Probe() override {
        if (onDestroy) onDestroy(*this);
    }
    std::function<void(Probe&)> onDestroy;
};

TEST(Component, ownerFreesChildrenDetachedFirst) {
    std::vector<std::string> seen;
    {
        ui::Component root;
        auto& a = root.add<Probe>("A");
        auto& b = root.add<Probe>("B");
        // A child's destructor finds neither itself nor freed siblings through its owner.
        auto check = [&](Probe& p) {
            seen.push_back(p.name() + (p.owner() ? "+owner" : "") +
                           std::to_string(p.owner() ? p.owner()->componentCount() : 0));
        };
        // The probes hold copies of `check`, which is itself gone when the root frees them, so it
        // may refer only to things outside the block, such as `seen`.
        a.onDestroy = check;
        b.onDestroy = check;
    }
    // The last one added is freed first, and the 0 without "+owner" means that the owner was
    // already null.
    EXPECT_EQ(seen, (std::vector<std::string>{"B0", "A0"}));
}

TEST(Component, namesAreUniqueAmongSiblingsIgnoringCase) {
    ui::Component root;
    root.add<Probe>("Panel1");
    try {
        root.add<Probe>("PANEL1");
        FAIL();
    } catch (const ui::EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named PANEL1 already exists");
    }
    EXPECT_NE(root.findComponent("panel1"), nullptr);
}

TEST(Component, refBecomesNullWhenTargetIsFreed) {
    ui::Component root;
    auto& target = root.add<Probe>("Target");
    ui::Ref<Probe> ref(&target);
    ui::Ref<Probe> copy = ref;
    EXPECT_EQ(copy.get(), &target);
    root.destroy(target);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
}

TEST(Component, publishedMethodOfDerivedClassReplacesBase) {
    struct Base : ui::Component {
        Base() { publish("FormCreate", &Base::FormCreate); }
        void FormCreate(ui::Component*) { log += "base;"; }
        std::string log;
    };
    struct Derived : Base {
        // The base constructor has published its own method by now, so this second entry under the
        // same name replaces it.
        Derived() { publish("FormCreate", &Derived::FormCreate); }
        void FormCreate(ui::Component* s) {
            log += "derived;";
            Base::FormCreate(s);
        }
    };
    Derived d;
    auto fn = d.published<void(ui::Component*)>("FormCreate");
    ASSERT_TRUE(fn);
    fn(nullptr);
    EXPECT_EQ(d.log, "derived;base;");
    EXPECT_FALSE(d.published<void(int)>("FormCreate"));  // another signature
}

}  // namespace
