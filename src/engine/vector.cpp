#include "engine/vector.h"

#include <cstdlib>
#include <cstring>

namespace pondwick {

// Resizes the storage to exactly `length` elements; an empty vector holds no storage.
static void _vector_storage_fit(Vector* vector)
{
    if (vector->length == 0) {
        std::free(vector->elements);
        vector->elements = nullptr;
        return;
    }
    vector->elements = std::realloc(vector->elements, vector->length * vector->elementSize);
}

static u8* _vector_bytes(const Vector* vector, u64 index)
{
    return static_cast<u8*>(vector->elements) + index * vector->elementSize;
}

void vector_init(Vector* vector, u64 elementSize)
{
    vector->length = 0;
    vector->elementSize = elementSize;
    vector->elements = nullptr;
}

void vector_free(Vector* vector)
{
    std::free(vector->elements);
    vector->elements = nullptr;
    vector->length = 0;
}

void vector_clear(Vector* vector)
{
    vector_free(vector);
}

void* vector_push(Vector* vector, const void* element)
{
    vector->length++;
    _vector_storage_fit(vector);
    u8* slot = _vector_bytes(vector, vector->length - 1);
    if (element)
        std::memcpy(slot, element, vector->elementSize);
    else
        std::memset(slot, 0, vector->elementSize);
    return slot;
}

void vector_pop(Vector* vector)
{
    vector->length--;
    _vector_storage_fit(vector);
}

void vector_insert(Vector* vector, const void* element, s32 index)
{
    u32 count = vector->length;
    vector->length = count + 1;
    _vector_storage_fit(vector);
    // Move the tail up one place, last element first.
    for (s64 k = static_cast<s64>(count) - 1; k >= index; k--)
        std::memcpy(_vector_bytes(vector, k + 1), _vector_bytes(vector, k), vector->elementSize);
    if (element)
        std::memcpy(_vector_bytes(vector, index), element, vector->elementSize);
    else
        std::memset(_vector_bytes(vector, index), 0, vector->elementSize);
}

void vector_remove(Vector* vector, s32 index)
{
    for (s64 k = index; k + 1 < static_cast<s64>(vector->length); k++)
        std::memcpy(_vector_bytes(vector, k), _vector_bytes(vector, k + 1), vector->elementSize);
    vector->length--;
    _vector_storage_fit(vector);
}

void vector_remove_from_data(Vector* vector, const void* element)
{
    for (s64 i = 0; i < static_cast<s64>(vector->length); i++) {
        // The element that moves into place i is examined too.
        while (i < static_cast<s64>(vector->length) &&
               std::memcmp(_vector_bytes(vector, i), element, vector->elementSize) == 0)
            vector_remove(vector, static_cast<s32>(i));
    }
}

void* vector_get(const Vector* vector, s32 index)
{
    // Computed through integers so that an empty vector (null storage) yields an
    // address without pointer arithmetic on null; callers never dereference it.
    return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(vector->elements) +
                                   static_cast<std::uintptr_t>(static_cast<s64>(index) * static_cast<s64>(vector->elementSize)));
}

u64 vector_index_get(const Vector* vector, const void* element)
{
    return static_cast<u64>(static_cast<const u8*>(element) - static_cast<const u8*>(vector->elements)) / vector->elementSize;
}

u64 vector_size_get(const Vector* vector)
{
    return vector->length * vector->elementSize;
}

void vector_sort(Vector* vector, VectorComparator comparator)
{
    if (vector->length == 0)
        return; // qsort must not see a null base
    std::qsort(vector->elements, vector->length, vector->elementSize, comparator);
}

} // namespace pondwick
