# Writes INPUT to OUTPUT without comments and spaces, with the JavaScript
# optimizer emscripten minifies pelloma.js with (NODE, OPTIMIZER).
execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${NODE} ${OPTIMIZER} ${INPUT} minifyWhitespace
                OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "cannot minify ${INPUT}")
endif()
