// Linked into sanitized programs only, so that the leak check reports our leaks and not the system libraries'.

extern "C" {

/// The graphics driver keeps tables in its globals. Once it was unloaded they would look lost, with no name to
/// suppress them by.
int dlclose(void* /*library*/) { return 0; }

/// SDL's connection to the desktop's bus.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }
}
