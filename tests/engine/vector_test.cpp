/*
 * Exercises a growable array of fixed-size raw elements: adding, inserting, removing, index
 * lookup, sorting and release of storage. Tests that care about order load a string one char per
 * element, change the vector and read it back as a string. The others set up a vector directly
 * with an element size, which has to happen before the first push. Storage is expected to be null
 * whenever a removal, pop or clear leaves no elements.
 */
#include <gtest/gtest.h>

#include "engine/vector.h"

#include <cstdlib>
#include <vector>

namespace pondwick {

namespace {

// A vector of chars built from a string; elements compared as a string again.
struct CharVector {
    Vector vector;
    explicit CharVector(const char* text)
    {
        vector_init(&vector, sizeof(char));
        // An empty string pushes nothing, which gives the insert test its empty starting vector.
        for (const char* c = text; *c; c++)
            vector_push(&vector, c);
    }
    ~CharVector()
    {
        vector_free(&vector);
    }
    std::string str() const
    {
        std::string s;
        // Bounded by length, so a vector with null storage reads back as an empty string.
        for (u32 i = 0; i < vector.length; i++)
            s += *static_cast<const char*>(vector_get(&vector, static_cast<s32>(i)));
        return s;
    }
};

} // namespace

TEST(Vector, PushCopiesOrZeroFillsAndReturnsTheNewLastElement)
{
    Vector vector;
    vector_init(&vector, sizeof(u64));
    // All eight bytes differ, so a copy that is too short or misplaced changes the value.
    u64 value = 0x1122334455667788ull;
    u64* first = static_cast<u64*>(vector_push(&vector, &value));
    EXPECT_EQ(*first, value);
    u64* second = static_cast<u64*>(vector_push(&vector, nullptr));
    EXPECT_EQ(*second, 0u);
    EXPECT_EQ(second, vector_get(&vector, 1));
    EXPECT_EQ(vector.length, 2u);
    // Fetched again by index instead of through first, so the check holds even if the second push
    // moved the elements.
    EXPECT_EQ(*static_cast<u64*>(vector_get(&vector, 0)), value);
    vector_free(&vector);
}

TEST(Vector, RemovingTheOnlyElementReleasesStorageAndPushWorksAfter)
{
    Vector vector;
    vector_init(&vector, sizeof(s32));
    s32 a = 7;
    vector_push(&vector, &a);
    vector_remove(&vector, 0);
    EXPECT_EQ(vector.length, 0u);
    EXPECT_EQ(vector.elements, nullptr);
    s32 b = 9;
    vector_push(&vector, &b);
    EXPECT_EQ(*static_cast<s32*>(vector_get(&vector, 0)), 9);
    vector_pop(&vector);
    EXPECT_EQ(vector.elements, nullptr);
    vector_free(&vector);
}

TEST(Vector, ClearReleasesStorageKeepsElementSizeAndFreeAfterIsHarmless)
{
    CharVector v("abc");
    vector_clear(&v.vector);
    EXPECT_EQ(v.vector.length, 0u);
    EXPECT_EQ(v.vector.elements, nullptr);
    EXPECT_EQ(v.vector.elementSize, 1u);
    vector_free(&v.vector);
    EXPECT_EQ(v.vector.elements, nullptr);
    // No vector_init comes between the free and this push, so it relies on the element size of 1
    // surviving both clear and free. The destructor then releases the new storage.
    char c = 'z';
    vector_push(&v.vector, &c);
    EXPECT_EQ(v.str(), "z");
}

TEST(Vector, InsertAtEveryPosition)
{
    struct Case {
        const char* start;
        s32 index;
        const char* expected;
    };
    // Index 3 equals the length of "ABC" and appends; index 0 is valid even when the vector is
    // empty.
    const Case cases[] = {
        {"ABC", 1, "AXBC"},
        {"ABC", 0, "XABC"},
        {"ABC", 3, "ABCX"},
        {"", 0, "X"},
    };
    for (const Case& c : cases) {
        CharVector v(c.start);
        char x = 'X';
        vector_insert(&v.vector, &x, c.index);
        EXPECT_EQ(v.str(), c.expected) << c.start << " at " << c.index;
    }
}

TEST(Vector, RemoveAtIndexKeepsOrder)
{
    struct Case {
        const char* start;
        s32 index;
        const char* expected;
    };
    const Case cases[] = {{"ABCD", 0, "BCD"}, {"ABCD", 2, "ABD"}, {"ABCD", 3, "ABC"}, {"A", 0, ""}};
    for (const Case& c : cases) {
        CharVector v(c.start);
        vector_remove(&v.vector, c.index);
        EXPECT_EQ(v.str(), c.expected) << c.start << " at " << c.index;
        EXPECT_EQ(v.vector.length, std::string(c.expected).size());
    }
}

TEST(Vector, RemoveFromDataRemovesEveryEqualElementIncludingNeighbours)
{
    struct Case {
        const char* start;
        char value;
        const char* expected;
    };
    // Neighbours are the hard case: removing index 1 of "ABBCB" leaves "ABCB", with the next B now
    // at index 1, where a scan that had already stepped on would miss it.
    const Case cases[] = {
        {"ABBCB", 'B', "AC"},
        {"BBBB", 'B', ""},
        {"ABC", 'Z', "ABC"},
        {"BAB", 'B', "A"},
    };
    for (const Case& c : cases) {
        CharVector v(c.start);
        vector_remove_from_data(&v.vector, &c.value);
        EXPECT_EQ(v.str(), c.expected) << c.start << " without " << c.value;
        if (v.vector.length == 0) {
            EXPECT_EQ(v.vector.elements, nullptr);
        }
    }
}

TEST(Vector, IndexGetInvertsGetAndSizeIsLengthTimesElementSize)
{
    struct Twelve {
        u32 a, b, c;
    };
    Vector vector;
    vector_init(&vector, sizeof(Twelve));
    for (u32 i = 0; i < 5; i++) {
        Twelve t = {i, i, i};
        vector_push(&vector, &t);
    }
    // Five elements of three 4-byte fields: 5 * 12 = 60 bytes.
    EXPECT_EQ(vector_size_get(&vector), 60u);
    for (s32 i = 0; i < 5; i++)
        EXPECT_EQ(vector_index_get(&vector, vector_get(&vector, i)), static_cast<u64>(i));
    vector_free(&vector);
}

TEST(Vector, SortOrdersWithTheComparator)
{
    CharVector v("dbeac");
    // A negative result puts a first, as with 'a' - 'b' = -1, so the order is ascending.
    vector_sort(&v.vector, [](const void* a, const void* b) {
        return *static_cast<const char*>(a) - *static_cast<const char*>(b);
    });
    EXPECT_EQ(v.str(), "abcde");
    Vector empty;
    vector_init(&empty, 4);
    vector_sort(&empty, [](const void*, const void*) { return 0; });
    EXPECT_EQ(empty.length, 0u);
}

} // namespace pondwick
