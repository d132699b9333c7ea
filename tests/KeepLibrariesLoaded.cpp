// Linked into sanitized programs only. The graphics driver keeps some tables in its globals; were it unloaded before
// the leak check, they would be reported as leaks, with no name to suppress them by.
extern "C" int dlclose(void* /*library*/) { return 0; }
