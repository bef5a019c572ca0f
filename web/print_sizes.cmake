# Prints the sizes of the web build's files in DIRECTORY.
foreach(name pelloma.wasm pelloma.js page.js)
  file(SIZE ${DIRECTORY}/${name} bytes)
  math(EXPR kib "(${bytes} + 512) / 1024")
  message(STATUS "${name}: ${bytes} bytes (${kib} KiB)")
endforeach()
