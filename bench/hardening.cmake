# The client as a whole: start-up against a local laboratory stand-in, memory over a session,
# and the session's two text formats.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
orb_bench(bench_hardening bench_hardening.cpp)
target_link_libraries(bench_hardening PRIVATE Qt6::Test PkgConfig::HTTPLIB Threads::Threads)
target_compile_definitions(bench_hardening PRIVATE ORB_RUN_DIR="${ORB_RUN_DIR}")
