/*
 * Checks that records of mixed values can be packed into a store and read back unchanged, and that
 * a packed record can be compared with a list of values without mistaking one type for another.
 * The first test reads both whole records and single values, so the two ways of unpacking must
 * agree. The second leaves the comparison to the store, where type, content and count must all
 * match. A record is known by its place in the order of adding, counted from 0.
 */
#include "data/RecordStore.h"

#include <gtest/gtest.h>

namespace {

// Every kind of value a record holds comes back with its type and value.
TEST(RecordStore, keepsEveryKindOfValuePackedAndGivesItBackWhole) {
    const std::vector<rtl::Variant> values = {
        rtl::Variant(),
        rtl::Variant::null(),
        rtl::Variant::smallint(-7),
        rtl::Variant(std::int32_t{42}),
        rtl::Variant(std::int64_t{1} << 40),
        rtl::Variant(1234.5),
        rtl::Variant::currency(12.3456),
        rtl::Variant::date(45657.75),
        rtl::Variant(true),
        rtl::Variant(std::string("Begoña")),
        rtl::Variant(std::string(300, 'x')),
        rtl::Variant::oleStr("ole"),
        rtl::Variant(rtl::VarArray({rtl::Variant(1), rtl::Variant("a")})),
    };
    data::RecordStore store;
    // Three equal records take indexes 0 to 2 and the one-value record index 3, so the store must
    // cope with records of different lengths.
    for (int i = 0; i < 3; ++i) store.add(values);
    store.add({rtl::Variant("solo")});
    ASSERT_EQ(store.size(), 4u);
    std::vector<rtl::Variant> back;
    store.read(1, back);
    ASSERT_EQ(back.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].type(), values[i].type());
        EXPECT_EQ(store.value(2, i).type(), values[i].type());
        // Empty and Null carry no value, so the type comparison above is their whole check.
        if (!values[i].isEmptyOrNull()) {
            EXPECT_TRUE(back[i] == values[i]);
            EXPECT_TRUE(store.value(2, i) == values[i]);
        }
    }
    EXPECT_EQ(store.value(3, 0).toString(), "solo");
    EXPECT_TRUE(store.value(3, 1).isNull());  // past the record's values
    store.clear();
    EXPECT_TRUE(store.empty());
}

// A record holds values only when they pack alike: same values of the same types, no more.
TEST(RecordStore, holdsOnlyTheSameValuesOfTheSameTypes) {
    data::RecordStore store;
    store.add({rtl::Variant::smallint(1), rtl::Variant("ZEL"), rtl::Variant::null()});
    store.add({rtl::Variant(rtl::VarArray({rtl::Variant(1)}))});
    struct Case {
        std::size_t record;
        std::vector<rtl::Variant> values;
        bool held;
    };
    // Each false case for record 0 differs from it in one point: the integer type, the text, Empty
    // in place of Null, one value too few, or one Null too many.
    const Case cases[] = {
        {0, {rtl::Variant::smallint(1), rtl::Variant("ZEL"), rtl::Variant::null()}, true},
        {0, {rtl::Variant(std::int32_t{1}), rtl::Variant("ZEL"), rtl::Variant::null()}, false},
        {0, {rtl::Variant::smallint(1), rtl::Variant("ZE"), rtl::Variant::null()}, false},
        {0, {rtl::Variant::smallint(1), rtl::Variant("ZEL"), rtl::Variant()}, false},
        {0, {rtl::Variant::smallint(1), rtl::Variant("ZEL")}, false},
        {0, {rtl::Variant::smallint(1), rtl::Variant("ZEL"), rtl::Variant::null(), rtl::Variant::null()}, false},
        {1, {rtl::Variant(rtl::VarArray({rtl::Variant(1)}))}, false},  // kept aside, not packed
    };
    for (const Case& c : cases) EXPECT_EQ(store.holds(c.record, c.values), c.held) << &c - cases;
}

}  // namespace
