#pragma once
// Process-wide allocator settings, applied once at start-up before other threads exist.

class HeapSettings {
public:
    // glibc gives each thread that allocates its own heap ("arena"), up to eight per core, and keeps
    // what is freed there for that heap alone. The decoder's frame threads and the converters' slice
    // threads each filled one and held it: the benchmark's 2160p H.264 backlog on 8 frame threads grew
    // to 431 -> 535 MiB above its input with the default, 218 -> 339 MiB with two arenas, at the same
    // speed (75-76 fps).
    static constexpr int MALLOC_ARENAS = 2;
    static void apply();
};
