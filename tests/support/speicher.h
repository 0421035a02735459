// Counts the allocations of the whole process, and lets one of them fail. For one thread only.
#pragma once

#include <new>

namespace test::speicher {

/// What the failing allocation throws.
struct Erschoepft : std::bad_alloc {};

/// The number of blocks that have been allocated and not freed.
long belegt();

/// Lets the `n`th allocation from now on fail, counted from 1.
void lassScheitern(long n);

/// Ends that. True when the allocation was reached.
bool istGescheitert();

}  // namespace test::speicher
