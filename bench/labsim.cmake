if(TARGET orblabsim)
  orb_bench(bench_labsim bench_labsim.cpp)
  target_link_libraries(bench_labsim PRIVATE orblabsim)
  target_compile_definitions(bench_labsim PRIVATE ORB_LAB_DATA="${PROJECT_SOURCE_DIR}/data/lab"
                                              ORB_SCHEMY="${PROJECT_SOURCE_DIR}/data/run/schemy"
                                              ORB_LABSIM_WORKER="$<TARGET_FILE:orbeta-labsim>")
endif()
