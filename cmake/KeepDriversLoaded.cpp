// Linked into every program of the sanitised build, and only there.
//
// The GL driver and the sound back end make one-off allocations that live as long as they are loaded. Unloaded before
// the leak check at exit, they would count as leaks from an unknown module; kept loaded, they are still reachable.
extern "C" int dlclose(void*) {
    return 0;
}
