#pragma once
// Vector: a growable array of fixed-size elements copied in and out by bytes.
// The storage is always exactly length * elementSize bytes (null when empty), so
// every change reallocates and may move it: pointers from vector_get/vector_push
// are valid only until the next change of that vector.

#include "base/types.h"

namespace pondwick {

struct Vector {
    u32 length;
    u64 elementSize;
    void* elements;
};

// Element comparator for vector_sort, as qsort takes it.
using VectorComparator = int (*)(const void* a, const void* b);

// Empty vector of elements of elementSize bytes.
void vector_init(Vector* vector, u64 elementSize);
// Releases the storage; the vector stays usable with the same element size.
void vector_free(Vector* vector);
// Same as vector_free: empties the vector and releases its storage.
void vector_clear(Vector* vector);
// Appends a copy of element (zero bytes when element is null); returns the new last element.
void* vector_push(Vector* vector, const void* element);
// Drops the last element; the vector must not be empty.
void vector_pop(Vector* vector);
// Inserts a copy of element (zero bytes when null) at index (0 <= index <= length).
void vector_insert(Vector* vector, const void* element, s32 index);
// Removes the element at index (0 <= index < length); later elements move down.
void vector_remove(Vector* vector, s32 index);
// Removes every element whose bytes equal element's; the rest keep their order.
void vector_remove_from_data(Vector* vector, const void* element);
// Address of element index; the index is not checked.
void* vector_get(const Vector* vector, s32 index);
// Index of an element pointer that points into the storage.
u64 vector_index_get(const Vector* vector, const void* element);
// Bytes in use: length * elementSize.
u64 vector_size_get(const Vector* vector);
// Sorts in place with qsort (not stable).
void vector_sort(Vector* vector, VectorComparator comparator);

} // namespace pondwick
