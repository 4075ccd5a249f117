# Draws SVG into PNG at the density its root element asks for. Reading that here, at build time, spares a
# reconfiguration whenever a drawing changes.
file(READ ${SVG} text)
set(density 2)
if(text MATCHES "<svg[^>]*data-density=[\"']([^\"']*)")
  set(density ${CMAKE_MATCH_1})
endif()

cmake_path(GET PNG PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${RSVG_CONVERT} --zoom ${density} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)
