// The checked build looks for leaks of ours. The graphics driver and the film player's codecs keep memory for the whole
// run; they must stay loaded at exit, or that memory would look lost and nobody's.
#ifdef __SANITIZE_ADDRESS__

extern "C" [[gnu::visibility("default"), gnu::used]] int dlclose(void*) { return 0; }

// GCC 12's sanitizer guesses the bounds of a loaded library's thread-local block from its address. Now and then the
// guess is wrong, and the leak check crashes on it.
extern "C" [[gnu::visibility("default"), gnu::used]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
