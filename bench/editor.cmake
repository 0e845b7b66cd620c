orb_bench(bench_editor bench_editor.cpp)
target_link_libraries(bench_editor PRIVATE orbsuciastky)
