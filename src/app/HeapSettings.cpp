#include "app/HeapSettings.h"

#include <cstdlib>
#include <malloc.h>

void HeapSettings::apply()
{
    // Someone who set the allocator up through the environment keeps their setting.
    if (std::getenv("MALLOC_ARENA_MAX") || std::getenv("GLIBC_TUNABLES"))
        return;
    mallopt(M_ARENA_MAX, MALLOC_ARENAS);
}
