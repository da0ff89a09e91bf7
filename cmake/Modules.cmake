# One library per folder. A folder's CMakeLists.txt calls tl_add_module with what it needs;
# its sources are globbed, so adding a file needs no edit.
function(tl_add_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TL_MODULES ${name})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder, registered with CTest.
function(tl_add_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()  # a test folder still being written
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} tl_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TILELOOP_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
    TILELOOP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Adds every direct subfolder of `dir` that has a CMakeLists.txt.
function(tl_add_subfolders dir)
  file(GLOB children RELATIVE ${dir} ${dir}/*/CMakeLists.txt)
  list(SORT children)
  foreach(child ${children})
    get_filename_component(sub ${child} DIRECTORY)
    add_subdirectory(${dir}/${sub})
  endforeach()
endfunction()

# Runs a test executable again on a virtual display (xvfb-run), for the tests that skip without
# one. On that display a window that cannot be opened is a failure, not a skip. The GL driver
# and D-Bus leak a few small blocks from a library unloaded before the leak check runs (so no
# suppression can name it); our own code's leaks are caught by the headless runs of the same
# code. Without xvfb-run the test reports itself skipped.
function(tl_add_display_test name target)
  cmake_parse_arguments(D "" "FILTER" "" ${ARGN})
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set(args)
    if(D_FILTER)
      set(args --gtest_filter=${D_FILTER})
    endif()
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24" $<TARGET_FILE:${target}> ${args})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "TL_REQUIRE_DISPLAY=1;LSAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "xvfb-run not found: skipped")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
  endif()
endfunction()
