# Bakes small drawings in FOLDER the way the build does, and checks the index and the errors.
cmake_minimum_required(VERSION 3.25)

function(bake attributes)
  file(WRITE ${FOLDER}/dot.svg "<svg xmlns='http://www.w3.org/2000/svg' ${attributes}><circle r='9'/></svg>")
  set(SVG ${FOLDER}/dot.svg)
  set(PNG ${FOLDER}/dot.png)
  include(${RASTERIZE})
  execute_process(COMMAND ${TOOL} ${FOLDER}/page.png ${FOLDER} ${SVG} RESULT_VARIABLE status ERROR_VARIABLE error)
  return(PROPAGATE status error)
endfunction()

function(expect_failure attributes reason)
  bake("${attributes}")
  if(status EQUAL 0 OR NOT error MATCHES "${reason}")
    message(SEND_ERROR "${attributes}: expected \"${reason}\", got status ${status} and \"${error}\"")
  endif()
endfunction()

# The odd width rounds up when halved, and a second halving would be under 8 pixels high.
bake("stroke-width='1' width='11' height='8' data-density='3' data-pivot='.25 0' data-border='1 2 3 4'")
file(READ ${FOLDER}/page.json index)
set(measures [["size":.11.0,8.0.,"pivot":.0.25,0.0.,"border":.1.0,2.0,3.0,4.0.]])
if(NOT status EQUAL 0 OR NOT index MATCHES "${measures},\"levels\":..2,2,33,24.,.[0-9]+,[0-9]+,17,12..}")
  message(SEND_ERROR "Unexpected index: ${index}${error}")
endif()

expect_failure("width='1100' height='8'" "do not fit")
expect_failure("width='8' height='8' data-pivot='1'" "data-pivot must be 2")
expect_failure("width='8' height='8' data-border='5 0 5 0'" "larger than the sprite")
expect_failure("viewBox='0 0 8 8'" "has no width")
