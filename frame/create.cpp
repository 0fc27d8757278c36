/*
 * Wraps operator new and delete out of line, so callers compiled elsewhere still use this
 * library's pair.
 */
#include "frame/create.h"

void* AllocateForHost(std::size_t size) noexcept { return ::operator new(size); }

void FreeForHost(void* block) noexcept { ::operator delete(block); }
