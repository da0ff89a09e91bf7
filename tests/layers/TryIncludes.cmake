# cmake -DCOMPILER=... -DINCLUDES=a;b -DGAME_PROBE=... -DENGINE_PROBE=... -P TryIncludes.cmake
# Compiles both probes with only the given include path (see CMakeLists.txt beside this).
set(flags)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${ENGINE_PROBE}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "An engine header does not compile on this include path:\n${err}")
endif()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${GAME_PROBE}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "A game header was found on an engine module's include path: ${INCLUDES}")
endif()
if(NOT err MATCHES "game/framework/RoutineOptions.h(: No such file|.? file not found)")
  message(FATAL_ERROR "The game probe failed for another reason than a missing header:\n${err}")
endif()
