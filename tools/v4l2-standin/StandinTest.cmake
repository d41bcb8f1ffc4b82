# lu_add_standin_test(<name> SOURCES ... LIBS ... [TIMEOUT s]): a Qt Test executable that ctest runs inside
# standin-ns.sh, i.e. in a private mount namespace whose /dev can hold v4l2-standin devices. Needs root, or
# a user namespace and a /dev/fuse the user may open; without them the script exits 77 (skipped).
include_guard(GLOBAL)
function(lu_add_standin_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test lu_testsupport ${T_LIBS})
  add_dependencies(${name} v4l2-standin)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/standin-ns.sh --standin $<TARGET_FILE:v4l2-standin> --fake-sys-module
           -- $<TARGET_FILE:${name}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} SKIP_RETURN_CODE 77
    ENVIRONMENT "LU_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY};LU_SOURCE_DIR=${CMAKE_SOURCE_DIR};${LU_NO_AUDIO_ENV}")
endfunction()
