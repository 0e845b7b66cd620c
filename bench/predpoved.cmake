# The client's prediction: from a request to its result on the GUI thread.
if(TARGET orbeta-labsim)
  orb_bench(bench_predpoved bench_predpoved.cpp)
  target_compile_definitions(bench_predpoved PRIVATE ORB_SCHEMY="${PROJECT_SOURCE_DIR}/data/run/schemy"
                                                     ORB_LABSIM_WORKER="$<TARGET_FILE:orbeta-labsim>"
                                                     ORB_SIMULACIA="${CMAKE_BINARY_DIR}/simulacia")
  add_dependencies(bench_predpoved orbeta-labsim orb_simulacia)
endif()
