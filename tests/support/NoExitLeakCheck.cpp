// Linked into the test programs that play clips (the pack opening, the video player, the tour). The media framework
// leaves threads of its own running when the program ends. The leak check at exit stops every thread to scan it and
// trips over those ("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error"), failing a run
// whose tests all passed. These programs are there for crashes, memory errors and undefined behaviour, which the
// address sanitizer still reports; every other test program keeps the leak check.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
