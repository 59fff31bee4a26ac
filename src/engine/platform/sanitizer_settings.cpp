// The checked build looks for leaks of ours. The graphics driver and the film player's codecs keep memory for the whole
// run; they must stay loaded at exit, or that memory would look lost and nobody's.
#ifdef __SANITIZE_ADDRESS__

extern "C" [[gnu::visibility("default"), gnu::used]] int dlclose(void*) { return 0; }

#endif
