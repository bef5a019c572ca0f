# Configures and builds the classic programs' project (recipe/) in BINARY
# with the given compilers, leaving out the Wayland and SDL2 hosts as a
# program for X11 alone would; fails with the build's output when either
# fails.
foreach(step configure build)
  if(step STREQUAL "configure")
    set(command ${CMAKE_COMMAND} -S ${SOURCE}/tests/classic/recipe -B ${BINARY} -DPELLOMA_SOURCE=${SOURCE}
                -DCMAKE_BUILD_TYPE=Release -DWINLAYER_WAYLAND=OFF -DWINLAYER_SDL2=OFF
                -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
  else()
    set(command ${CMAKE_COMMAND} --build ${BINARY} -j4)
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the classic programs' ${step} failed:\n${output}")
  endif()
endforeach()
