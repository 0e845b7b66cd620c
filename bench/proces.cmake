# Whole processes side by side (bench/proces/meraj.sh): the meter that starts a program and
# waits for its window, the bare Qt window it compares with, and the W4 tab's first show.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(orb_meraj_start proces/meraj_start.c)
target_link_libraries(orb_meraj_start PRIVATE PkgConfig::XCB)
add_executable(orb_okno_holy proces/okno_holy.cpp)
target_link_libraries(orb_okno_holy PRIVATE Qt6::Widgets)
if(TARGET orbeta_w4)
  add_executable(orb_w4_prvy proces/w4_prvy.cpp)
  target_link_libraries(orb_w4_prvy PRIVATE orbui Qt6::Test)
  target_include_directories(orb_w4_prvy PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(orb_w4_prvy PRIVATE ORB_MODUL_W4="$<TARGET_FILE:orbeta_w4>")
  add_dependencies(orb_w4_prvy orbeta_w4)
endif()
# The GUI thread's longest stall while the laboratory hangs (a probe timer; not run by the tests).
add_executable(orb_sonda proces/sonda.cpp)
target_link_libraries(orb_sonda PRIVATE orbui Qt6::Network)
# The same probe while the schema is predicted; beside the program, where the worker and the
# models are found.
if(TARGET orbeta-labsim)
  add_executable(orb_sonda_predpoved proces/sonda_predpoved.cpp)
  target_link_libraries(orb_sonda_predpoved PRIVATE orbui Qt6::Network)
  target_compile_definitions(orb_sonda_predpoved PRIVATE ORB_SCHEMY="${PROJECT_SOURCE_DIR}/data/run/schemy")
  set_target_properties(orb_sonda_predpoved PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(orb_sonda_predpoved orbeta-labsim orb_simulacia)
endif()
